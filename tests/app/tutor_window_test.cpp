// The tutor's window end to end: start-up, New, Open, Save, the save prompt, the recent files,
// a progress file on the command line, dropped files and courses that cannot be opened.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QStyleFactory>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

#include "core/course/progress_file.h"
#include "shared/translation.h"
#include "tests/app/frame_test_support.h"
#include "tutor/app/tutor_style.h"
#include "tutor/base/user_settings.h"
#include "tutor/frame/frame_toolbar.h"
#include "tutor/frame/recent_files.h"
#include "tutor/frame/status_panes.h"

namespace zav::testing {
namespace {

using Answer = ui::CPrompts::Answer;

// Types the whole first line of the default course, "asdf jkl" and then ñ, so the turn ends with
// nine letters: the eight characters of "asdf jkl", space included, and the ñ (see the history
// check after Open below).
void TypeLine(TutorFixture& t) {
    t.Type("asdf jkl");
    // The ñ goes as a key event that carries only its text and no key code, so the view has to
    // take the letter from the event's text.
    QTest::sendKeyEvent(QTest::Click, t.View(), Qt::Key_unknown, QStringLiteral("ñ"),
                        Qt::NoModifier);
}

// A plain start has no messages, an untitled title and no changes yet; it shows the first line of
// the default course.
TEST(TutorWindow, StartsUntitledWithTheDefaultCourse) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("Sin título - ZAVType"));
    EXPECT_EQ(t.Engine().SourceLine(), "asdf jkl\xf1");
    EXPECT_FALSE(t.app->Documents().Modified());
    // Each command is found by its object name and must be usable right after start-up, before
    // anything has been typed.
    for (const char* name :
         {"fileNew", "fileOpen", "fileSave", "fileSaveAs", "loadCourse", "appExit", "appAbout",
          "report", "viewSettings", "viewFingers", "viewStatistics", "exerciseNext", "soundSwitch"})
        EXPECT_TRUE(t.Frame()->findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
    // The window icon must offer exactly five sizes.
    EXPECT_EQ(t.Frame()->windowIcon().availableSizes().size(), 5) << "the program's icon";
    EXPECT_EQ(t.Frame()->findChild<QAction*>(QStringLiteral("helpTips"))->statusTip(),
              QStringLiteral("Muestra consejos para este ejercicio"));
}

// The arrows of a menu bar or toolbar too narrow for its commands, and the toolbar's icons, are
// read as PNG, without a plugin: the same images at the same sizes as the style's own.
TEST(TutorWindow, TheStyleShowsItsOwnExtensionArrowsAndTheToolbarItsIcons) {
    // Fusion is the base style that the tutor's style wraps. Each arrow must offer the base
    // style's sizes, and at each size the same pixels.
    const ui::CTutorStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon own = style.standardIcon(arrow);
        const QIcon base = style.baseStyle()->standardIcon(arrow);
        ASSERT_EQ(own.availableSizes(), base.availableSizes()) << arrow;
        // Both images are converted to ARGB32 before comparing, so a difference only in pixel
        // format does not count as a mismatch.
        for (const QSize& size : base.availableSizes())
            EXPECT_EQ(own.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                      base.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32))
                << arrow;
    }
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    const QList<QAction*> buttons = t.Frame()->findChild<QToolBar*>()->actions();
    ASSERT_FALSE(buttons.isEmpty());
    // Every toolbar entry is either a separator or has an icon.
    for (const QAction* button : buttons)
        EXPECT_TRUE(button->isSeparator() || !button->icon().isNull())
            << button->objectName().toStdString();
    // A desktop icon theme without the command's icon: our picture, read when asked for.
    const QString desktopTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("zav-no-such-theme"));
    // Under a theme name that does not exist, ToolIcon falls back to the tutor's own picture,
    // which comes in a single 24×24 size.
    EXPECT_EQ(ui::ToolIcon("document-new", "new").availableSizes(), QList<QSize>{QSize(24, 24)});
    QIcon::setThemeName(desktopTheme);
}

