/*
 * Edits a document's settings in a modeless dialog. LoadFromDocument copies them into values_ and
 * the controls. OK checks the three number fields, writes values_ back to the document, stores the
 * desktop-keyboard choice in QSettings and emits settingsApplied, then layoutApplied. FillLayouts
 * must come before LoadFromDocument, because WriteControls selects the stored layout only if the
 * combo already has that index. Typing marks travel apart from the document through SetTypingMarks
 * and Marks.
 */
#include "tutor/dialogs/settings_dlg.h"

#include <QRegularExpressionValidator>
#include <QSettings>

#include "core/base/strings.h"
#include "core/course/document.h"
#include "shared/qt_text.h"
#include "tutor/base/prompts.h"
#include "tutor/dialogs/font_dlg.h"
#include "ui_settings_dlg.h"

namespace zav::ui {
namespace {

const QString kDesktopKeyboardKey = QStringLiteral("Teclado/escritorio");

QSettings SettingsStore() {
    // Each call opens the same store by organization and application name, so the value written at
    // OK is the one DesktopKeyboardSetting reads later.
    return QSettings(FromCp1252(text::kOrganization), FromCp1252(text::kAppName));
}

}  // namespace

CSettingsDlg::CSettingsDlg(CPrompts& prompts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CSettingsDlg>()), prompts_(prompts) {
    ui_->setupUi(this);
    setModal(false);

    // The numeric fields take digits only; an empty field is refused at OK.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    // One validator, owned by the dialog, serves all three edits.
    for (QLineEdit* edit : {ui_->badEdit, ui_->goodEdit, ui_->regularEdit}) {
        edit->setValidator(digits);
    }
    for (CUpDown* limit : {ui_->badUpDown, ui_->goodUpDown}) {
        // Both limits are per-mille counts, so their arrows stay between 0 and kPerMilleMax.
        limit->SetRange(0, kPerMilleMax);
        limit->SetAccelerated(true);
    }
    // After Attach, the arrows and the edit's Up and Down keys step the number in that edit.
    ui_->badUpDown->Attach(ui_->badEdit);
    ui_->goodUpDown->Attach(ui_->goodEdit);
    // The arrows reach 80 on purpose; OK accepts 0..10 only.
    ui_->regularUpDown->SetRange(0, kRegularArrowsMax);
    ui_->regularUpDown->Attach(ui_->regularEdit);

    // Not a value of the document: a choice of this desktop, kept with the program's settings.
    ui_->desktopKeyboardCheck->setChecked(DesktopKeyboardSetting());

    // The real font dialog by default; SetFontChooser can replace it.
    fontChooser_ = [this](const QFont& initial) { return ChooseFontWithDialog(initial); };

    connect(ui_->okButton, &QPushButton::clicked, this, &CSettingsDlg::OnOk);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &CSettingsDlg::OnCancel);
    connect(ui_->changeFontButton, &QPushButton::clicked, this, &CSettingsDlg::OnChangeFont);
    connect(ui_->layoutCombo, &QComboBox::currentIndexChanged, this,
            &CSettingsDlg::OnLayoutChanged);
}

CSettingsDlg::~CSettingsDlg() = default;

bool CSettingsDlg::DesktopKeyboardSetting() {
    return SettingsStore().value(kDesktopKeyboardKey, false).toBool();
}

void CSettingsDlg::FillLayouts(const std::vector<std::string>& names) {
    // Blocked so that clearing and refilling does not reach OnLayoutChanged and overwrite
    // values_.layoutIndex with −1 or 0.
    const QSignalBlocker quiet(ui_->layoutCombo);
    ui_->layoutCombo->clear();
    for (const std::string& name : names) ui_->layoutCombo->addItem(FromCp1252(name));
    // An empty table leaves nothing selected.
    ui_->layoutCombo->setCurrentIndex(names.empty() ? -1 : 0);
}

void CSettingsDlg::LoadFromDocument(CZAVTypeDoc& doc) {
    doc_ = &doc;
    values_ = SettingsFromDocument(doc);
    WriteControls();
}

void CSettingsDlg::SetTypingMarks(const TypingMarks& marks) {
    marks_ = marks;
    ui_->nextLetterCheck->setChecked(marks.nextLetter);
    ui_->wrongKeyCheck->setChecked(marks.wrongKey);
}

