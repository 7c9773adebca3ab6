// zavtool train --keys LETTERS [--weak LETTERS] [--count N] [--seed N] [--words FILE]
// [--corpus FOLDER]: the lines that adaptive practice gives a learner with those keys unlocked
// and those keys weakest, one per line.
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/train/line_generator.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

constexpr char kUsage[] =
    QT_TRANSLATE_NOOP("zavtool",
                      "uso: zavtool train --keys LETRAS [--weak LETRAS] [--count N] [--seed N] "
                      "[--words ARCHIVO] [--corpus CARPETA]");

std::optional<std::uint32_t> Number(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int RunTrain(Args args) {
    std::optional<std::string> keys;
    std::string weak;
    std::uint32_t count = 1;
    std::uint32_t seed = 1;
    WordSources sources;
    // A learner's own state (--learner NAME: their unlocked keys, weakest keys from their
    // journal) comes with the learner's files; until then the keys are given here.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) return Fail(Tr(kUsage));
        const std::string& value = args[++i];
        if (arg == "--keys") {
            keys = TextArgument(value);
        } else if (arg == "--weak") {
            weak = TextArgument(value);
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
    if (!keys || keys->empty()) return Fail(Tr(kUsage));

    const auto words = CWordList::Load(sources);
    if (words->Status() == WordListStatus::kMissing) {
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool",
                                         "no se puede leer la lista de palabras %1 (paquete "
                                         "wspanish)"),
                       {sources.words.string()}));
    }
    // The space is always unlocked.
    CLineGenerator lines(*words, " " + *keys, weak, seed);
    for (std::uint32_t i = 0; i < count; ++i) Out(lines.Next().Text() + "\n");
    return 0;
}

}  // namespace zav::tool
