#include "tutor/dialogs/first_steps_dlg.h"

#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "core/course/document.h"
#include "core/guide/turn_rules_text.h"
#include "core/keyboard/keyboard_map.h"
#include "tutor/base/texts.h"
#include "ui_first_steps_dlg.h"

namespace zav::ui {
namespace {

// The keys where the fingers rest: the home row of each hand and the space bar.
constexpr const char* kLeftHome[] = {"AC01", "AC02", "AC03", "AC04"};
constexpr const char* kRightHome[] = {"AC07", "AC08", "AC09", "AC10"};
// Wide enough for the keyboard to read well, narrow enough for a small screen.
constexpr int kWidth = 720;

std::string Translated(const char* source) {
    return Tr(source).toStdString();
}

// The capitals printed on `names`' keys, "A S D F"; empty when one of them has none.
QString KeyCaps(const CKeyboardMap& map, const char* const (&names)[4]) {
    QStringList caps;
    for (const char* name : names) {
        const int key = map.KeyIndex(name);
        const QString cap = key < 0 ? QString() : QString::fromStdString(map.Labels(key).text[0]);
        if (cap.isEmpty()) return {};
        caps << cap.toUpper();
    }
    return caps.join(QLatin1Char(' '));
}

}  // namespace

CFirstStepsDlg::CFirstStepsDlg(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CFirstStepsDlg>()) {
    ui_->setupUi(this);
    setModal(true);
    connect(ui_->startButton, &QPushButton::clicked, this, &CFirstStepsDlg::OnStart);
}

CFirstStepsDlg::~CFirstStepsDlg() = default;

void CFirstStepsDlg::Fill(std::shared_ptr<const CKeyboardMap> map, const CZAVTypeDoc& doc) {
    ui_->rulesLabel->setText(QString::fromStdString(GradesText(doc.okThreshold, Translated)) +
                             QLatin1Char(' ') +
                             QString::fromStdString(AdvanceText(doc, Translated)));
    const QString left = map ? KeyCaps(*map, kLeftHome) : QString();
    const QString right = map ? KeyCaps(*map, kRightHome) : QString();
    ui_->homeRowLabel->setText(
        left.isEmpty() || right.isEmpty()
            ? Tr(text::kHomeRowPlain)
            : Tr(text::kHomeRow).arg(left, right, left.section(' ', -1), right.section(' ', 0, 0)));
    ui_->keyboard->setVisible(map != nullptr);
    if (map) {
        ui_->keyboard->SetMap(map);
        ui_->keyboard->ShowFingerColours();
        std::vector<int> home;
        for (const auto* names : {&kLeftHome, &kRightHome})
            for (const char* name : *names) home.push_back(map->KeyIndex(name));
        home.push_back(map->KeyIndex("SPCE"));
        ui_->keyboard->SetMarkedKeys(std::move(home));
    }
    // The wrapped texts take the height they need at the card's width; on a small screen the
    // keyboard gives up what the screen lacks.
    layout()->activate();
    QRect room = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
        // The window manager's frame, as it frames the main window.
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        room =
            room.marginsRemoved({inner.left() - outer.left(), inner.top() - outer.top(),
                                 outer.right() - inner.right(), outer.bottom() - inner.bottom()});
    }
    const int width = std::min(std::max(kWidth, minimumSizeHint().width()), room.width());
    resize(width, std::min(layout()->totalHeightForWidth(width), room.height()));
}

void CFirstStepsDlg::OnStart() {
    accept();
}

}  // namespace zav::ui
