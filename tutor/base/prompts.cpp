/*
 * Shows the tutor's message boxes and file dialogs, each titled with the program's name and placed
 * over `parent_`. The question boxes use translated Yes, No and Cancel buttons and map the button
 * clicked to an answer. Both file dialogs start in the folder of the last file chosen, kept under
 * one key in the user settings, and store the new folder only when a file is accepted.
 */
#include "tutor/base/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include "core/base/strings.h"
#include "shared/qt_text.h"
#include "tutor/base/texts.h"
#include "tutor/base/user_settings.h"

namespace zav::ui {
namespace {

QString Title() {
    return FromCp1252(text::kAppName);
}

// One key serves both file dialogs, so opening a file also moves where the next save starts.
const QString kLastFolderKey = QStringLiteral("Settings/LastFolder");

// Each call returns a new settings object; a value set through one is read back through the user
// settings by the next call.
QSettings Store() {
    return UserSettings();
}

}  // namespace

void CPrompts::Message(const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, Title(), text, QMessageBox::Ok, parent_);
    box.exec();
}

// Escape and closing the box both end as Cancel, because any button other than Yes or No falls
// through to the last return.
CPrompts::Answer CPrompts::AskYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(Tr(text::kYes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Tr(text::kNo), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(Tr(text::kCancel), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no) return Answer::No;
    return Answer::Cancel;
}

// Escape is bound to No, and closing the box without a click also returns false.
bool CPrompts::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(Tr(text::kYes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Tr(text::kNo), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// An absolute `initial` is kept as it is. A relative one is joined to the stored folder: "a.zav"
// with "/home/x" gives "/home/x/a.zav". It stays unchanged when no folder is stored or the folder
// is gone, and an empty `initial` gives the folder itself.
QString CPrompts::StartPath(const QString& initial) {
    if (QFileInfo(initial).isAbsolute()) return initial;
    const QString folder = Store().value(kLastFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return initial;
    return initial.isEmpty() ? folder : QDir(folder).filePath(initial);
}

// Stores the absolute folder of the file, so a relative `given` later resolves against it.
void CPrompts::RememberFolder(const QString& file) {
    if (!file.isEmpty()) Store().setValue(kLastFolderKey, QFileInfo(file).absolutePath());
}

QString CPrompts::OpenFileName(const QString& title, const QString& filter, const QString& given) {
    const QString initial = StartPath(given);
    QFileDialog dialog(parent_, title, initial, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only existing files can be picked, and the dialog itself is kept from renaming or deleting
    // them.
    dialog.setOption(QFileDialog::ReadOnly);
    if (!initial.isEmpty()) dialog.selectFile(initial);
    // A cancelled dialog returns empty and leaves the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    RememberFolder(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

QString CPrompts::SaveFileName(const QString& title, const QString& filter, const QString& given,
                               const QString& suffix) {
    const QString initial = StartPath(given);
    QFileDialog dialog(parent_, title, initial, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added when the typed name has none.
    dialog.setDefaultSuffix(suffix);
    if (!initial.isEmpty()) dialog.selectFile(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    RememberFolder(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

}  // namespace zav::ui
