// Not a test by itself: the tutor as the program starts without a file, typing its lines for
// ever in the program folder given as the argument. It prints "started N" once the learner is
// on screen and "saved N" after every save that finished, N being the correct keystrokes the
// learner's file holds then; learner_kill_test kills it at random moments.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <numeric>

#include "core/course/document.h"
#include "shared/qt_text.h"
#include "tutor/app/zavtype_app.h"
#include "tutor/base/prompts.h"
#include "tutor/frame/learner_place.h"
#include "tutor/frame/main_frame.h"
#include "tutor/typing/zavtype_view.h"

namespace {

// Messages are printed, never shown: the test fails on any.
class PrintedPrompts : public zav::ui::CPrompts {
  public:
    void Message(const QString& text, QMessageBox::Icon) override {
        std::printf("message %s\n", text.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    Answer AskYesNoCancel(const QString& text) override {
        Message(text, QMessageBox::Question);
        return Answer::Cancel;
    }
};

long long Keystrokes(const zav::CZAVTypeDoc& doc) {
    const auto& correct = doc.stats.letterCorrect;
    return std::accumulate(std::begin(correct), std::end(correct), 0LL);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintedPrompts prompts;
    zav::ui::CZAVTypeApp tutor(argv[1], prompts);
    if (!tutor.Start({}, zav::ui::CZAVTypeApp::WithoutFile::kLearner)) return 1;
    zav::CZAVTypeDoc& doc = tutor.Document();
    QObject::connect(&tutor.Frame()->Learners(), &zav::ui::CLearnerPlace::saved, [&doc] {
        std::printf("saved %lld\n", Keystrokes(doc));
        std::fflush(stdout);
    });
    std::printf("started %lld\n", Keystrokes(doc));
    std::fflush(stdout);
    zav::ui::CZAVTypeView* view = tutor.Frame()->View();
    for (;;) {
        doc.confirmAdvance = false;
        for (const char c : view->Engine().SourceLine())
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown,
                                zav::ui::FromCp1252(std::string(1, c)), Qt::NoModifier);
        QApplication::processEvents();
    }
}
