#pragma once
// A keyboard drawn from a keyboard map: every key in a fill colour of its own (the finger tint, or
// a heat colour), labelled with what it types at its levels, dead keys marked. Keys can be lit
// (the next key and the modifiers to hold) and flashed (a wrong key); a legend may stand under
// the keys. It paints straight onto the window and repaints only the keys that change: no picture
// of its own is kept, as a keyboard is over a megabyte of pixels.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/keyboard/keyboard_map.h"

class QTimer;

namespace zav::ui {

// What the colours mean, under the keys: a colour scale (the colours from low to high and the
// texts at both ends), or swatches each named in words.
struct KeyLegend {
    std::vector<QColor> stops;
    QString low, high, caption;
    std::vector<std::pair<QColor, QString>> swatches;
};

class CKeyboardWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CKeyboardWidget(QWidget* parent = nullptr);
    ~CKeyboardWidget() override;

    void SetMap(std::shared_ptr<const CKeyboardMap> map);
    const CKeyboardMap* Map() const { return map_.get(); }
    std::shared_ptr<const CKeyboardMap> SharedMap() const { return map_; }
    // The fill of every key; a key without a valid colour is neutral.
    void SetKeyFills(std::vector<QColor> fills);
    // The key to press next (`main`), with the keys to hold while pressing it; the key that
    // follows a dead key gets a "2", the dead key a "1".
    void SetHighlight(std::vector<int> keys, int main, int following = -1);
    // Shows `key` in red for a moment.
    void Flash(int key);
    void SetLegend(const KeyLegend& legend);
    void SetToolTips(std::vector<QString> tips);
    // Every key in its finger's colour, with the legend that names the fingers.
    void ShowFingerColours();
    // Keys ringed in orange, to be noticed: new keys, the keys where the fingers rest. A lit or
    // flashed key shows its light instead.
    void SetMarkedKeys(std::vector<int> keys);
    const std::vector<int>& Marked() const { return marked_; }
    // A row above the keys for a line of news, such as the keys a section brings in. It is kept
    // while empty, so that the keys and the window around never move when news comes and goes.
    void ReserveBanner();
    void SetBanner(const QString& text);
    const QString& Banner() const { return banner_; }

    int FlashedKey() const { return flashed_; }
    const std::vector<QColor>& KeyFills() const { return fills_; }
    const std::vector<int>& Highlighted() const { return lit_; }
    // Where a key stands in the widget (its upper part for the ISO Return).
    QRect KeyRect(int key) const;
    // The keyboard as painted now, for the tests and the pictures of the documentation.
    QImage Rendered() const;

    // Keys of about 40 pixels; the rows of the banner and the legend take a little from them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {300, 110}; }

    // The soft colour of finger 0..7 (8: the thumbs) used for the keys of that finger.
    static QColor FingerColor(int finger);
    // The fingers' colours named, left little finger to right little finger, thumbs between.
    static KeyLegend FingerLegend();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The keys' size and place for the widget's size, then a repaint of everything.
    void DrawAll();
    // The height in keys: the five rows and those of the legend and the banner.
    double Rows() const;
    // Asks for the repaint of `keys` only.
    void DrawKeys(const std::vector<int>& keys);
    // Paints what lies in `area`.
    void Paint(class QPainter& p, const QRegion& area) const;
    // What a key shows now.
    enum class Look { Plain, Held, Lit, Wrong, LitFirst, PlainSecond };
    Look LookOf(int key) const;
    QColor FillOf(int key, Look look) const;
    // The area a key covers (both parts of the ISO Return); it draws nothing outside it.
    QRect KeyArea(int key) const;
    void DrawKeyFace(QPainter& p, int key, Look look) const;
    void DrawLegend(QPainter& p) const;
    void DrawSwatches(QPainter& p, double top) const;
    void DrawBanner(QPainter& p) const;
    QRect BannerArea() const;
    QRect LegendArea() const;
    int KeyAt(const QPoint& point) const;

    std::shared_ptr<const CKeyboardMap> map_;
    std::vector<QColor> fills_;
    std::vector<int> lit_;
    std::vector<int> marked_;
    int main_ = -1, following_ = -1, flashed_ = -1;
    KeyLegend legend_;
    QString banner_;
    bool bannerRow_ = false;
    std::vector<QString> tips_;
    QTimer* flashTimer_;
    double unit_ = 40;
    QPointF origin_;
};

}  // namespace zav::ui
