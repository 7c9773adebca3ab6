// zavtool train (--keys LETTERS | --learner NAME) [--weak LETTERS] [--count N] [--seed N]
// [--words FILE] [--corpus FOLDER] [--journal PATH]: the lines that adaptive practice gives a
// learner with those keys unlocked and those keys weakest, or a learner by name with their own
// unlocked keys and the weakest keys of their latest turns in the journal, one per line.
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/course/course.h"
#include "core/stats/journal.h"
#include "core/train/line_generator.h"
#include "core/train/trainer.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

constexpr char kUsage[] =
    QT_TRANSLATE_NOOP("zavtool",
                      "uso: zavtool train (--keys LETRAS | --learner NOMBRE) [--weak LETRAS] "
                      "[--count N] [--seed N] [--words ARCHIVO] [--corpus CARPETA] "
                      "[--journal RUTA]");

std::optional<std::uint32_t> Number(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The learner's unlocked keys (their state's, or the default course's first ones) and, unless
// given, the weakest of them in their latest turns; a journal that cannot be read gives none.
struct LearnerKeys {
    std::string keys;
    std::string weak;
};
LearnerKeys OfLearner(const std::string& name, const std::filesystem::path& journalFile) {
    CCourse course;
    (void)course.Load((ToolFolder() / "Courses" / "Default").string());
    CTrainer trainer(TrainingSteps(course), LoadTrainState(TrainingStateFile(name)).state);
    CJournal journal(journalFile);
    if (journal.OpenForReading() == JournalStatus::Ok)
        trainer.SetHistory(KeyTurnsOf(journal.KeyRows(name, CTrainer::kTurns)));
    return {trainer.Unlocked(), trainer.Weakest()};
}

}  // namespace

int RunTrain(Args args) {
    std::optional<std::string> keys, weak, learner;
    std::filesystem::path journalFile = JournalDefaultFile();
    std::uint32_t count = 1;
    std::uint32_t seed = 1;
    WordSources sources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) return Fail(Tr(kUsage));
        const std::string& value = args[++i];
        if (arg == "--keys") {
            keys = TextArgument(value);
        } else if (arg == "--weak") {
            weak = TextArgument(value);
        } else if (arg == "--learner") {
            learner = value;
        } else if (arg == "--journal") {
            journalFile = value;
        } else if (arg == "--words") {
            sources.words = value;
        } else if (arg == "--corpus") {
            sources.corpus = value;
        } else if (arg == "--count" || arg == "--seed") {
            const auto number = Number(value);
            if (!number)
                return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "no es un número: %1"), {value}));
            (arg == "--count" ? count : seed) = *number;
        } else {
            return Fail(Tr(kUsage));
        }
    }
    if (learner && !keys) {
        const LearnerKeys own = OfLearner(*learner, journalFile);
        keys = own.keys;
        if (!weak) weak = own.weak;
    } else if (learner) {
        return Fail(Tr(kUsage));  // their keys or the given ones, not both
    }
    if (!keys || keys->empty()) return Fail(Tr(kUsage));

    const auto words = CWordList::Load(sources);
    if (words->Status() == WordListStatus::kMissing) {
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool",
                                         "no se puede leer la lista de palabras %1 (paquete "
                                         "wspanish)"),
                       {sources.words.string()}));
    }
    // The space is always unlocked.
    CLineGenerator lines(*words, " " + *keys, weak.value_or(""), seed);
    for (std::uint32_t i = 0; i < count; ++i) Out(lines.Next().Text() + "\n");
    return 0;
}

}  // namespace zav::tool