// Cases: no arguments gives no file; a name is taken as it stands; options are skipped and the
// first name wins over later ones; after "--" even a name starting with a dash is the file; "--"
// alone, or only an unknown option, gives no file.
TEST(TutorWindow, TheFileArgumentIsTheFirstNonOptionOrTheOneAfterTwoDashes) {
    struct Case {
        QStringList arguments;
        QString file;
    } cases[] = {{{}, {}},
                 {{"mio.zav"}, "mio.zav"},
                 {{"-x", "mio.zav", "otro.zav"}, "mio.zav"},
                 {{"--", "-mio.zav"}, "-mio.zav"},
                 {{"--"}, {}},
                 {{"-unknown"}, {}}};
    // Each failure message shows the arguments joined by spaces.
    for (const Case& c : cases)
        EXPECT_EQ(ui::CZAVTypeApp::FileArgument(c.arguments), c.file)
            << c.arguments.join(' ').toStdString();
}

// An empty second fixture argument leaves the tutor without a settings file. Start-up still
// succeeds, reports it exactly once, and uses the default font size of 140.
TEST(TutorWindow, MissingSettingsAreReportedThenDefaultsUsed) {
    TutorFixture t("\tFila\nfj\n", "");
    ASSERT_TRUE(t.Start());
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].startsWith(QStringLiteral("¡Error! No hay archivo")));
    EXPECT_EQ(t.Doc().fontSize, 140);
}

// With an empty default course, Start fails and the single message names the Courses/Default path.
TEST(TutorWindow, MissingDefaultCourseEndsStartUp) {
    TutorFixture t("");
    EXPECT_FALSE(t.Start());
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].startsWith(
        QStringLiteral("No se encuentra o no se puede leer el archivo ") +
        t.Path("Courses/Default")))
        << t.prompts.messages[0].toStdString();
}

// One full line makes the document modified. It is then saved, replaced by New and read back by
// Open.
TEST(TutorWindow, SaveOpenAndNewRoundTrip) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    TypeLine(t);
    ASSERT_TRUE(t.app->Documents().Modified());
    const QString file = t.Path("progreso.zav");
    // The queued answer is replaced by the name with its suffix, the way the file dialog would
    // return it.
    t.prompts.files.push_back(t.Path("progreso"));  // the suffix comes from the dialog
    t.prompts.files.back() = file;
    Trigger(t.Frame(), "fileSave");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("progreso.zav - ZAVType"));
    EXPECT_FALSE(t.app->Documents().Modified());
    // The saved file becomes the first entry of the recent list.
    EXPECT_EQ(t.app->Recent().Files().value(0), file);

    // New on an unchanged document asks nothing and clears the history.
    Trigger(t.Frame(), "fileNew");  // not modified: no question
    EXPECT_TRUE(t.prompts.questions.empty());
    EXPECT_EQ(t.Doc().stats.historyCount, 0);
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("Sin título - ZAVType"));

    // Open brings back the one saved turn: nine letters, with ñ counted once at code 0xf1.
    t.prompts.files.push_back(file);
    Trigger(t.Frame(), "fileOpen");
    EXPECT_EQ(t.Doc().stats.historyCount, 1);
    EXPECT_EQ(t.Doc().stats.history[0].letters, 9);
    EXPECT_EQ(t.Doc().stats.letterCorrect[0xf1], 1);
    EXPECT_EQ(t.Engine().TurnNumber(), 1);
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("progreso.zav - ZAVType"));

    // Saving again writes the same bytes the core encodes.
    Trigger(t.Frame(), "fileSave");
    // The file on disk must match, byte for byte, what EncodeProgress makes from the document as
    // it is now and its course path.
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.toStdString(), EncodeProgress(t.Doc(), t.Doc().course.Path()));
}

