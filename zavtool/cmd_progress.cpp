// zavtool progress FILE.zav | --learner NAME [--config FOLDER]: a progress file as the tutor
// reads it, with the figures of its history; a learner's by name is read from the data folder.
#include "core/app/config.h"
#include "core/app/learners.h"
#include "core/base/number_format.h"
#include "core/base/strings.h"
#include "core/base/text_encoding.h"
#include "core/course/progress_file.h"
#include "core/stats/measures.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

std::string Num(int value) {
    return std::to_string(value);
}
std::string Bool(bool value) {
    return value ? "true" : "false";
}
std::string Float(float value) {
    // Nine significant digits, enough to tell any two floats apart.
    return FormatGeneral(value, 9);  // as many digits as tell every float apart
}
std::string Speed(double value) {
    // Fixed to one decimal in a field at least three wide.
    return FormatFixed(value, 3, 1);
}

void Line(const char* name, const std::string& value) {
    Out(std::string(name) + "=" + value + "\n");
}

// "--learner NAME" taken out of `args`, the learner's file in its place. False for a second one.
bool LearnerToFile(Args args, std::vector<std::string>& rest, std::string& learner) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing "--learner" with no name is passed on unchanged, where ParseOptions sees it.
        if (args[i] != "--learner" || i + 1 >= args.size()) {
            rest.push_back(args[i]);
            continue;
        }
        // A second --learner is refused, which the caller turns into the usage message.
        if (!learner.empty()) return false;
        learner = CanonicalLearnerName(args[++i]);
        // The pair is replaced by the learner's progress file: "--learner Ana --config x" becomes
        // [Ana's file path, "--config", "x"].
        rest.push_back(LearnerProgressFile(learner).string());
    }
    return true;
}

}  // namespace

int RunProgress(Args args) {
    Options options;
    std::vector<std::string> rest;
    std::string learner;
    // The learner substitution runs first, so that ParseOptions finds the learner's file as the
    // single positional argument.
    if (!LearnerToFile(args, rest, learner) || !ParseOptions(rest, {"config"}, options) ||
        options.positional.size() != 1) {
        return Fail(Tr(QT_TRANSLATE_NOOP(
            "zavtool", "uso: zavtool progress ARCHIVO.zav | --learner NOMBRE [--config CARPETA]")));
    }
    // A named learner without a file is reported by name and data folder; a plain path that does
    // not exist goes on to ReadProgress and fails there.
    if (!learner.empty() && !std::filesystem::exists(options.positional[0])) {
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "no hay ningún alumno llamado %1 en %2"),
                       {learner, LearnersFolder().string()}));
    }
    // The OK threshold is not stored in progress files: it comes from the settings.
    CConfig config;
    // Without --config the settings come from the tool's own folder; a failed read gives a notice
    // and the defaults stand.
    if (!config.Read(options.config ? std::filesystem::path(*options.config) : ToolFolder())) {
        Notice(text::kConfigMissing);
    }
    CZAVTypeDoc doc;
    // The threshold is set from the settings before reading, and is later passed to
    // SummarizeHistory.
    doc.okThreshold = config.ok_thresh;
    const auto result = ReadProgress(options.positional[0], doc);
    if (!result.Ok()) return Fail(options.positional[0] + ": " + Utf8FromCp1252(result.Message()));

    Line("includeExtraLetters", Bool(doc.includeExtraLetters));
    Line("confirmAdvance", Bool(doc.confirmAdvance));
    Line("fontName", doc.fontName);
    Line("fontSize", Num(doc.fontSize));
    Line("keyboardLayout", Num(doc.keyboardLayout));
    Line("goodLimit", Float(doc.goodLimit));
    Line("badLimit", Float(doc.badLimit));
    Line("autoAdvance", Num(doc.autoAdvance));
    Line("autoNum", Num(doc.autoNum));
    Line("autoType", Num(doc.autoType));
    Line("soundOn", Bool(doc.soundOn));
    Line("kind", Num(doc.kind));
    Line("exercise", Num(doc.exercise));
    Line("anyOrderLetters", doc.anyOrderLetters);
    Line("inOrderText", doc.inOrderText);
    Line("historyCount", Num(doc.stats.historyCount));

    const auto& stats = doc.stats;
    // All 256 byte codes are walked, but only codes with some error or correct count are printed.
    for (int code = 0; code < 256; ++code) {
        if (stats.letterErrors[code] == 0 && stats.letterCorrect[code] == 0) continue;
        Out("letter " + Num(code) + " " + Num(stats.letterErrors[code]) + " " +
            Num(stats.letterCorrect[code]) + "\n");
    }
    // Turns appear in stored order, numbered from 0, with their error letters as the last field.
    for (int i = 0; i < stats.historyCount; ++i) {
        const CTurnRecord& t = stats.history[i];
        Out("turn " + Num(i) + " " + Num(t.kind) + " " + Num(t.letters) + " " + Num(t.errors) +
            " " + Num(t.exercise) + " " + Num(t.duration) + " " + Num(t.words) + " " +
            t.errorLetters + "\n");
    }
    Line("course", result.coursePath);

    // The summary is computed from the history using the threshold taken from the settings.
    const HistorySummary summary = SummarizeHistory(stats, doc.okThreshold);
    Line("total", FormatDuration(summary.total));
    Line("wpm20", Speed(summary.wpm20));
    Line("wpm100", Speed(summary.wpm100));
    Line("wpmAll", Speed(summary.wpmAll));
    Line("grades", Num(summary.grades.bien) + " " + Num(summary.grades.regular) + " " +
                       Num(summary.grades.mal));
    // The letters bar's two lists.
    Line("good", doc.LettersInRange(0.0f, doc.goodLimit));
    Line("bad", doc.LettersInRange(doc.badLimit, 100.0f));
    return 0;
}

}  // namespace zav::tool
