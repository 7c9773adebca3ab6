#include "tutor/dialogs/finger_dlg.h"

#include <QKeyEvent>

#include "shared/qt_text.h"
#include "tutor/base/texts.h"
#include "tutor/keyboard/keyboard_widget.h"
#include "ui_finger_dlg.h"

namespace zav::ui {

CFingerDlg::CFingerDlg(const CFingerTable& table, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CFingerDlg>()), table_(table) {
    ui_->setupUi(this);
    setModal(false);
    fingers_ = {ui_->finger0, ui_->finger1, ui_->finger2, ui_->finger3,
                ui_->finger4, ui_->finger5, ui_->finger6, ui_->finger7};
    // The buttons only show which finger types the next key: they take no clicks, and a pressed
    // one stands out clearly rather than in the faint look of a disabled button.
    for (QPushButton* button : fingers_) button->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->thumbButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each finger in the colour of its keys on the keyboard, named under its box; the finger to
    // use lights up as the keyboard's next key does.
    const char* const names[] = {text::kLittleFinger, text::kRingFinger, text::kMiddleFinger,
                                 text::kIndexFinger};
    QLabel* const labels[] = {ui_->fingerName0, ui_->fingerName1, ui_->fingerName2,
                              ui_->fingerName3, ui_->fingerName4, ui_->fingerName5,
                              ui_->fingerName6, ui_->fingerName7};
    for (int i = 0; i < 8; ++i) {
        labels[i]->setText(Tr(names[i < 4 ? i : 7 - i]));
        Colour(fingers_[i], i);
    }
    ui_->thumbName->setText(Tr(text::kThumbs));
    Colour(ui_->thumbButton, 8);
    // Esc and the close box end the dialog through reject().
    connect(this, &QDialog::rejected, this, &CFingerDlg::OnRejected);
}

CFingerDlg::~CFingerDlg() = default;

void CFingerDlg::Colour(QPushButton* button, int finger) {
    const QColor colour = CKeyboardWidget::FingerColor(finger);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; "
                       "border-radius: 6px; }"
                       "QPushButton:pressed { background-color: #1d5cc4; "
                       "border: 2px solid #0d3470; }")
            .arg(colour.name(), colour.darker(140).name()));
}

QString CFingerDlg::FingerName(int finger) const {
    const QLabel* label = finger == 8
                              ? ui_->thumbName
                              : findChild<QLabel*>(QStringLiteral("fingerName%1").arg(finger));
    return label ? label->text() : QString();
}

void CFingerDlg::ShowFingerFor(char ch) {
    const CFingerShown shown = table_.FingersFor(ch);
    for (int i = 0; i < 8; ++i) fingers_[i]->setDown(shown.fingers[i]);
    ui_->thumbButton->setDown(shown.thumb);
    ui_->letterEdit->setText(FromCp1252(std::string(1, shown.letter)));
}

QPushButton* CFingerDlg::FingerButton(int finger) const {
    return fingers_.at(finger);
}
QPushButton* CFingerDlg::ThumbButton() const {
    return ui_->thumbButton;
}
QString CFingerDlg::Letter() const {
    return ui_->letterEdit->text();
}

void CFingerDlg::keyPressEvent(QKeyEvent* event) {
    // The guide has no OK: Enter hides it like Esc, so the check mark of "&Dedos.." always
    // tells whether the guide is on screen.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CFingerDlg::OnRejected() {
    emit closedByUser();
}

}  // namespace zav::ui
