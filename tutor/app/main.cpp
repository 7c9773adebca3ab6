// The tutor's entry point: --help and --version answer without a display; otherwise the
// application starts with the progress file named on the command line, or else with the last
// learner where they stopped.
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "core/base/strings.h"
#include "shared/qt_text.h"
#include "shared/translation.h"
#include "tutor/app/bootstrap.h"
#include "tutor/app/tutor_style.h"
#include "tutor/app/zavtype_app.h"
#include "tutor/base/prompts.h"
#include "tutor/base/texts.h"

namespace {

void PrintHelp() {
    // Answered without a display: the translation is read without the application.
    const QString help = zav::ui::EarlyTranslation("ZAVType", zav::text::kCommandLineHelp);
    std::puts(help.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    switch (zav::ui::CZAVTypeApp::EarlyOptionOf(argc, argv)) {
        case zav::ui::CZAVTypeApp::EarlyOption::kHelp:
            PrintHelp();
            return 0;
        case zav::ui::CZAVTypeApp::EarlyOption::kVersion:
            std::puts(zav::text::kVersionLine);
            return 0;
        case zav::ui::CZAVTypeApp::EarlyOption::kNone:
            break;
    }

    // The steps that only bring the first window sooner run while the application is made.
    const zav::ui::CBootstrap bootstrap;
    // Qt takes its own options (-style, -display, -platform...) out of argv.
    QApplication app(argc, argv);
    QApplication::setStyle(new zav::ui::CTutorStyle(QApplication::style()));
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QApplication::setOrganizationName(zav::ui::FromCp1252(zav::text::kOrganization));
    QApplication::setApplicationName(zav::ui::FromCp1252(zav::text::kAppName));
    zav::ui::InstallInterfaceLanguage();
    zav::ui::CPrompts prompts;
    zav::ui::CZAVTypeApp tutor(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()), prompts);
    tutor.SetFirstStepsAtFirstStart(true);
    if (!tutor.Start(zav::ui::CZAVTypeApp::FileArgument(arguments),
                     zav::ui::CZAVTypeApp::WithoutFile::kLearner))
        return 1;
    return app.exec();
}
