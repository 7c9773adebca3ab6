#pragma once
// Files dropped on a window: the window takes a drag that carries a local file, and a drop asks
// for the first such file to be opened.
#include <QObject>

class QWidget;

namespace zav::ui {

class CFileDrops : public QObject {
    Q_OBJECT

  public:
    // Makes `window` accept drops and watches its drag and drop events.
    explicit CFileDrops(QWidget* window);

  signals:
    void fileDropped(const QString& file);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};

}  // namespace zav::ui
