// zavtool journal [FILE.zav | --learner NAME] [--since DATE] [--csv] [--keys] [--journal PATH]:
// the journal's days (date, turns, minutes, letters per minute, error per cent) of one learner
// or of all, or with --keys each key's figures, as a table or as CSV for a spreadsheet. It only
// reads: the journal is never changed, and a damaged one is reported, not repaired.
#include <cstdlib>
#include <initializer_list>

#include "core/app/learners.h"
#include "core/base/number_format.h"
#include "core/base/textfile.h"
#include "core/course/progress_file.h"
#include "core/stats/journal.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

constexpr char kUsage[] =
    QT_TRANSLATE_NOOP("zavtool",
                      "uso: zavtool journal [ARCHIVO.zav | --learner NOMBRE] [--since AAAA-MM-DD] "
                      "[--csv] [--keys] [--journal RUTA]");

struct Figure {
    double value;
    int width;  // of its column in the table
    int decimals;
};

// The figures of a row after its first column: CSV fields, or the table's columns two blanks
// apart, each figure at its column's right; then the line break.
std::string Figures(std::initializer_list<Figure> figures, bool csv) {
    std::string out;
    for (const Figure& f : figures)
        out += (csv ? "," : "  ") + FormatFixed(f.value, csv ? 0 : f.width, f.decimals);
    return out + '\n';
}

// A key as a spreadsheet reads it: quoted, with quotes doubled; blanks by name.
std::string KeyName(int code, bool csv) {
    if (code == ' ') return csv ? "\"space\"" : "space";
    if (code < 32) return "#" + std::to_string(code);
    // Out() writes it in the terminal's encoding, like every other text of the tool.
    const std::string key(1, static_cast<char>(code));
    if (!csv) return key;
    return code == '"' ? "\"\"\"\"" : "\"" + key + "\"";
}

void PrintDays(const std::vector<JournalDay>& days, bool csv) {
    Out(csv ? "date,turns,minutes,lpm,error_percent\n"
            : "date        turns  minutes      lpm  error%\n");
    for (const JournalDay& day : days) {
        const double minutes = day.duration / 6000.0;
        const double lpm = day.duration > 0 ? day.letters * 6000.0 / day.duration : 0.0;
        const double errors = day.letters > 0 ? day.errors * 100.0 / day.letters : 0.0;
        Out(day.date +
            Figures({{double(day.turns), 5, 0}, {minutes, 7, 2}, {lpm, 7, 1}, {errors, 6, 2}},
                    csv));
    }
}

void PrintKeys(const std::vector<JournalKey>& keys, bool csv) {
    Out(csv ? "key,code,correct,timed,median_ms,mean_ms,errors\n"
            : "key      code  correct    timed  median_ms  mean_ms   errors\n");
    for (const JournalKey& key : keys) {
        const double mean = key.timed > 0 ? double(key.milliseconds) / key.timed : 0.0;
        std::string name = KeyName(key.code, csv);
        if (!csv) name.resize(name.size() + (name.size() < 6 ? 6 - name.size() : 0), ' ');
        Out(name + Figures({{double(key.code), 5, 0},
                            {double(key.correct), 7, 0},
                            {double(key.timed), 7, 0},
                            {key.medianMs, 9, 0},
                            {mean, 7, 0},
                            {double(key.errors), 7, 0}},
                           csv));
    }
}

// The learner of the progress file `path`: the one the journal binds it to or knows by its
// newest turns, else the file itself (the turns of a file the tutor saw before learners).
std::string LearnerOfFile(const CJournal& journal, const std::string& path) {
    CZAVTypeDoc doc;
    if (const auto bytes = ReadBinaryFile(path); !bytes || !DecodeProgress(*bytes, doc).Ok())
        doc.stats = {};
    const std::string learner = journal.LearnerOfDocument(path, doc.stats);
    return learner.empty() ? path : learner;
}

}  // namespace

int RunJournal(Args args) {
    std::string document, learner, since;
    std::filesystem::path file = JournalDefaultFile();
    bool csv = false, keys = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--csv") {
            csv = true;
        } else if (arg == "--keys") {
            keys = true;
        } else if (arg == "--since" && i + 1 < args.size()) {
            since = args[++i];
        } else if (arg == "--journal" && i + 1 < args.size()) {
            // A bare file name has no folder for the journal to make sure of.
            std::error_code error;
            file = std::filesystem::absolute(args[++i], error);
        } else if (arg == "--learner" && i + 1 < args.size() && learner.empty()) {
            learner = CanonicalLearnerName(args[++i]);
        } else if (arg.rfind("--", 0) != 0 && document.empty()) {
            // The tutor binds progress files by their absolute path.
            document = std::filesystem::absolute(arg).lexically_normal().string();
        } else {
            return Fail(Tr(kUsage));
        }
    }
    if (!document.empty() && !learner.empty()) return Fail(Tr(kUsage));
    int y = 0, m = 0, d = 0;
    if (!since.empty() && (std::sscanf(since.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 || m < 1 ||
                           m > 12 || d < 1 || d > 31))
        return Fail("--since espera una fecha AAAA-MM-DD, no «" + since + "»");
    CJournal journal(file);
    const JournalStatus opened = journal.OpenForReading();
    if (opened == JournalStatus::Missing)
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "no hay diario en %1"), {file.string()}));
    if (opened == JournalStatus::Newer)
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "%1: escrito por un ZAVType más reciente"),
                       {file.string()}));
    std::vector<JournalKey> keyRows;
    std::vector<JournalDay> dayRows;
    if (opened == JournalStatus::Ok) {
        if (!document.empty()) learner = LearnerOfFile(journal, document);
        if (keys)
            keyRows = journal.Keys(learner, since);
        else
            dayRows = journal.Days(learner, since);
    }
    // Nothing of a damaged journal is printed as if it were whole; the tutor sets it aside and
    // carries over what can be read the next time it opens it.
    if (opened == JournalStatus::Damaged || journal.ReadStatus() == JournalStatus::Damaged)
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool",
                                         "el diario %1 está dañado; ZAVType lo apartará y "
                                         "recuperará lo que pueda leer la próxima vez que lo use"),
                       {file.string()}));
    if (opened != JournalStatus::Ok || journal.ReadStatus() != JournalStatus::Ok)
        return Fail(
            Tr(QT_TRANSLATE_NOOP("zavtool", "no se puede leer el diario %1"), {file.string()}));
    if (keys)
        PrintKeys(keyRows, csv);
    else
        PrintDays(dayRows, csv);
    return 0;
}

}  // namespace zav::tool
