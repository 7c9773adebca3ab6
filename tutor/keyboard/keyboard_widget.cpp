/*
 * Paints a keyboard map straight onto the widget, with no stored picture, and repaints only the
 * keys whose look changed. DrawAll derives the key size `unit_` and the top-left corner `origin_`
 * from the widget's size. KeyRect and KeyArea turn a key's index into pixels from those two
 * values, and DrawKeys asks Qt to repaint just those areas. Paint then draws every key that meets
 * the dirty region, with the look that LookOf picks from the lit, following, flashed and marked
 * state. Each per-key vector (fills, tooltips) is indexed by the key's position in `map_->Keys()`,
 * so a new map clears it all.
 */
#include "tutor/keyboard/keyboard_widget.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "tutor/base/texts.h"

namespace zav::ui {
namespace {

// Every size below is in key units: a key is `unit_` pixels square, the keyboard is 15 units wide
// and 5 rows high, and the legend and banner rows add fractions of a row.
constexpr double kKeysWide = 15;
constexpr double kRows = 5;
constexpr double kLegendRows = 0.9;
constexpr double kSwatchRows = 0.6;
constexpr double kBannerRows = 0.7;
const QColor kBackground(0x3a, 0x3f, 0x47);
const QColor kNeutral(0xe6, 0xe6, 0xe6);
const QColor kLit(0x1d, 0x5c, 0xc4);
const QColor kHeld(0x8d, 0xb3, 0xef);
const QColor kWrong(0xd6, 0x35, 0x35);
const QColor kDeadText(0xb0, 0x3a, 0x00);
const QColor kMarkRing(0xff, 0x8a, 0x00);
// The keys with a bump for the index fingers: F and J on a QWERTY keyboard.
bool HasBump(const KeyCap& cap) {
    return cap.name == "AC04" || cap.name == "AC07";
}

// Gives the words for a key that types no character. Character and Space keys get an empty text,
// and the AltGr key reads "Alt" on a map without AltGr.
QString RoleText(KeyRole role, bool altGr) {
    switch (role) {
        case KeyRole::Backspace:
            return QStringLiteral("\u232B");
        case KeyRole::Tab:
            return QStringLiteral("Tab \u21E5");
        case KeyRole::Caps:
            return QCoreApplication::translate("CKeyboardWidget", "Bloq Mayús");
        case KeyRole::Return:
            return QCoreApplication::translate("CKeyboardWidget", "Intro ↵");
        case KeyRole::Shift:
            return QCoreApplication::translate("CKeyboardWidget", "⇧ Mayús");
        case KeyRole::Control:
            return QStringLiteral("Ctrl");
        case KeyRole::Super:
            return QStringLiteral("Super");
        case KeyRole::Alt:
            return QStringLiteral("Alt");
        case KeyRole::AltGr:
            return altGr ? QStringLiteral("Alt Gr") : QStringLiteral("Alt");
        case KeyRole::Menu:
            return QCoreApplication::translate("CKeyboardWidget", "Menú");
        case KeyRole::Character:
        case KeyRole::Space:
            break;
    }
    return {};
}

}  // namespace

// Paint fills the background of every region it repaints itself, so Qt need not erase first. The
// flash timer fires once, 350 ms after the latest Flash.
CKeyboardWidget::CKeyboardWidget(QWidget* parent) : QWidget(parent), flashTimer_(new QTimer(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    flashTimer_->setSingleShot(true);
    flashTimer_->setInterval(350);
    connect(flashTimer_, &QTimer::timeout, this, [this] {
        // The key is saved and `flashed_` cleared before the repaint, so the key is drawn again in
        // its ordinary look.
        const int key = flashed_;
        flashed_ = -1;
        DrawKeys({key});
    });
}

CKeyboardWidget::~CKeyboardWidget() = default;

QColor CKeyboardWidget::FingerColor(int finger) {
    // Mirror images: both pinkies pink, both ring fingers orange and so on, soft enough for
    // black labels; the thumbs grey-blue.
    static const QColor kColors[9] = {{0xf5, 0xb5, 0xc4}, {0xf7, 0xcf, 0x9e}, {0xf3, 0xe9, 0x9a},
                                      {0xb9, 0xe2, 0xa6}, {0xa6, 0xdc, 0xcf}, {0xb4, 0xcd, 0xf4},
                                      {0xd4, 0xbf, 0xf0}, {0xf0, 0xbb, 0xe4}, {0xcd, 0xd6, 0xe2}};
    // Any index outside 0..8, such as a key that no finger is assigned to, gets the neutral grey.
    return finger >= 0 && finger < 9 ? kColors[finger] : kNeutral;
}

KeyLegend CKeyboardWidget::FingerLegend() {
    // Short names: the colour and the place in the row tell the hand.
    const char* const names[] = {text::kLittleFinger, text::kRingFinger, text::kMiddleFinger,
                                 text::kIndexFinger,  text::kThumbs,     text::kIndexFinger,
                                 text::kMiddleFinger, text::kRingFinger, text::kLittleFinger};
    // Finger numbers in legend order: the left hand's 0..3, the thumbs (8) in the middle, then the
    // right hand's 4..7.
    const int fingers[] = {0, 1, 2, 3, 8, 4, 5, 6, 7};
    KeyLegend legend;
    for (int i = 0; i < 9; ++i) legend.swatches.emplace_back(FingerColor(fingers[i]), Tr(names[i]));
    return legend;
}

void CKeyboardWidget::ShowFingerColours() {
    // Without a map the vector is empty. Otherwise it holds one finger colour per key, in the
    // order of the map's keys.
    std::vector<QColor> fills(map_ ? map_->Keys().size() : 0);
    for (std::size_t key = 0; key < fills.size(); ++key)
        fills[key] = FingerColor(map_->Finger(static_cast<int>(key)));
    fills_ = std::move(fills);
    SetLegend(FingerLegend());
}

void CKeyboardWidget::SetMarkedKeys(std::vector<int> keys) {
    // An unchanged list repaints nothing. Otherwise the old keys are repainted along with the new,
    // so a ring that goes away is erased too.
    if (keys == marked_) return;
    std::vector<int> changed = marked_;
    marked_ = std::move(keys);
    changed.insert(changed.end(), marked_.begin(), marked_.end());
    DrawKeys(changed);
}

void CKeyboardWidget::ReserveBanner() {
    // Nothing clears this flag, so once reserved the row stays. updateGeometry lets the layout ask
    // for the taller sizeHint.
    bannerRow_ = true;
    updateGeometry();
    DrawAll();
}

void CKeyboardWidget::SetBanner(const QString& text) {
    if (text == banner_) return;
    banner_ = text;
    // Only the band is repainted; the keys do not move, because the row was already reserved.
    update(BannerArea());
}

QRect CKeyboardWidget::LegendArea() const {
    // Everything below the five rows of keys, down to the widget's bottom edge.
    const double top = origin_.y() + kRows * unit_;
    return QRectF(0, top, width(), height() - top).toAlignedRect();
}

QRect CKeyboardWidget::BannerArea() const {
    // With no banner row the rect is empty and intersects no region, so Paint never draws a
    // banner.
    if (!bannerRow_) return {};
    return QRectF(0, origin_.y() - unit_ * kBannerRows, width(), unit_ * kBannerRows)
        .toAlignedRect();
}

void CKeyboardWidget::SetMap(std::shared_ptr<const CKeyboardMap> map) {
    // Key indices belong to the old map, so every per-key state goes with it. The legend and the
    // banner stay. With `flashed_` at -1, a pending flash timeout repaints nothing.
    map_ = std::move(map);
    fills_.clear();
    lit_.clear();
    marked_.clear();
    tips_.clear();
    main_ = following_ = flashed_ = -1;
    DrawAll();
}

void CKeyboardWidget::SetKeyFills(std::vector<QColor> fills) {
    fills_ = std::move(fills);
    DrawAll();
}

void CKeyboardWidget::SetHighlight(std::vector<int> keys, int main, int following) {
    // An identical call does no repaint, which matters because it comes after every keystroke.
    if (keys == lit_ && main == main_ && following == following_) return;
    // The old lit keys and the old following key are gathered before the members change, so the
    // keys that lose their light are repainted too.
    std::vector<int> changed = lit_;
    if (following_ >= 0) changed.push_back(following_);
    lit_ = std::move(keys);
    main_ = main;
    following_ = following;
    changed.insert(changed.end(), lit_.begin(), lit_.end());
    if (following_ >= 0) changed.push_back(following_);
    DrawKeys(changed);
}

void CKeyboardWidget::Flash(int key) {
    const int previous = flashed_;
    flashed_ = key;
    // The key flashed before goes back to its own look at once. Restarting the timer gives the new
    // key a full 350 ms.
    DrawKeys({previous, key});
    flashTimer_->start();
}

void CKeyboardWidget::SetLegend(const KeyLegend& legend) {
    legend_ = legend;
    updateGeometry();
    DrawAll();
}

void CKeyboardWidget::SetToolTips(std::vector<QString> tips) {
    tips_ = std::move(tips);
}

CKeyboardWidget::Look CKeyboardWidget::LookOf(int key) const {
    // Precedence runs from the flash, to the key to press, to the key after a dead key, to the
    // held keys. A wrong key therefore shows red even when it is also the lit one.
    if (key == flashed_) return Look::Wrong;
    if (key == main_) return following_ >= 0 ? Look::LitFirst : Look::Lit;
    if (key == following_) return Look::PlainSecond;
    if (std::find(lit_.begin(), lit_.end(), key) != lit_.end()) return Look::Held;
    return Look::Plain;
}

QColor CKeyboardWidget::FillOf(int key, Look look) const {
    switch (look) {
        case Look::Wrong:
            return kWrong;
        case Look::Lit:
        case Look::LitFirst:
            return kLit;
        case Look::Held:
            return kHeld;
        case Look::Plain:
        case Look::PlainSecond:
            break;
    }
    // Only plain looks use the per-key fill. An index beyond `fills_` or an invalid colour falls
    // back to neutral.
    if (key < static_cast<int>(fills_.size()) && fills_[key].isValid()) return fills_[key];
    return kNeutral;
}

QRect CKeyboardWidget::KeyRect(int key) const {
    // An index outside the map gives an empty rect, which covers nothing and contains no point.
    if (!map_ || key < 0 || key >= static_cast<int>(map_->Keys().size())) return {};
    const KeyCap& cap = map_->Keys()[key];
    // Keys are inset by a gap of at least 1 pixel. With unit 40 the gap is 2, so a one-unit key is
    // 36 × 36 pixels, starting 2 pixels into its cell.
    const double gap = std::max(1.0, unit_ * 0.05);
    return QRectF(origin_.x() + cap.x * unit_ + gap, origin_.y() + cap.row * unit_ + gap,
                  cap.width * unit_ - 2 * gap, unit_ - 2 * gap)
        .toAlignedRect();
}

void CKeyboardWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawAll();
}

double CKeyboardWidget::Rows() const {
    // Swatches win over a colour scale, and only one legend kind takes room. Swatches plus a
    // banner give 5 + 0.6 + 0.7 = 6.3 rows.
    const double legend = !legend_.swatches.empty() ? kSwatchRows
                          : !legend_.stops.empty()  ? kLegendRows
                                                    : 0;
    return kRows + legend + (bannerRow_ ? kBannerRows : 0);
}

QSize CKeyboardWidget::sizeHint() const {
    // A 640 × 220 base plus 22 pixels for each extra row. Swatches and a banner add round(1.3 ×
    // 22) = 29, for a height of 249.
    return {640, 220 + qRound((Rows() - kRows) * 22)};
}

void CKeyboardWidget::DrawAll() {
    const double banner = bannerRow_ ? kBannerRows : 0;
    const double rows = Rows();
    // The unit is the smaller of the width and height limits, after a 4-pixel margin on each side,
    // and never below 4. At 640 × 220 with no extras that is min(632/15, 212/5) = 42.13.
    unit_ = std::max(4.0, std::min((width() - 8) / kKeysWide, (height() - 8) / rows));
    origin_ =
        QPointF((width() - unit_ * kKeysWide) / 2, (height() - unit_ * rows) / 2 + unit_ * banner);
    update();
}

QRect CKeyboardWidget::KeyArea(int key) const {
    QRect area = KeyRect(key);
    // The ISO Return's lower part is covered by the upper rect shifted down one row. Callers pass
    // only valid indices, because `map_` is dereferenced here.
    if (map_->Keys()[key].lowerWidth > 0) area = area.united(area.translated(0, qRound(unit_)));
    return area;
}

void CKeyboardWidget::DrawKeys(const std::vector<int>& keys) {
    // Without a map the whole widget is repainted, which shows just the background.
    if (!map_) return update();
    QRegion dirty;
    for (int key : keys)
        if (key >= 0 && key < static_cast<int>(map_->Keys().size())) dirty += KeyArea(key);
    update(dirty);
}

void CKeyboardWidget::Paint(QPainter& p, const QRegion& area) const {
    // Only the parts being repainted are cleared, which the opaque-paint attribute requires.
    for (const QRect& part : area) p.fillRect(part, kBackground);
    p.setRenderHint(QPainter::Antialiasing);
    // A keystroke repaints the keys it changed, not all the keys between them.
    if (map_)
        for (int key = 0; key < static_cast<int>(map_->Keys().size()); ++key)
            if (area.intersects(KeyArea(key))) DrawKeyFace(p, key, LookOf(key));
    // A keystroke's repaint of a few keys leaves the texts of the legend and the banner be.
    if (map_ && area.intersects(LegendArea())) DrawLegend(p);
    // The banner does not need a map, so it can show before the keys arrive.
    if (area.intersects(BannerArea())) DrawBanner(p);
}

// The news in a green band across the keyboard's width, centred over the keys.
void CKeyboardWidget::DrawBanner(QPainter& p) const {
    // The text is elided to fit the keyboard's width, less the band's padding. The band is then
    // made only as wide as the text plus 0.6 units, and centred.
    if (banner_.isEmpty()) return;
    QFont font = this->font();
    font.setPixelSize(std::max(8, qRound(unit_ * 0.34)));
    font.setBold(true);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double room = unit_ * kKeysWide;
    const QString text = metrics.elidedText(banner_, Qt::ElideRight, room - unit_ * 0.6);
    const double wide = metrics.horizontalAdvance(text) + unit_ * 0.6;
    // The band starts 0.04 units below the top of the banner row and is 0.56 units high. That
    // leaves 0.1 units between the band and the keys.
    const QRectF band((width() - wide) / 2, origin_.y() - unit_ * (kBannerRows - 0.04), wide,
                      unit_ * (kBannerRows - 0.14));
    p.setPen(QPen(QColor(0x7f, 0xc0, 0x6a), 1));
    p.setBrush(QColor(0xe4, 0xf4, 0xdc));
    p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    p.setPen(QColor(0x1f, 0x4a, 0x14));
    p.drawText(band, Qt::AlignCenter, text);
}

QImage CKeyboardWidget::Rendered() const {
    // At least 1 × 1, so a widget that has no size yet still gives a valid image.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&image);
    Paint(p, QRegion(image.rect()));
    return image;
}

void CKeyboardWidget::DrawKeyFace(QPainter& p, int key, Look look) const {
    const KeyCap& cap = map_->Keys()[key];
    const QRectF box = KeyRect(key);
    const double radius = unit_ * 0.12;
    const bool lit = look == Look::Lit || look == Look::LitFirst;
    const double penWidth = lit ? 2.5 : 1;
    // The outline runs inside the key's rectangle: a key never draws over its neighbours, so a
    // keystroke repaints the keys it changed and nothing around them.
    const double inset = penWidth / 2;
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    if (cap.lowerWidth > 0) {
        // The ISO Return reaches into the row below, narrower there.
        const double gap = std::max(1.0, unit_ * 0.05);
        QPainterPath lower;
        // The lower part starts half a row below the upper part's top, overlapping it so their
        // union has no seam. It ends one gap above the next row's bottom.
        lower.addRoundedRect(QRectF(origin_.x() + cap.lowerX * unit_ + gap, box.top() + unit_ * 0.5,
                                    cap.lowerWidth * unit_ - 2 * gap, unit_ * 1.5 - 2 * gap)
                                 .adjusted(inset, inset, -inset, -inset),
                             radius, radius);
        shape = shape.united(lower);
    }
    const QColor fill = FillOf(key, look);
    p.setBrush(fill);
    p.setPen(QPen(fill.darker(lit ? 160 : 125), penWidth));
    p.drawPath(shape);
    // Only plain keys get the ring. A lit, held, flashed or following key shows its own look and
    // hides the mark.
    if (look == Look::Plain && std::find(marked_.begin(), marked_.end(), key) != marked_.end()) {
        const double ring = std::max(2.0, unit_ * 0.07);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kMarkRing, ring));
        p.drawRoundedRect(box.adjusted(ring, ring, -ring, -ring), radius, radius);
    }

    const bool strong = lit || look == Look::Wrong;
    // White ink stands on the dark blue and red fills, and dark ink on the soft finger tints.
    const QColor ink = strong ? Qt::white : QColor(0x20, 0x20, 0x20);
    if (HasBump(cap)) {
        // The small ridge that the index fingers feel without looking.
        const QPointF middle(box.center().x(), box.bottom() - unit_ * 0.15);
        p.setPen(QPen(strong ? ink : fill.darker(170), std::max(2.0, unit_ * 0.07), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(middle - QPointF(unit_ * 0.1, 0), middle + QPointF(unit_ * 0.1, 0));
    }
    // Every key starts from the widget's font: one key's bold number must not reach the next.
    QFont font = this->font();
    font.setPixelSize(std::max(6, qRound(unit_ * 0.3)));
    p.setFont(font);
    const QRectF inner = box.adjusted(unit_ * 0.1, unit_ * 0.04, -unit_ * 0.1, -unit_ * 0.04);
    if (cap.role != KeyRole::Character) {
        font.setPixelSize(std::max(6, qRound(unit_ * 0.24)));
        p.setFont(font);
        p.setPen(ink);
        p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, RoleText(cap.role, map_->HasAltGr()));
    } else {
        const KeyLabels& labels = map_->Labels(key);
        const QString plain = QString::fromStdString(labels.text[0]);
        const QString shifted = QString::fromStdString(labels.text[1]);
        // A letter shows its capital only, as printed on the keys.
        const bool letter =
            plain.size() == 1 && plain.at(0).isLetter() && shifted == plain.toUpper();
        struct Slot {
            int level;
            Qt::Alignment align;
        };
        // Levels 0 and 1 sit on the left, and levels 2 and 3 on the right in a smaller size.
        const Slot places[] = {{1, Qt::AlignLeft | Qt::AlignTop},
                               {0, Qt::AlignLeft | Qt::AlignBottom},
                               {2, Qt::AlignRight | Qt::AlignBottom},
                               {3, Qt::AlignRight | Qt::AlignTop}};
        for (const Slot& slot : places) {
            QString text = QString::fromStdString(labels.text[slot.level]);
            if (text.isEmpty() || (letter && slot.level == 0)) continue;
            const bool small = slot.level >= 2;
            font.setPixelSize(std::max(6, qRound(unit_ * (letter && slot.level == 1 ? 0.38
                                                          : small                   ? 0.24
                                                                                    : 0.3))));
            p.setFont(font);
            // The accent colour is dropped on strong keys, where it would not stand out; the
            // underline stays on every look.
            p.setPen(labels.dead[slot.level] && !strong ? kDeadText : ink);
            Qt::Alignment align = slot.align;
            if (letter && slot.level == 1) align = Qt::AlignLeft | Qt::AlignVCenter;
            p.drawText(inner, align, text);
            if (labels.dead[slot.level]) {
                // A dead key's accent is coloured and underlined: it types nothing alone. Not in
                // bold: the bold face would be loaded for these few marks alone.
                const QRectF where = p.boundingRect(inner, align, text);
                p.drawLine(
                    QLineF(where.left(), where.bottom() - 1, where.right(), where.bottom() - 1));
            }
        }
    }
    // A dead key sequence with a following key gets these numbers. A lone lit key shows none.
    if (look == Look::LitFirst || look == Look::PlainSecond) {
        // Numbers on a dead-key sequence: "1" the dead key, "2" the key after it.
        const bool first = look == Look::LitFirst;
        font.setPixelSize(std::max(6, qRound(unit_ * 0.22)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(first ? QColor(Qt::white) : kLit);
        p.drawText(inner, Qt::AlignHCenter | Qt::AlignTop,
                   first ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

void CKeyboardWidget::DrawLegend(QPainter& p) const {
    const double top = origin_.y() + kRows * unit_ + unit_ * 0.2;
    // Swatches and a colour scale never show together: swatches win.
    if (!legend_.swatches.empty()) return DrawSwatches(p, top);
    if (legend_.stops.empty()) return;
    // The bar starts 3 units in and runs 9 units wide. The low text fills the 2.9 units to its
    // left, aligned right, and the high text fills the room to its right.
    const double left = origin_.x() + unit_ * 3, wide = unit_ * 9, high = unit_ * 0.3;
    QLinearGradient gradient(left, 0, left + wide, 0);
    const int n = static_cast<int>(legend_.stops.size());
    for (int i = 0; i < n; ++i)
        gradient.setColorAt(n == 1 ? 0 : double(i) / (n - 1), legend_.stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRect(QRectF(left, top, wide, high));
    QFont font = p.font();
    font.setPixelSize(std::max(6, qRound(unit_ * 0.26)));
    p.setFont(font);
    p.setPen(Qt::white);
    const QRectF band(origin_.x(), top - unit_ * 0.1, unit_ * kKeysWide, high + unit_ * 0.2);
    p.drawText(QRectF(band.left(), band.top(), unit_ * 2.9, band.height()),
               Qt::AlignRight | Qt::AlignVCenter, legend_.low);
    p.drawText(QRectF(left + wide + unit_ * 0.1, band.top(), unit_ * 3, band.height()),
               Qt::AlignLeft | Qt::AlignVCenter, legend_.high);
    p.drawText(QRectF(left, top + high, wide, unit_ * 0.4), Qt::AlignCenter, legend_.caption);
}

// One row under the keys: a swatch of each colour and its name, centred.
void CKeyboardWidget::DrawSwatches(QPainter& p, double top) const {
    QFont font = this->font();
    font.setPixelSize(std::max(7, qRound(unit_ * 0.3)));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double chip = unit_ * 0.32, gap = unit_ * 0.12, space = unit_ * 0.3;
    // Starting at minus one space leaves n - 1 spaces between n swatches, so the row can be
    // centred exactly under the keys.
    double width = -space;
    for (const auto& [colour, name] : legend_.swatches)
        width += chip + gap + metrics.horizontalAdvance(name) + space;
    double x = origin_.x() + (unit_ * kKeysWide - width) / 2;
    const double middle = top + unit_ * 0.2;
    for (const auto& [colour, name] : legend_.swatches) {
        p.setPen(QPen(colour.darker(125), 1));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(x, middle - chip / 2, chip, chip), chip * 0.25, chip * 0.25);
        x += chip + gap;
        const double wide = metrics.horizontalAdvance(name);
        p.setPen(QColor(0xee, 0xee, 0xee));
        p.drawText(QRectF(x, middle - unit_ * 0.3, wide + 1, unit_ * 0.6),
                   Qt::AlignLeft | Qt::AlignVCenter, name);
        x += wide + space;
    }
}

void CKeyboardWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    Paint(p, event->region());
}

int CKeyboardWidget::KeyAt(const QPoint& point) const {
    if (!map_) return -1;
    // Only the upper rect of each key is searched, so a point in a gap between keys, or in the ISO
    // Return's lower part, finds no key.
    for (int key = 0; key < static_cast<int>(map_->Keys().size()); ++key)
        if (KeyRect(key).contains(point)) return key;
    return -1;
}

bool CKeyboardWidget::event(QEvent* event) {
    // The event is always taken. A key with no tip hides any tooltip showing, and passing the
    // key's rect makes Qt hide the tip once the pointer leaves that key.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int key = KeyAt(help->pos());
        if (key >= 0 && key < static_cast<int>(tips_.size()) && !tips_[key].isEmpty())
            QToolTip::showText(help->globalPos(), tips_[key], this, KeyRect(key));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace zav::ui
