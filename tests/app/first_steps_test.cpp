// What the tutor teaches a new learner: the first-steps card once at the first start, the keys a
// section brings in announced at its first exercise, and the finger for the next character named
// in the status bar.
#include <gtest/gtest.h>

#include "core/course/progress_file.h"
#include "tests/app/frame_test_support.h"
#include "tutor/base/user_settings.h"
#include "tutor/dialogs/first_steps_dlg.h"
#include "tutor/frame/learner_place.h"
#include "tutor/frame/status_panes.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/keyboard/keyboard_widget.h"

namespace zav::testing {
namespace {

// Starts `t` as the program starts, in learner mode with the card on; the classes of the dialogs
// that came up, in order, each answered as a learner would.
std::vector<std::string> DialogsAtStart(TutorFixture& t, const QString& file = QString()) {
    std::vector<std::string> seen;
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen.push_back(dialog->metaObject()->className());
        if (auto* name = Child<QLineEdit>(*dialog, "nameEdit"))
            name->setText(QStringLiteral("Ana"));
        Child<QAbstractButton>(*dialog, "startButton")->click();
        QTimer::singleShot(0, answer);
    };
    QTimer::singleShot(0, answer);
    t.app = std::make_unique<ui::CZAVTypeApp>(t.dir.path().toStdString(), t.prompts);
    t.app->SetFirstStepsAtFirstStart(true);
    EXPECT_TRUE(t.app->Start(file, ui::CZAVTypeApp::WithoutFile::kLearner));
    QApplication::processEvents();  // the last look finds no dialog
    return seen;
}

TEST(FirstSteps, CardComesOnceAfterTheFirstStartsNameAndAgainFromHelp) {
    ui::UserSettings().remove(QStringLiteral("FirstSteps"));
    QTemporaryDir data;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    using Seen = std::vector<std::string>;
    {
        // A file on the command line opens as ever: a teacher's file is no first start.
        TutorFixture t;
        CZAVTypeDoc doc;
        doc.course.Parse("\tFila central\nasdf jkl\xf1\n");
        WriteFile(t.Path("mio.zav"), EncodeProgress(doc, t.Path("Courses/Default").toStdString()));
        EXPECT_EQ(DialogsAtStart(t, t.Path("mio.zav")), Seen{});
    }
    {
        TutorFixture t;
        EXPECT_EQ(DialogsAtStart(t), (Seen{"zav::ui::CLearnerNameDlg", "zav::ui::CFirstStepsDlg"}));
        EXPECT_EQ(t.Frame()->Learners().Learner(), QStringLiteral("Ana"));
        EXPECT_TRUE(t.Frame()->close());
    }
    TutorFixture t;
    EXPECT_EQ(DialogsAtStart(t), Seen{}) << "Ana goes on where she stopped, without the card";
    ModalScript modal;
    modal.Next([](QDialog& card) {
        EXPECT_TRUE(qobject_cast<ui::CFirstStepsDlg*>(&card));
        card.accept();
    });
    Trigger(t.Frame(), "helpFirstSteps");
    EXPECT_EQ(modal.seen, 1) << "\"Ayuda\" shows the card again";
    EXPECT_TRUE(t.Frame()->close());
    t.app.reset();
    qputenv("XDG_DATA_HOME", oldData);
}

TEST(FirstSteps, SectionsFirstExerciseAnnouncesItsNewKeysUntilItsFirstTurn) {
    FrameFixture t;  // sections "Uno" (abcd efgh ijkl) and "Dos" (mnop qrst)
    ASSERT_TRUE(t.Start());
    ui::CKeyboardDock* dock = t.Frame()->findChild<ui::CKeyboardDock*>();
    dock->WaitForMap();
    const CKeyboardMap* map = dock->Keyboard()->Map();
    ASSERT_TRUE(map);
    const auto ringed = [&](char c) {
        const std::vector<int>& marked = dock->Keyboard()->Marked();
        return std::find(marked.begin(), marked.end(), map->Sequence(c).front().key) !=
               marked.end();
    };
    EXPECT_TRUE(dock->NewKeysText().startsWith(QStringLiteral("Teclas nuevas: a, b, c, d — ")))
        << dock->NewKeysText().toStdString();
    EXPECT_TRUE(ringed('a'));
    t.TypeTurn();  // the first turn ends the news
    EXPECT_EQ(dock->NewKeysText(), QString());
    EXPECT_FALSE(ringed('a'));
    const struct {
        int exercise;
        const char* text;
    } cases[] = {{1, ""}, {3, "Teclas nuevas: m, n, o, p — "}, {4, ""}};
    for (const auto& c : cases) {
        t.Doc().exercise = c.exercise;
        t.View()->StartExercise();
        EXPECT_EQ(dock->NewKeysText().left(QString::fromUtf8(c.text).size()),
                  QString::fromUtf8(c.text));
        EXPECT_EQ(dock->NewKeysText().isEmpty(), *c.text == 0) << c.exercise;
        EXPECT_EQ(ringed('m'), *c.text != 0) << c.exercise;
    }
    // With the keyboard hidden, the status bar tells the news until the first key.
    t.Doc().exercise = 3;
    dock->hide();
    t.View()->StartExercise();
    auto* panes = t.Frame()->findChild<ui::CStatusPanes*>();
    EXPECT_TRUE(panes->PromptText().startsWith(QStringLiteral("Teclas nuevas: m, n, o, p")));
}

TEST(FirstSteps, StatusBarNamesTheFingersOfTheNextCharacterShiftToo) {
    TutorFixture t("\tMay\xfasculas\njF\xd1 \n");  // j F Ñ and a blank
    // The Spanish finger table, and with it a Spanish keyboard.
    QFile spanish(QStringLiteral(ZAV_SOURCE_DIR "/data/dist/fingers.txt"));
    ASSERT_TRUE(spanish.open(QIODevice::ReadOnly));
    WriteFile(t.Path("fingers.txt"), spanish.readAll().toStdString());
    ASSERT_TRUE(t.Start());
    t.Frame()->findChild<ui::CKeyboardDock*>()->WaitForMap();
    auto* panes = t.Frame()->findChild<ui::CStatusPanes*>();
    // Before the first key, what to do; then the finger of each next character.
    const char* const expected[] = {"¡Escriba la línea de arriba en el recuadro blanco!",
                                    "índice izquierdo + Mayús derecha",
                                    "meñique derecho + Mayús izquierda", "pulgar"};
    const QString line = QString::fromLatin1("jF\xd1 ");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panes->PromptText().toStdString(), expected[i]) << i;
        t.Type(line.mid(i, 1));
    }
}

}  // namespace
}  // namespace zav::testing
