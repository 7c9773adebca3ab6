// The exercise view driven by real key events: what is counted, what is drawn, where.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "shared/qt_text.h"
#include "tests/typing/tutor_fixture.h"
#include "tutor/frame/status_panes.h"
#include "tutor/stats/exercise_bar.h"

namespace zav::testing {
namespace {

// Pixels are compared with alpha forced to opaque, so every colour constant here carries a full
// alpha byte.
constexpr QRgb kBackground = 0xffe3e3dd;  // col_bgnd dde3e3 as 0x00BBGGRR
constexpr QRgb kBlack = 0xff000000;
// Colour of a mark of the current or the previous turn; the 4-pixel marks of older turns are
// checked as black instead.
constexpr QRgb kBlob = 0xffff0000;

// Reads one pixel of the view's shown image and ORs in a full alpha byte, so the comparison with
// the opaque constants ignores whatever alpha the image stores.
QRgb Pixel(const ui::CZAVTypeView* view, int x, int y) {
    return Shown(view).pixel(x, y) | 0xff000000;
}

// Pixels of row `y` from `x` outwards in both directions that differ from the background.
int MarkWidth(const ui::CZAVTypeView* view, int x, int y) {
    // Taken once, so every probe of the scan reads the same frame.
    const QImage shown = Shown(view);
    auto pixel = [&](int at) { return shown.pixel(at, y) | 0xff000000; };
    int left = x, right = x;
    while (left > 0 && pixel(left - 1) != kBackground) --left;
    while (right + 1 < view->width() && pixel(right + 1) != kBackground) ++right;
    // Returns 0 when the start pixel is itself background; otherwise it returns the length of the
    // run, so left 51 and right 58 give 8. The scan stops at column 0 and at the view's last
    // column.
    return pixel(x) == kBackground ? 0 : right - left + 1;
}

TEST(TypingView, LineTypedWithoutErrors) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    t.Type("asdf jkl");
    // Sent with Key_unknown and only its text, so the text alone decides what is typed; this ninth
    // character ends the line.
    QTest::sendKeyEvent(QTest::Click, t.View(), Qt::Key_unknown, QStringLiteral("ñ"),
                        Qt::NoModifier);
    ASSERT_EQ(t.Doc().stats.historyCount, 1);
    const CTurnRecord& r = t.Doc().stats.history[0];
    // Eight keys from Type plus the one sent by text make 9 letters, and each correct letter also
    // plays one Ok sound.
    EXPECT_EQ(r.letters, 9);
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.words, 1);
    // Finishing the line starts the second turn, which the exercise bar then reports as Intentos
    // 2.
    EXPECT_EQ(t.Engine().TurnNumber(), 2);
    EXPECT_EQ(t.Doc().stats.letterCorrect[0xf1], 1);
    EXPECT_EQ(t.View()->Sounds().PlayCount(Sound::Ok), 9);
    EXPECT_EQ(t.View()->Sounds().PlayCount(Sound::Done), 1);
    EXPECT_TRUE(t.prompts.messages.empty());  // no sound device here: silence, no message
    // The turn clock stops once the line is finished, and the finished turn marks the documents
    // modified.
    EXPECT_FALSE(t.View()->TimerActive());
    EXPECT_TRUE(t.app->Documents().Modified());
    EXPECT_TRUE(t.Frame()->findChild<ui::CExerciseBar*>()->Summary().contains(
        QStringLiteral("Intentos 2")));
}

TEST(TypingView, WrongKeysAtOnePositionCountOnceAndShowTheLastOne) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    t.Type("a");
    // Vertical middle of the view; the caret and the marks are probed at offsets from it.
    const int mid = t.View()->Mid();
    // Each wrong key replaces the previous wrong character, so the typed text stays the correct
    // "a" plus the last wrong key.
    for (const QString& wrong : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}) {
        t.Type(wrong);
        EXPECT_EQ(t.Engine().TypedText(), "a" + wrong.toStdString());
    }
    // Three wrong keys at one position count as one error against the expected 's' and leave one
    // mark, but each of them plays a Bad sound.
    EXPECT_EQ(t.Engine().Record().errors, 1);
    EXPECT_EQ(t.Engine().Record().errorLetters, "s");
    EXPECT_EQ(t.Engine().CurrentMarks().Count(), 1);
    EXPECT_EQ(t.View()->Sounds().PlayCount(Sound::Bad), 3);
    // The caret stays at the left edge of the wrong character.
    const QFontMetrics m(t.View()->ExerciseFont());
    // Text starts at x 55, so the caret stands after the advance of the one correct letter; it is
    // probed 40 pixels below the middle.
    const int x = 55 + m.horizontalAdvance(QStringLiteral("a"));
    EXPECT_EQ(Pixel(t.View(), x, mid + 40), kBlack);
    // The mark stands on the middle row, centred on the expected character.
    const int markX = 55 + (m.horizontalAdvance("a") + m.horizontalAdvance("as")) / 2;
    EXPECT_EQ(Pixel(t.View(), markX, mid), kBlob);
    // Typing the expected letter clears the pending error without counting another one.
    t.Type("s");
    EXPECT_EQ(t.Engine().Record().errors, 1);
    EXPECT_FALSE(t.Engine().PendingError());
}

