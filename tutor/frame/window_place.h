#pragma once
// Where the windows stand: the main window as the user left it and inside the screen, a tool
// window next to it, never over it while there is room.
#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;

namespace zav::ui {

// The top-left corner for a window of `size` beside `frame` (its outer rectangle): below it,
// else right of it, else left of it, else above it; where none fits, inside `screen` as close
// below as it can.
QPoint PlaceBeside(const QRect& frame, const QSize& size, const QRect& screen);

// Where a tool window the user left at `kept` (its outer rectangle) opens again: there, slid
// inside `screen`, unless it would then cover `clear` (the exercise); then beside `frame`.
QPoint PlaceKept(const QRect& kept, const QRect& frame, const QRect& clear, const QRect& screen);

// The main window's place: where the user left it, with its bars, in the last run, and inside
// the screen, frame and all, as it is shown.
class CMainWindowPlace : public QObject {
  public:
    explicit CMainWindowPlace(QMainWindow& window);

    // The place and the bars of the last run; the first time, a size that fits the screen,
    // however large the scale.
    void Restore();
    // Kept for the next run.
    void Save() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The whole window, frame included, inside its screen's free area.
    void FitScreen();

    QMainWindow& window_;
    // A second after the window is shown; expired until then.
    QDeadlineTimer fitUntil_;
};

}  // namespace zav::ui