// The keys the "Archivo" menu shows are the ones that work, in either language.
TEST(TutorWindow, ShortcutsShownInTheFileMenuWork) {
    // Spanish uses Ctrl+A for Open and Ctrl+G for Save; English uses Ctrl+O and Ctrl+S; New is
    // Ctrl+N in both.
    const struct {
        bool english;
        QStringList texts;
        Qt::Key open, save;
    } cases[] = {
        {false, {"&Nuevo\tCtrl+N", "&Abrir..\tCtrl+A", "&Guardar\tCtrl+G"}, Qt::Key_A, Qt::Key_G},
        {true, {"&New\tCtrl+N", "&Open..\tCtrl+O", "&Save\tCtrl+S"}, Qt::Key_O, Qt::Key_S}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Spanish");
        // The current default locale is kept so it can be put back once the tutor has started. The
        // translator is removed then too, so neither leaks into the next case or test.
        const QLocale before;
        QLocale::setDefault(c.english ? QLocale(QLocale::English) : QLocale(QLocale::Spanish));
        QTranslator english;
        if (c.english) {
            ASSERT_TRUE(english.load(QString::fromLatin1(ui::kEnglishTranslation)));
            QCoreApplication::installTranslator(&english);
        }
        TutorFixture t;
        // The result of Start is held until the locale and translator are undone, because ASSERT
        // returns from the test and would leave them in place.
        const bool started = t.Start();
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&english);
        ASSERT_TRUE(started);
        QStringList shown;
        for (const char* name : {"fileNew", "fileOpen", "fileSave"})
            shown << t.Frame()->findChild<QAction*>(QString::fromLatin1(name))->text();
        EXPECT_EQ(shown, c.texts);

        // Two typed letters make the document modified. Ctrl+N then raises the save prompt once,
        // the answer No drops the turn, and the position returns to 0.
        t.Type("as");
        t.prompts.answers = {Answer::No};
        QTest::keyClick(t.View(), Qt::Key_N, Qt::ControlModifier);  // New, after the save prompt
        EXPECT_EQ(t.prompts.questions.size(), 1u);
        EXPECT_EQ(t.Engine().Position(), 0);
        t.Type("as");
        // Saving an untitled document asks for a name and uses the queued path.
        t.prompts.files = {t.Path("atajo.zav")};
        QTest::keyClick(t.View(), c.save, Qt::ControlModifier);
        EXPECT_TRUE(QFile::exists(t.Path("atajo.zav")));
        // Open takes the queued file; the queue ends up empty, which shows that Open asked for a
        // file.
        t.prompts.files = {t.Path("otro.zav")};
        QTest::keyClick(t.View(), c.open, Qt::ControlModifier);  // Open asks for a file
        EXPECT_TRUE(t.prompts.files.empty());
    }
}

// The About box and --version tell the version of the project that was built.
TEST(TutorWindow, AboutBoxAndVersionOptionTellTheProjectsVersion) {
    // The expected line is built from the build's ZAV_VERSION with "-es" appended.
    const QString line = QStringLiteral("ZAVType Version %1-es").arg(QLatin1String(ZAV_VERSION));
    QProcess tutor;
    // The built program runs with --version. Its standard output must be exactly that line
    // followed by one newline.
    tutor.start(QStringLiteral(ZAV_OUT_DIR "/ZAVType"), {QStringLiteral("--version")});
    ASSERT_TRUE(tutor.waitForFinished(10000));
    EXPECT_EQ(QString::fromLatin1(tutor.readAllStandardOutput()), line + '\n');

    TutorFixture t;
    ASSERT_TRUE(t.Start());
    ModalScript modal;
    QStringList texts;
    // The script collects the text of every label in the About box, then closes it.
    modal.Next([&texts](QDialog& d) {
        for (const QLabel* label : d.findChildren<QLabel*>()) texts << label->text();
        d.accept();
    });
    Trigger(t.Frame(), "appAbout");
    ASSERT_EQ(modal.seen, 1);
    EXPECT_TRUE(texts.contains(line)) << texts.join('|').toStdString();
}

TEST(TutorWindow, FileDialogsStartInTheFolderOfTheLastFile) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // With no folder remembered yet, a bare name comes back unchanged.
    EXPECT_EQ(ui::CPrompts::StartPath(QStringLiteral("ZAVTyp.zav")), QStringLiteral("ZAVTyp.zav"));
    // The "cursos" folder does not exist, so nothing is remembered and an empty initial path stays
    // empty.
    ui::CPrompts::RememberFolder(t.Path("cursos/mio.txt"));  // not there: never a start
    EXPECT_EQ(ui::CPrompts::StartPath(QString()), QString());
    // This path's folder, the fixture's directory, exists and becomes the start folder.
    ui::CPrompts::RememberFolder(t.Path("progreso.zav"));
    const struct {
        QString initial, start;
    } cases[] = {
        {QString(), t.dir.path()},
        {QStringLiteral("ZAVTyp.zav"), t.Path("ZAVTyp.zav")},
        {QStringLiteral("/otra/parte.zav"), QStringLiteral("/otra/parte.zav")},
    };
    // Cases: an empty initial path gives the folder; a bare name is joined to the folder; an
    // absolute path is kept as it is.
    for (const auto& c : cases) EXPECT_EQ(ui::CPrompts::StartPath(c.initial), c.start);
}