TEST(TypingView, WrongFirstSpaceSoundsButIsNotCounted) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // A leading space where the line expects 'a' is shown and plays Bad, yet it adds neither an
    // error nor a mark.
    t.Type(" ");
    EXPECT_EQ(t.Engine().Record().errors, 0);
    EXPECT_EQ(t.Engine().CurrentMarks().Count(), 0);
    EXPECT_EQ(t.Engine().TypedText(), " ");
    EXPECT_EQ(t.View()->Sounds().PlayCount(Sound::Bad), 1);
}

TEST(TypingView, BackspaceEnterTabAndEscapeChangeNothing) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    t.Type("ax");
    // Snapshot taken after one error and compared pixel for pixel once all the keys have been
    // sent.
    const QImage before = Shown(t.View());
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape})
        QTest::keyClick(t.View(), key);
    // Control or Alt with a letter types nothing, even the expected "s".
    for (Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier})
        QTest::sendKeyEvent(QTest::Click, t.View(), Qt::Key_S, QStringLiteral("s"), mod);
    // None of these keys typed anything or added an error or a sound beyond the one from 'x'; Tab
    // does not move the focus away from the view either.
    EXPECT_EQ(t.Engine().TypedText(), "ax");
    EXPECT_EQ(t.Engine().Record().errors, 1);
    EXPECT_EQ(t.View()->Sounds().PlayCount(Sound::Bad), 1);
    EXPECT_TRUE(t.View()->hasFocus());
    EXPECT_EQ(Shown(t.View()), before);
}

TEST(TypingView, DeadKeyCommitsAreTypedLikeKeys) {
    TutorFixture t(
        "\tAcentos\n\xe1"
        "a\n");
    ASSERT_TRUE(t.Start());
    // A preedit string only, with no commit string.
    QInputMethodEvent compose(QStringLiteral("´"), {});
    QApplication::sendEvent(t.View(), &compose);  // the dead key alone types nothing
    EXPECT_EQ(t.Engine().TypedText(), "");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("á"));
    QApplication::sendEvent(t.View(), &commit);
    // Only the commit string advances the position and counts a correct letter.
    EXPECT_EQ(t.Engine().Position(), 1);
    EXPECT_EQ(t.Doc().stats.letterCorrect[0xe1], 1);
    QTest::sendKeyEvent(QTest::Click, t.View(), Qt::Key_unknown, QStringLiteral("€"),
                        Qt::NoModifier);  // 0x80 in Windows-1252: a wrong key, counted
    // The wrong key is stored as its single byte after the correct one.
    EXPECT_EQ(t.Engine().TypedText(), "\xe1\x80");
    QTest::sendKeyEvent(QTest::Click, t.View(), Qt::Key_unknown, QStringLiteral("ω"),
                        Qt::NoModifier);  // no Windows-1252 code: ignored
    EXPECT_EQ(t.Engine().TypedText(), "\xe1\x80");
}

TEST(TypingView, ErrorsAtMoreThan250PositionsStopLeavingMarks) {
    // 252 characters alternating a and b, so 251 positions with an error still leave the line
    // unfinished.
    std::string line;
    for (int i = 0; i < 126; ++i) line += "ab";
    TutorFixture t("\tLarga\n" + line + "\n");
    ASSERT_TRUE(t.Start());
    // Each round types a wrong x and then the expected character, which makes one error at each of
    // 251 positions.
    for (int i = 0; i < 251; ++i) {
        t.Type(QStringLiteral("x"));
        t.Type(QString(QChar(line[i])));
    }
    EXPECT_EQ(t.Engine().Record().errors, 251);
    // Marks stop at 250, while the turn's errors and the per-letter error counts go on to all 251.
    EXPECT_EQ(t.Engine().CurrentMarks().Count(), 250);
    EXPECT_EQ(t.Doc().stats.letterErrors['a'] + t.Doc().stats.letterErrors['b'], 251);
}

