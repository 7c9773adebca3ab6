/*
 * Reads and writes the two typing marks in the per-user QSettings store, which each call opens
 * anew under names converted from Windows-1252; a mark absent from the store takes its value from
 * a default-constructed TypingMarks.
 */
#include "tutor/base/user_settings.h"

#include "core/base/strings.h"
#include "shared/qt_text.h"

namespace zav::ui {
namespace {

const QString kNextLetterKey = QStringLiteral("Typing/MarkNextLetter");
const QString kWrongKeyKey = QStringLiteral("Typing/ColourErrors");

}  // namespace

QSettings UserSettings() {
    return QSettings(FromCp1252(text::kOrganization), FromCp1252(text::kAppName));
}

TypingMarks LoadTypingMarks() {
    const QSettings store = UserSettings();
    // Used only for keys never saved.
    const TypingMarks defaults;
    // Anything but "false", "0" or an empty value leaves a mark on.
    return {store.value(kNextLetterKey, defaults.nextLetter).toBool(),
            store.value(kWrongKeyKey, defaults.wrongKey).toBool()};
}

void SaveTypingMarks(const TypingMarks& marks) {
    // QSettings writes the changes back when this store is destroyed.
    QSettings store = UserSettings();
    store.setValue(kNextLetterKey, marks.nextLetter);
    store.setValue(kWrongKeyKey, marks.wrongKey);
}

}  // namespace zav::ui