TEST(TutorWindow, QtsOwnWindowsSpeakSpanish) {
    // The failure message names the package that provides Qt's Spanish translations.
    ASSERT_TRUE(ui::InstallQtSpanish()) << "Debian qt6-translations-l10n";
    const struct {
        const char* context;
        const char* english;
        const char* spanish;
    } texts[] = {{"QFileDialog", "Look in:", "Ver en:"}, {"QPlatformTheme", "Cancel", "Cancelar"}};
    for (const auto& t : texts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.english), QString::fromUtf8(t.spanish));
}

// The interface is English under the English translation and the Spanish source without one.
TEST(TutorWindow, MenusSpeakTheInterfaceLanguage) {
    const struct {
        bool english;
        QStringList titles;
    } cases[] = {{false, {"&Archivo", "&Ver", "&Ejercicio", "&Mejorar", "&Ayuda"}},
                 {true, {"&File", "&View", "&Exercise", "&Improve", "&Help"}}};
    for (const auto& c : cases) {
        QTranslator english;
        if (c.english) {
            ASSERT_TRUE(english.load(QString::fromLatin1(ui::kEnglishTranslation)));
            QCoreApplication::installTranslator(&english);
        }
        TutorFixture t;
        ASSERT_TRUE(t.Start());
        QStringList titles;
        for (const QAction* menu : t.Frame()->menuBar()->actions()) {
            titles << menu->text();
            // Alt and a letter reach one entry of each menu: no two entries share their letter,
            // but for the three the tutor's menus have always had (Alt goes to the first).
            QStringList letters;
            // These three entries may share their letter with another entry; every other entry
            // must have a letter of its own within its menu.
            const QStringList shared = {"&Saltar a...", "&Avance automático", "&Acerca de"};
            for (const QAction* entry : menu->menu()->actions()) {
                // An entry without "&" gives an empty key sequence and is skipped.
                const QKeySequence key = QKeySequence::mnemonic(entry->text());
                if (key.isEmpty() || shared.contains(entry->text())) continue;
                EXPECT_FALSE(letters.contains(key.toString()))
                    << entry->text().toStdString() << " in " << menu->text().toStdString();
                letters << key.toString();
            }
        }
        EXPECT_EQ(titles, c.titles);
        // The untouched tutor closes without a prompt; only then is the English translator
        // removed.
        EXPECT_TRUE(t.Frame()->close());
        QCoreApplication::removeTranslator(&english);
    }
}

// The first tutor lives in its own block, so it is closed and destroyed before the second one
// starts and reads back what was kept.
TEST(TutorWindow, WindowPlaceAndBarsAreKeptForTheNextRun) {
    QRect placed;
    {
        TutorFixture t;
        ASSERT_TRUE(t.Start());
        t.Frame()->setGeometry(40, 50, 800, 500);
        t.Frame()->findChild<QToolBar*>(QStringLiteral("toolBar"))->hide();
        placed = t.Frame()->geometry();
        EXPECT_TRUE(t.Frame()->close());
    }
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // Only the size is compared, not the position.
    EXPECT_EQ(t.Frame()->size(), placed.size());
    EXPECT_FALSE(t.Frame()->findChild<QToolBar*>(QStringLiteral("toolBar"))->isVisible());
    EXPECT_FALSE(t.Frame()->findChild<QAction*>(QStringLiteral("viewToolbar"))->isChecked());
    EXPECT_TRUE(t.Frame()->close());
    // Removing the Settings group keeps this window state out of the tests that follow.
    ui::UserSettings().remove(QStringLiteral("Settings"));  // later tests start afresh
}