void CSettingsDlg::WriteControls() {
    // Blocked so that selecting the stored layout does not feed back through OnLayoutChanged. For
    // example, a stored index of 5 with 3 layouts shows no selection but keeps 5, rather than
    // becoming −1.
    const QSignalBlocker quiet(ui_->layoutCombo);
    // A long name from a progress file is shown whole rather than cut, so OK cannot shorten it.
    ui_->fontNameEdit->setMaxLength(std::max<int>(64, static_cast<int>(values_.fontName.size())));
    ui_->fontNameEdit->setText(FromCp1252(values_.fontName));
    // An index the table does not have selects nothing.
    const bool listed = values_.layoutIndex >= 0 && values_.layoutIndex < ui_->layoutCombo->count();
    ui_->layoutCombo->setCurrentIndex(listed ? values_.layoutIndex : -1);
    ui_->badEdit->setText(QString::number(values_.badPerMille));
    ui_->goodEdit->setText(QString::number(values_.goodPerMille));
    ui_->regularEdit->setText(QString::number(values_.maxRegularErrors));
}

QLineEdit* CSettingsDlg::FieldEdit(SettingsField field) const {
    switch (field) {
        case SettingsField::Bad:
            return ui_->badEdit;
        case SettingsField::Good:
            return ui_->goodEdit;
        case SettingsField::Regular:
            return ui_->regularEdit;
        default:
            return nullptr;
    }
}

void CSettingsDlg::OnOk() {
    // The checks work on a copy, so a refused field leaves values_ as it was.
    SettingsValues checked = values_;
    // With no entry selected the stored index stays, rather than becoming −1.
    if (ui_->layoutCombo->currentIndex() >= 0)
        checked.layoutIndex = ui_->layoutCombo->currentIndex();
    // The three texts are parsed into the copy; failed names the first field that was refused,
    // with its message.
    const SettingsCheck check =
        CheckSettingsFields(ui_->badEdit->text().toStdString(), ui_->goodEdit->text().toStdString(),
                            ui_->regularEdit->text().toStdString(), checked);
    if (check.failed != SettingsField::None) {
        prompts_.Message(FromCp1252(check.message), QMessageBox::Warning);
        // The refused field gets the focus with its text selected, ready to be typed again.
        QLineEdit* edit = FieldEdit(check.failed);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    values_ = checked;
    marks_ = {ui_->nextLetterCheck->isChecked(), ui_->wrongKeyCheck->isChecked()};
    // Without LoadFromDocument there is no document: OK still keeps the values and emits both
    // signals.
    if (doc_) ApplySettings(values_, *doc_);
    SettingsStore().setValue(kDesktopKeyboardKey, ui_->desktopKeyboardCheck->isChecked());
    emit settingsApplied();
    emit layoutApplied(values_.layoutIndex);
    accept();
}

void CSettingsDlg::OnCancel() {
    reject();
}

void CSettingsDlg::OnChangeFont() {
    QFont initial(FromCp1252(values_.fontName));
    // The stored size becomes pixels at the screen's DPI, at least one pixel, so the chooser opens
    // at the size the view shows.
    initial.setPixelSize(std::max(1, FontPixelHeight(values_.fontSize, logicalDpiY())));
    initial.setWeight(QFont::Normal);
    initial.setItalic(false);
    if (const std::optional<QFont> chosen = fontChooser_(initial)) {
        values_.fontName = ToCp1252(chosen->family());
        if (chosen->pointSizeF() > 0) {
            // The size is kept in tenths of a point: 12 pt is stored as 120.
            values_.fontSize = qRound(chosen->pointSizeF() * 10);
        } else {
            // A font sized in pixels is turned into tenths of a point: at 96 DPI, 16 px × 720 / 96
            // = 120.
            values_.fontSize = qRound(chosen->pixelSize() * 720.0 / logicalDpiY());
        }
    }
    // Chosen or not, the controls show the members again.
    WriteControls();
}

void CSettingsDlg::OnLayoutChanged(int index) {
    // The layout index follows the combo at once, before OK; OK copies the combo's index again.
    values_.layoutIndex = index;
}

std::optional<QFont> CSettingsDlg::ChooseFontWithDialog(const QFont& initial) {
    return ChooseExerciseFont(initial, this);
}

}  // namespace zav::ui
