// Not a test: pictures of a timed test for a person to look at, on the installed prose (Debian's
// fortunes-es). Writes prueba_eleccion.png (the choice of test), prueba_escribiendo.png (half a
// minute into a 1-minute test), prueba_resultado.png (its result), prueba_historial.png (the
// statistics' "Pruebas" after six weeks of tests), historial.png (the "Historial" tab after a
// few turns) and certificado.html (the test's certificate) into the folder given as the first
// argument.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/speedtest/test_journal.h"
#include "shared/qt_text.h"
#include "tests/app/frame_test_support.h"
#include "tutor/dialogs/stats_dlg.h"
#include "tutor/frame/frame_speed_tests.h"
#include "tutor/speedtest/passage_view.h"
#include "tutor/speedtest/speed_test_dlg.h"
#include "tutor/stats/journal_link.h"

namespace {

using namespace zav;

// Tests of 1 and 3 minutes over the last six weeks, getting faster.
void AddHistory(CJournal& journal, const std::string& learner) {
    for (int week = 6; week >= 1; --week)
        for (int minutes : {1, 3}) {
            SpeedTestRecord record;
            record.time = std::time(nullptr) - std::time_t{week} * 7 * 86400 + minutes * 3600;
            record.learner = learner;
            record.length = {LengthUnit::Seconds, minutes * 60};
            const double words = 24 + 2.5 * (6 - week) - minutes;
            TestFigures& f = record.figures;
            f.durationMs = minutes * 60'000;
            f.characters = static_cast<int>(words * 5 * minutes);
            f.errors = 2 + week % 3;
            f.typed = f.characters + f.errors;
            f.keystrokes = f.characters * 108 / 100;
            f.wordsPerMinute = words;
            f.keystrokesPerMinute = f.keystrokes / double(minutes);
            f.netWordsPerMinute = words - f.errors / double(minutes);
            f.accuracy = 100.0 * f.characters / f.typed;
            f.consistency = 70 + 2 * (6 - week);
            journal.AddTest(ToJournal(record));
        }
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    zav::testing::UsePrivateFolders(home);
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? argv[1] : ".");
    zav::testing::FrameFixture t;
    zav::testing::WriteFile(t.Path("config.txt"),
                            "audio:off\nauto_check:0\naffiliation:Academia de Mecanograf\xed"
                            "a Sol\n");
    if (!t.Start()) return 1;
    t.prompts.files.push_back(home.filePath(QStringLiteral("Luc\u00eda P\u00e9rez.zav")));
    t.Trigger("fileSave");
    t.Frame()->Journal().WaitIdle();
    {
        CJournal journal(ui::CJournalLink::DefaultFile());
        if (journal.Open() != JournalStatus::Ok) return 1;
        AddHistory(journal, t.Frame()->Journal().LearnerKey());
    }

    ui::CFrameSpeedTests& tests = t.Frame()->SpeedTests();
    std::int64_t now = 0;
    tests.SetClock([&now] { return now; });
    tests.SetCertificateOpener([](const QUrl&) { return true; });
    zav::testing::ModalScript modal;
    modal.Next([&](QDialog& d) {
        auto& dialog = static_cast<ui::CSpeedTestDlg&>(d);
        dialog.resize(640, 400);
        dialog.Choose({LengthUnit::Seconds, 60}, TextKind::Prose);
        QTRY_VERIFY_WITH_TIMEOUT(
            zav::testing::Child<QAbstractButton>(d, "startButton")->isEnabled(), 20000);
        QTest::qWait(100);
        d.grab().save(folder.filePath(QStringLiteral("prueba_eleccion.png")));
        zav::testing::Child<QAbstractButton>(d, "startButton")->click();
        // About 260 keystrokes a minute, with a slip now and then.
        const std::string passage = dialog.Test()->Passage();
        for (std::size_t i = 0; i < 130 && i < passage.size(); ++i) {
            if (i % 37 == 20) zav::testing::TypeKey(dialog.Passage(), QStringLiteral("q"));
            zav::testing::TypeKey(dialog.Passage(), ui::FromCp1252(passage.substr(i, 1)));
            now += 230;
        }
        QTest::qWait(300);
        d.grab().save(folder.filePath(QStringLiteral("prueba_escribiendo.png")));
        const std::string more = dialog.Test()->Passage();
        for (std::size_t i = dialog.Test()->Position(); now < 60'000 && i < more.size(); ++i) {
            zav::testing::TypeKey(dialog.Passage(), ui::FromCp1252(more.substr(i, 1)));
            now += 230;
        }
        now = 60'500;
        QTRY_VERIFY(dialog.CurrentPage() == ui::CSpeedTestDlg::Page::Result);
        QTest::qWait(300);
        d.grab().save(folder.filePath(QStringLiteral("prueba_resultado.png")));
        t.prompts.files.push_back(folder.filePath(QStringLiteral("certificado.html")));
        zav::testing::Child<QAbstractButton>(d, "certificateButton")->click();
        zav::testing::Child<QAbstractButton>(d, "resultCloseButton")->click();
    });
    t.Trigger("exerciseSpeedTest");

    t.TypeTurn();
    t.TypeTurn(2);
    t.Trigger("viewStatistics");
    auto* stats = t.Frame()->findChild<ui::CStatsDlg*>();
    stats->SelectTab(stats->TestsTab());
    t.Frame()->Journal().WaitIdle();
    stats->resize(760, 620);
    QTest::qWait(200);
    stats->grab().save(folder.filePath(QStringLiteral("prueba_historial.png")));
    // The "Historial" tab: the columns with their units.
    stats->SelectTab(0);
    QTest::qWait(200);
    stats->grab().save(folder.filePath(QStringLiteral("historial.png")));
    return modal.seen == 1 ? 0 : 1;
}