TEST(TutorWindow, SavePromptOnNewOpenAndExit) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    t.Type("as");
    ASSERT_TRUE(t.app->Documents().Modified());

    // Cancel on New asks once, names the untitled document, and keeps the two typed letters.
    t.prompts.answers = {Answer::Cancel};
    Trigger(t.Frame(), "fileNew");
    ASSERT_EQ(t.prompts.questions.size(), 1u);
    EXPECT_EQ(t.prompts.questions[0], QStringLiteral("¿Guardar cambios a Sin título?"));
    EXPECT_EQ(t.Engine().Position(), 2) << "cancel keeps the turn";

    // Cancel also stops the window from closing, and that is the second question.
    t.prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(t.Frame()->close());
    EXPECT_EQ(t.prompts.questions.size(), 2u);

    // Yes saves to the queued file before New clears the turn, so the count for 'a' goes back to
    // 0.
    t.prompts.answers = {Answer::Yes};
    t.prompts.files = {t.Path("saved.zav")};
    Trigger(t.Frame(), "fileNew");
    EXPECT_TRUE(QFile::exists(t.Path("saved.zav")));
    EXPECT_EQ(t.Engine().Position(), 0);
    EXPECT_EQ(t.Doc().stats.letterCorrect['a'], 0);

    // The new typing is discarded with No. Open then loads saved.zav, which holds the first "as".
    t.Type("as");
    t.prompts.answers = {Answer::No};
    t.prompts.files = {t.Path("saved.zav")};
    Trigger(t.Frame(), "fileOpen");
    EXPECT_EQ(t.Doc().stats.letterCorrect['a'], 1) << "the saved state, not the discarded one";
    EXPECT_TRUE(t.Frame()->close());
}

// The course is moved away from Courses/Default, so only the progress file's own course path can
// find it.
TEST(TutorWindow, ProgressFileOnTheCommandLineNeedsNoDefaultCourse) {
    TutorFixture t("\tOtro\nqwer\nuiop\n");
    CZAVTypeDoc doc;
    doc.course.Parse("\tOtro\nqwer\nuiop\n");
    // Exercise 1 is the second line, which is why the line on screen is "uiop".
    doc.exercise = 1;
    doc.stats.letterCorrect['q'] = 7;
    QDir().rename(t.Path("Courses/Default"), t.Path("otro.txt"));
    const std::string bytes = EncodeProgress(doc, t.Path("otro.txt").toStdString());
    WriteFile(t.Path("mio.zav"), bytes);
    ASSERT_TRUE(t.Start(t.Path("mio.zav")));
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(t.Engine().SourceLine(), "uiop");
    EXPECT_EQ(t.Doc().stats.letterCorrect['q'], 7);
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("mio.zav - ZAVType"));
}

TEST(TutorWindow, UnreadableProgressFileOnTheCommandLineEndsStartUp) {
    TutorFixture t;
    // A progress file that does not exist makes Start fail with exactly one message.
    EXPECT_FALSE(t.Start(t.Path("nada.zav")));
    EXPECT_EQ(t.prompts.messages.size(), 1u);
}

TEST(TutorWindow, CourseThatCannotBeOpenedKeepsCourseAndDocument) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // The full line adds one turn to the history, and "as" leaves the position at 2 in the next
    // line.
    TypeLine(t);
    t.Type("as");
    const std::string coursePath = t.Doc().course.Path();

    // "Cargar Curso" of a file removed meanwhile.
    t.prompts.files = {t.Path("borrado")};
    // Loading a missing course reports its path and leaves the course, history, position and
    // modified state as they were.
    Trigger(t.Frame(), "loadCourse");
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_TRUE(t.prompts.messages[0].contains(t.Path("borrado")));
    EXPECT_EQ(t.Doc().course.Path(), coursePath);
    EXPECT_EQ(t.Doc().stats.historyCount, 1);
    EXPECT_EQ(t.Engine().Position(), 2);
    EXPECT_TRUE(t.app->Documents().Modified());

    // A progress file whose course is gone.
    CZAVTypeDoc other;
    // A fresh document's progress file pointing at a course path "ido" that does not exist.
    WriteFile(t.Path("huerfano.zav"), EncodeProgress(other, t.Path("ido").toStdString()));
    // The current document is modified, so the save prompt comes first; No answers it.
    t.prompts.answers = {Answer::No};
    t.prompts.files = {t.Path("huerfano.zav")};
    Trigger(t.Frame(), "fileOpen");
    // The failed Open reports the missing course path and keeps the history, while the title goes
    // back to "Sin título".
    ASSERT_EQ(t.prompts.messages.size(), 2u);
    EXPECT_TRUE(t.prompts.messages[1].contains(t.Path("ido")));
    EXPECT_EQ(t.Doc().stats.historyCount, 1);
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("Sin título - ZAVType"));

    // A course that does exist loads, starts at its first exercise and marks the document.
    WriteFile(t.Path("nuevo"), "\tNuevo\nqq\n");
    t.prompts.files = {t.Path("nuevo")};
    Trigger(t.Frame(), "loadCourse");
    // The newly loaded course starts at its first line, and the status pane shows its one
    // exercise.
    EXPECT_EQ(t.Engine().SourceLine(), "qq");
    EXPECT_EQ(t.Frame()->findChild<ui::CStatusPanes*>()->ExerciseText(),
              QStringLiteral("Ec 1: 'Nuevo' 1 de 1"));
}

