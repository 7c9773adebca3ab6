// A timed test as a learner takes it: "Prueba de velocidad" from the menu, a minute on a clock of
// the test's own, keys typed into the scrolling passage, the result with its units; then the test
// is in the journal, in the statistics' "Pruebas" and in a teacher's `zavtool tests --csv` under
// the learner's name, and its certificate names the learner and the school.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QUrl>
#include <cstdio>

#include "core/base/textfile.h"
#include "core/stats/journal.h"
#include "tests/app/frame_test_support.h"
#include "tutor/dialogs/stats_dlg.h"
#include "tutor/frame/frame_speed_tests.h"
#include "tutor/speedtest/passage_view.h"
#include "tutor/speedtest/speed_test_dlg.h"
#include "tutor/speedtest/test_texts.h"
#include "tutor/stats/journal_link.h"
#include "tutor/stats/test_history_view.h"

namespace zav::testing {
namespace {

// One sentence of prose, so the passage is known: "Él" takes 3 presses (dead key, Shift, E) and
// "é" 2, the other 23 characters 1 each.
constexpr char kSentence[] = "\xc3\x89l toma caf\xc3\xa9 en la plaza.";
constexpr int kSentenceLength = 25;
constexpr int kSentencePresses = 28;

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST(SpeedTestFrame, OneMinuteTestReachesJournalStatisticsZavtoolAndCertificate) {
    FrameFixture t;
    DataHome home(t.Path("data"));
    // The tutor goes before its data folder does: a learner's progress saves itself on the way.
    const struct TutorFirst {
        FrameFixture& t;
        ~TutorFirst() { t.app.reset(); }
    } tutorFirst{t};
    WriteFile(t.Path("config.txt"), "audio:off\nauto_check:0\naffiliation:Academia Sol\n");
    WriteFile(t.Path("corpus/prosa.u8"), std::string(kSentence) + "\n%\n");
    WriteFile(t.Path("words"), "la\ntoma\n");
    // A learner by name, as the first start of all asks it.
    ModalScript name;
    name.Next([](QDialog& d) {
        Child<QLineEdit>(d, "nameEdit")->setText(QStringLiteral("Ana Núñez"));
        Child<QAbstractButton>(d, "startButton")->click();
    });
    t.app = std::make_unique<ui::CZAVTypeApp>(t.dir.path().toStdString(), t.prompts);
    ASSERT_TRUE(t.app->Start({}, ui::CZAVTypeApp::WithoutFile::kLearner));
    ASSERT_EQ(name.seen, 1);

    ui::CFrameSpeedTests& tests = t.Frame()->SpeedTests();
    tests.SetTextSources({t.Path("words").toStdString(), t.Path("corpus").toStdString()});
    std::int64_t now = 0;
    tests.SetClock([&now] { return now; });
    QUrl opened;
    tests.SetCertificateOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });

    std::vector<QString> figures;
    ModalScript modal;
    modal.Next([&](QDialog& d) {
        auto& dialog = static_cast<ui::CSpeedTestDlg&>(d);
        dialog.Choose({LengthUnit::Seconds, 60}, TextKind::Prose);
        QTRY_VERIFY(Child<QAbstractButton>(d, "startButton")->isEnabled());
        Child<QAbstractButton>(d, "startButton")->click();
        // The clock waits for the first key however long the learner looks at the text.
        now = 5000;
        QTest::qWait(300);
        EXPECT_EQ(dialog.Test()->ElapsedMs(now), 0);
        // The sentence once with one wrong key, a key every 400 ms; then the minute runs out.
        const QString sentence = QString::fromUtf8(kSentence);
        for (int i = 0; i < sentence.size(); ++i) {
            if (i == 3) TypeKey(dialog.Passage(), QStringLiteral("#"));
            TypeKey(dialog.Passage(), sentence.mid(i, 1));
            now += 400;
        }
        EXPECT_EQ(dialog.CurrentPage(), ui::CSpeedTestDlg::Page::Typing);
        now = 5000 + 60'000;
        QTRY_COMPARE(dialog.CurrentPage(), ui::CSpeedTestDlg::Page::Result);
        for (int row = 0; row < 5; ++row) figures.push_back(dialog.FigureText(row, 0));
        t.prompts.files.push_back(t.Path("certificado.html"));
        t.prompts.answers.push_back(ui::CPrompts::Answer::Yes);
        Child<QAbstractButton>(d, "certificateButton")->click();
        Child<QAbstractButton>(d, "resultCloseButton")->click();
    });
    t.Trigger("exerciseSpeedTest");
    ASSERT_EQ(modal.seen, 1);

    // In a minute: 25 characters right (5 words of 5), 1 error, 26 typed.
    ASSERT_EQ(figures.size(), 5u);
    EXPECT_EQ(figures[0], QStringLiteral("%1 pulsaciones/min").arg(kSentencePresses));
    EXPECT_EQ(figures[1], QStringLiteral("5 palabras/min"));
    EXPECT_EQ(figures[2], QStringLiteral("4 palabras/min"));
    EXPECT_EQ(figures[3], QStringLiteral("96,2 %"));

    t.Frame()->Journal().WaitIdle();
    const std::string journal = t.Path("data/zavtype/journal.sqlite").toStdString();
    CJournal reader(journal);
    ASSERT_EQ(reader.OpenForReading(), JournalStatus::Ok);
    const std::vector<JournalTest> kept = reader.Tests("");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].seconds, 60);
    EXPECT_EQ(kept[0].characters, kSentenceLength);
    EXPECT_EQ(kept[0].errors, 1);

    // The teacher's list of Ana's tests.
    const std::string csv = Output("LC_ALL=C.UTF-8 '" ZAV_OUT_DIR
                                   "/zavtool' tests --learner 'Ana Núñez' --csv --journal '" +
                                   journal + "'");
    const auto lines = QString::fromStdString(csv).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << csv;
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"Ana Núñez\",60,seconds,prosa,%1,%2,26,1,60")
                                      .arg(kSentencePresses)
                                      .arg(kSentenceLength)))
        << csv;

    // The statistics list it.
    t.Trigger("viewStatistics");
    auto* stats = t.Frame()->findChild<ui::CStatsDlg*>();
    stats->SelectTab(stats->TestsTab());
    t.Frame()->Journal().WaitIdle();
    EXPECT_TRUE(stats->Tests()->isVisible());
    EXPECT_EQ(stats->Tests()->Tests().size(), 1u);

    // The certificate: UTF-8, the learner, the school, the figures; offered to the browser.
    const std::string page = ReadBinaryFile(t.Path("certificado.html").toStdString()).value_or("");
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("Ana Núñez"), std::string::npos);
    EXPECT_NE(page.find("Academia Sol"), std::string::npos);
    EXPECT_NE(page.find("96,2"), std::string::npos);
    EXPECT_EQ(opened, QUrl::fromLocalFile(t.Path("certificado.html")));
    EXPECT_TRUE(t.prompts.messages.empty());
}

}  // namespace
}  // namespace zav::testing
