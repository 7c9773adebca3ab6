#pragma once
// The finger guide beside the main window: made the first time "Dedos.." shows it, opened where
// the user left it in an earlier run or beside the window, clear of the line to copy either way,
// and told the next character as the user types.
#include <QObject>

class QWidget;

namespace zav {
class CFingerTable;
}

namespace zav::ui {

class CFingerDlg;
class CZAVTypeView;

class CFingerGuide : public QObject {
    Q_OBJECT

  public:
    // `fingers` and `view` outlive the guide, which belongs to `frame`.
    CFingerGuide(QWidget& frame, const CFingerTable& fingers, CZAVTypeView& view);

    // "Dedos..": shows the guide while it is hidden, hides it while it is shown.
    void Toggle();
    bool Shown() const { return shown_; }
    void ShowFingerFor(char next);
    // Where the user left the guide, kept for the next run once it was shown.
    void SavePlace() const;
    // Null until the guide was first shown.
    CFingerDlg* Dialog() const { return dialog_; }

  signals:
    // The guide was shown or hidden, by "Dedos.." or by its own close box.
    void shownChanged(bool shown);

  private:
    CFingerDlg* MakeDialog();
    void PlaceBesideFrame();
    void OnClosedByUser();

    QWidget& frame_;
    const CFingerTable& fingers_;
    CZAVTypeView& view_;
    CFingerDlg* dialog_ = nullptr;
    // The character the guide shows, kept while the guide does not exist yet.
    char next_ = '\0';
    bool shown_ = false;
    bool placed_ = false;
};

}  // namespace zav::ui
