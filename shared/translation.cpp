/*
 * Installs either the programs' English translation or Qt's Spanish one, each held in its own
 * function-static translator that lives as long as the program. EarlyTranslation keeps a separate
 * static English translator that is loaded only once. It falls back to the Spanish source text
 * when that file didn't load or has no entry for the text.
 */
#include "shared/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zav::ui {
namespace {

bool Install(QTranslator& translator, const QString& file, const QString& folder) {
    // A translator that already holds a translation counts as installed, so repeated calls don't
    // load or install it twice. One whose load failed is still empty, so a later call tries again.
    if (!translator.isEmpty()) return true;
    return translator.load(file, folder) && QCoreApplication::installTranslator(&translator);
}

}  // namespace

bool InstallQtSpanish() {
    static QTranslator translator;
    return Install(translator, QStringLiteral("qtbase_es"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallEnglish() {
    static QTranslator translator;
    return Install(translator, QString::fromLatin1(kEnglishTranslation), QString());
}

bool EnglishInterface(const QLocale& locale) {
    return locale.language() == QLocale::English;
}

bool InstallInterfaceLanguage(const QLocale& locale) {
    return EnglishInterface(locale) ? InstallEnglish() : InstallQtSpanish();
}

QString EarlyTranslation(const char* context, const char* source, const QLocale& locale) {
    if (EnglishInterface(locale)) {
        static QTranslator english;
        static const bool loaded = english.load(QString::fromLatin1(kEnglishTranslation));
        const QString translated = loaded ? english.translate(context, source) : QString();
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(source);
}

}  // namespace zav::ui
