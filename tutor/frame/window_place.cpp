/*
 * Places windows on the screen. PlaceBeside and PlaceKept work out the top-left corner of a tool
 * window from plain rectangles, and both slide a rectangle inside the screen through SlideInside.
 * CMainWindowPlace stores the main window's geometry and bar state in the user settings and
 * restores them. Its event filter brings the whole framed window inside the available screen area,
 * once after it is shown and on every move during the following second.
 */
#include "tutor/frame/window_place.h"

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "tutor/base/user_settings.h"

namespace zav::ui {
namespace {

// Keys in the user settings store.
constexpr char kGeometryKey[] = "Settings/WindowGeometry";
constexpr char kStateKey[] = "Settings/WindowState";

// Clamps the corner so that the rectangle lies inside the screen; a rectangle larger than the
// screen is pinned to the left or top edge. For example, with screen right 1919, width 400 and x
// 1700, x becomes 1520.
QPoint SlideInside(QPoint corner, const QSize& size, const QRect& screen) {
    corner.setX(std::clamp(corner.x(), screen.left(),
                           std::max(screen.left(), screen.right() + 1 - size.width())));
    corner.setY(std::clamp(corner.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - size.height())));
    return corner;
}

}  // namespace

QPoint PlaceBeside(const QRect& frame, const QSize& size, const QRect& screen) {
    const QPoint candidates[] = {
        {frame.left(), frame.bottom() + 1},
        {frame.right() + 1, frame.top()},
        {frame.left() - size.width(), frame.top()},
        {frame.left(), frame.top() - size.height()},
    };
    for (QPoint corner : candidates) {
        // Slide along the side it sits on, so that it stays on the screen.
        corner = SlideInside(corner, size, screen);
        // A candidate is taken only when it lies entirely on the screen and does not touch the
        // frame.
        if (screen.contains(QRect(corner, size)) && !QRect(corner, size).intersects(frame))
            return corner;
    }
    // When no side fits, the window keeps to the frame's left edge where it can, with its bottom
    // on the screen's bottom.
    const int x = std::clamp(frame.left(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::max(screen.top(), screen.bottom() + 1 - size.height());
    return {x, y};
}

QPoint PlaceKept(const QRect& kept, const QRect& frame, const QRect& clear, const QRect& screen) {
    const QPoint corner = SlideInside(kept.topLeft(), kept.size(), screen);
    // Only overlap with `clear` sends the window back beside the frame; covering other parts of
    // the frame is allowed.
    if (!QRect(corner, kept.size()).intersects(clear)) return corner;
    return PlaceBeside(frame, kept.size(), screen);
}

CMainWindowPlace::CMainWindowPlace(QMainWindow& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

void CMainWindowPlace::Restore() {
    const QSettings store = UserSettings();
    // With no stored geometry the restore fails, and the default size is cut down to the screen's
    // free area.
    if (!window_.restoreGeometry(store.value(kGeometryKey).toByteArray()) && window_.screen())
        window_.resize(window_.size().boundedTo(window_.screen()->availableGeometry().size()));
    window_.restoreState(store.value(kStateKey).toByteArray());
}

void CMainWindowPlace::Save() const {
    QSettings store = UserSettings();
    store.setValue(kGeometryKey, window_.saveGeometry());
    store.setValue(kStateKey, window_.saveState());
}

// The window manager's frame is known only once the window is up, and it moves the window as it
// adds it: for a moment after showing, whenever it moves, the whole window, frame and all, is
// brought inside the screen. Later the user places it as they like.
bool CMainWindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    // Only the application's own show counts, not one caused by the window system.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Queued so that it runs after the show completes, once the frame geometry is known.
        QTimer::singleShot(0, this, &CMainWindowPlace::FitScreen);
        // Opens the one-second span during which moves are corrected.
        fitUntil_.setRemainingTime(1000);
    } else if (event->type() == QEvent::Move && !fitUntil_.hasExpired()) {
        FitScreen();
    }
    return false;
}

void CMainWindowPlace::FitScreen() {
    QScreen* screen = window_.screen();
    if (!screen || window_.isMaximized() || window_.isFullScreen()) return;
    const QRect area = screen->availableGeometry();
    const QRect outer = window_.frameGeometry();
    if (area.contains(outer)) return;
    // The frame's extra size, for example 0×30 for a title bar alone.
    const QSize decoration = outer.size() - window_.size();
    // With a free area of 1920×1040 and a 30-pixel title bar, the client height becomes at most
    // 1010.
    window_.resize(window_.size().boundedTo(area.size() - decoration));
    const QSize fitted = window_.size() + decoration;
    // move places the frame's corner, so the corrected outer rectangle fits exactly.
    window_.move(std::clamp(outer.x(), area.left(),
                            std::max(area.left(), area.right() + 1 - fitted.width())),
                 std::clamp(outer.y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - fitted.height())));
}

}  // namespace zav::ui