TEST(TypingView, SoundOffPlaysNothing) {
    // The second argument is the settings text; audio:off clears the document's sound flag.
    TutorFixture t("\tFila\nfj\n", "audio:off\n");
    ASSERT_TRUE(t.Start());
    EXPECT_FALSE(t.Doc().soundOn);
    // A wrong key followed by the whole line: the turn still finishes and is recorded, but
    // silently.
    t.Type("xfj");
    for (Sound s : {Sound::Ok, Sound::Bad, Sound::Done})
        EXPECT_EQ(t.View()->Sounds().PlayCount(s), 0);
    EXPECT_EQ(t.Doc().stats.historyCount, 1);
}

TEST(TypingView, TurnAbandonedForTheNextExerciseLeavesNoRecord) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // One correct 's' and one error at 'd' leave the turn in progress with its clock running.
    t.Type("asx");
    EXPECT_TRUE(t.View()->TimerActive());
    ++t.Doc().exercise;
    t.View()->StartExercise();
    // The abandoned turn adds no history, but the per-letter counts it made stay.
    EXPECT_EQ(t.Doc().stats.historyCount, 0);
    EXPECT_EQ(t.Doc().stats.letterCorrect['s'], 1);
    EXPECT_EQ(t.Doc().stats.letterErrors['d'], 1);
    // The turn number goes back to 1, the pending error is dropped, and the engine holds the next
    // exercise's line.
    EXPECT_EQ(t.Engine().TurnNumber(), 1);
    EXPECT_FALSE(t.Engine().PendingError());
    EXPECT_FALSE(t.View()->TimerActive());
    EXPECT_EQ(t.Engine().SourceLine(), "fj fj");
}

TEST(TypingView, CaretAt55OnlyWithFocusInBothShapes) {
    for (const char* shape : {"cursor_shape:I\n", "cursor_shape:|\n"}) {
        TutorFixture t("\tFila\nfj\n", shape);
        ASSERT_TRUE(t.Start());
        const int mid = t.View()->Mid();
        // Both shapes draw a vertical stroke at x 55 over the middle band.
        EXPECT_EQ(Pixel(t.View(), 55, mid + 25), kBlack) << shape;
        EXPECT_EQ(Pixel(t.View(), 55, mid + 11), kBlack);
        // Only when this flag is set are the pixels at x 51 below and x 59 above black as well.
        const bool beam = t.app->Config().cursor_shape;
        EXPECT_EQ(Pixel(t.View(), 51, mid + 40) == kBlack, beam) << shape;
        EXPECT_EQ(Pixel(t.View(), 59, mid + 10) == kBlack, beam) << shape;
        // Losing the focus erases the caret, and getting the focus back draws it again.
        t.View()->clearFocus();
        EXPECT_NE(Pixel(t.View(), 55, mid + 25), kBlack) << "no caret without the focus";
        t.View()->setFocus();
        EXPECT_EQ(Pixel(t.View(), 55, mid + 25), kBlack);
    }
}

TEST(TypingView, OpenMenuStopsTheTurnClockUntilTheViewHasTheFocusAgain) {
    TutorFixture t("\tFila\nfjfj\n");
    ASSERT_TRUE(t.Start());
    t.Type("f");
    ASSERT_TRUE(t.View()->TimerActive());
    // First menu of the frame's menu bar, popped up over the window.
    QMenu* menu = t.Frame()->menuBar()->actions().first()->menu();
    menu->popup(t.Frame()->mapToGlobal(QPoint(10, 30)));
    // Short waits let the popup's focus change reach the view before the checks.
    QTest::qWait(20);
    // While the menu holds the focus, the turn clock is paused and the view's timer is stopped;
    // closing the menu resumes both.
    EXPECT_TRUE(t.Engine().ClockPaused());
    EXPECT_FALSE(t.View()->TimerActive());
    menu->close();
    QTest::qWait(20);
    EXPECT_FALSE(t.Engine().ClockPaused());
    EXPECT_TRUE(t.View()->TimerActive());
}