// A course saved by an editor in UTF-8 reads as the letters it shows; a file that is no course
// is refused by name and the tutor keeps what it has; at start-up it ends the tutor.
TEST(TutorWindow, Utf8CoursesLoadAndFilesThatAreNoCourseAreRefused) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // The file holds UTF-8 bytes. The engine's line holds the single bytes e1 and e9, so each
    // accented letter is one position.
    WriteFile(t.Path("vocales"), "\tVocales\nmam\xc3\xa1 pap\xc3\xa1 caf\xc3\xa9\n");
    t.prompts.files = {t.Path("vocales")};
    Trigger(t.Frame(), "loadCourse");
    EXPECT_EQ(t.Engine().SourceLine(), "mam\xe1 pap\xe1 caf\xe9");
    t.Type("mam");
    EXPECT_EQ(t.Engine().Position(), 3);

    WriteFile(t.Path("vacio"), "");
    // The literal is split so that \x7f does not take the following E as another hex digit. The
    // explicit length of 7 keeps the embedded NUL byte and what follows it.
    WriteFile(t.Path("programa"), std::string("\x7f"
                                              "ELF\x00\x01\n",
                                              7));
    // Both the empty file and the binary are refused with a message naming them, and the loaded
    // line and position stay the same.
    for (const QString& name : {QStringLiteral("vacio"), QStringLiteral("programa")}) {
        t.prompts.files = {t.Path(name)};
        Trigger(t.Frame(), "loadCourse");
        ASSERT_FALSE(t.prompts.messages.empty());
        EXPECT_TRUE(t.prompts.messages.back().contains(t.Path(name)))
            << t.prompts.messages.back().toStdString();
        EXPECT_EQ(t.Engine().SourceLine(), "mam\xe1 pap\xe1 caf\xe9");
        EXPECT_EQ(t.Engine().Position(), 3);
    }

    // A default course that has only a section title and no lines ends start-up, with a message
    // naming Courses/Default.
    TutorFixture emptyDefault("\tSolo secciones\n");
    EXPECT_FALSE(emptyDefault.Start());
    ASSERT_FALSE(emptyDefault.prompts.messages.empty());
    EXPECT_TRUE(emptyDefault.prompts.messages[0].contains(emptyDefault.Path("Courses/Default")));
}

TEST(TutorWindow, RecentFilesAndDroppedFilesOpenDocuments) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // Save As five times. The stored list keeps only the four newest, newest first, so uno.zav
    // drops out.
    for (const char* name : {"uno.zav", "dos.zav", "tres.zav", "cuatro.zav", "cinco&seis.zav"}) {
        t.prompts.files = {t.Path(QString::fromLatin1(name))};
        Trigger(t.Frame(), "fileSaveAs");
    }
    ui::CRecentFiles stored;
    stored.Load();
    EXPECT_EQ(stored.Files(), (QStringList{t.Path("cinco&seis.zav"), t.Path("cuatro.zav"),
                                           t.Path("tres.zav"), t.Path("dos.zav")}));
    // An "&" of a path is shown as it is, not taken for a mnemonic.
    EXPECT_EQ(t.Frame()->findChild<QAction*>(QStringLiteral("recentFile1"))->text(),
              QStringLiteral("&1 ") + t.Path("cinco&&seis.zav"));
    // The fourth entry, counting from 1, is dos.zav.
    Trigger(t.Frame(), "recentFile4");
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("dos.zav - ZAVType"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(t.Path("tres.zav"))});
    // A drag of a local file's URL must be accepted, and dropping it opens that progress file.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.Frame(), &drop);
    EXPECT_EQ(t.Frame()->windowTitle(), QStringLiteral("tres.zav - ZAVType"));
}

}  // namespace
}  // namespace zav::testing
