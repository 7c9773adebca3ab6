// zavtool tests [--learner NAME] [--csv] [--journal PATH]: the timed tests of the tutor's
// journal, of one learner or of all, oldest first, as a table or as CSV for a spreadsheet. It
// only reads: the journal is never changed.
#include "core/base/text_encoding.h"
#include "core/speedtest/test_journal.h"
#include "core/speedtest/test_list.h"
#include "zavtool/commands.h"

namespace zav::tool {
namespace {

constexpr char kUsage[] =
    QT_TRANSLATE_NOOP("zavtool", "uso: zavtool tests [--learner NOMBRE] [--csv] [--journal RUTA]");

}  // namespace

int RunTests(Args args) {
    std::string learner;
    std::filesystem::path file = JournalDefaultFile();
    bool csv = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--csv") {
            csv = true;
        } else if (arg == "--learner" && i + 1 < args.size() && learner.empty()) {
            // The journal keeps a learner's name as it was typed in the tutor.
            learner = args[++i];
        } else if (arg == "--journal" && i + 1 < args.size()) {
            std::error_code error;
            file = std::filesystem::absolute(args[++i], error);
        } else {
            return Fail(Tr(kUsage));
        }
    }
    CJournal journal(file);
    const JournalStatus opened = journal.OpenForReading();
    if (opened == JournalStatus::Missing)
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "no hay diario en %1"), {file.string()}));
    if (opened == JournalStatus::Newer)
        return Fail(Tr(QT_TRANSLATE_NOOP("zavtool", "%1: escrito por un ZAVType más reciente"),
                       {file.string()}));
    std::vector<SpeedTestRecord> records;
    if (opened == JournalStatus::Ok) records = FromJournal(journal.Tests(learner));
    if (opened != JournalStatus::Ok || journal.ReadStatus() != JournalStatus::Ok)
        return Fail(
            Tr(QT_TRANSLATE_NOOP("zavtool", "no se puede leer el diario %1"), {file.string()}));
    // Learners' keys are UTF-8 (names, paths); the lists are Windows-1252 like all the core's.
    for (SpeedTestRecord& record : records)
        if (IsUtf8Text(record.learner)) record.learner = Cp1252FromUtf8(record.learner);
    Out(csv ? TestsCsv(records) : TestsTable(records));
    return 0;
}

}  // namespace zav::tool