TEST(TypingView, CaptionOfTheTwelfthExercise) {
    std::string course = "\tPrimera\n";
    for (int i = 0; i < 9; ++i) course += "aa\n";
    course += "\tFila de inicio\n";
    for (int i = 0; i < 8; ++i) course += "bb\n";
    TutorFixture t(course);
    ASSERT_TRUE(t.Start());
    // Index 11 is the twelfth exercise; after the nine in 'Primera' it is the third of the eight
    // under 'Fila de inicio', as the caption shows.
    t.Doc().exercise = 11;
    t.View()->StartExercise();
    EXPECT_EQ(t.Frame()->findChild<ui::CStatusPanes*>()->ExerciseText(),
              QStringLiteral("Ec 12: 'Fila de inicio' 3 de 8"));
    EXPECT_EQ(t.Frame()->findChild<ui::CStatusPanes*>()->AutoText(), QStringLiteral("AUTO"));
}

TEST(TypingView, MarksShrinkFrom8To6To4OverTheTurns) {
    TutorFixture t("\tFila\nfj\n");
    ASSERT_TRUE(t.Start());
    const int mid = t.View()->Mid();
    const QFontMetrics m(t.View()->ExerciseFont());
    // Centre of the first character's cell, where the mark for position 0 is drawn.
    const int x = 55 + m.horizontalAdvance(QStringLiteral("f")) / 2;
    t.Type("x");  // an error at position 0: an 8-pixel disc while the turn goes on
    EXPECT_EQ(MarkWidth(t.View(), x, mid), 8);
    EXPECT_EQ(Pixel(t.View(), x, mid), kBlob);
    t.Type("fj");  // the finished line redraws all: now a mark of the previous turn
    // A mark of the previous turn is 6 wide and still blob-coloured; a mark from two turns back is
    // 4 wide and black at its centre.
    EXPECT_EQ(MarkWidth(t.View(), x, mid), 6);
    EXPECT_EQ(Pixel(t.View(), x, mid), kBlob);
    t.Type("fj");
    EXPECT_EQ(MarkWidth(t.View(), x, mid), 4);
    EXPECT_EQ(Pixel(t.View(), x, mid), kBlack);
}

TEST(TypingView, ResizedWindowRedrawsTheBoxesOnTheNewMiddle) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // Processing events after the resize lets layout and repaint happen before any pixel is
    // sampled.
    t.Frame()->resize(1000, 600);
    QApplication::processEvents();
    // The boxes are centred on half of the view's height.
    const int w = t.View()->width(), h = t.View()->height(), mid = h / 2;
    ASSERT_EQ(Shown(t.View()).size(), t.View()->size());
    EXPECT_GT(w, 900);
    // The lower box spans rows mid+5 to mid+44 and has a black frame from x 50 to w-51; the upper
    // box spans mid-45 to mid-6; background lies outside the boxes and in the gap at the middle
    // row.
    const struct {
        int x, y;
        QRgb color;
    } pixels[] = {
        {49, mid + 5, kBackground},      {50, mid + 5, kBlack},         {w - 51, mid + 44, kBlack},
        {w - 50, mid + 44, kBackground}, {50, mid + 45, kBackground},   {60, mid + 20, 0xffffffff},
        {50, mid - 45, 0xffbbbbbb},      {w - 51, mid - 6, 0xffffffff}, {50, mid - 46, kBackground},
        {w - 60, mid, kBackground},
    };
    const QImage shown = Shown(t.View());
    for (const auto& p : pixels)
        EXPECT_EQ(shown.pixel(p.x, p.y) | 0xff000000, p.color) << p.x << "," << p.y;
}

// Without fonts every glyph is the same box: make sure two glyphs differ, or the pixel tests above
// would pass for the wrong reason.
TEST(TypingView, TextRendersRealGlyphs) {
    TutorFixture t;
    ASSERT_TRUE(t.Start());
    // Draws one character centred on a 40x40 white image in the view's exercise font.
    auto glyph = [&](QChar c) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(t.View()->ExerciseFont());
        p.drawText(image.rect(), Qt::AlignCenter, QString(c));
        return image;
    };
    EXPECT_NE(glyph('a'), glyph('j'));
}

}  // namespace
}  // namespace zav::testing
