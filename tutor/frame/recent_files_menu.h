#pragma once
// The recent files in "Archivo": numbered entries above "Salir", with a separator of their own
// that shows only with them. Choosing one asks for that file to be opened.
#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace zav::ui {

class CRecentFiles;

class CRecentFilesMenu : public QObject {
    Q_OBJECT

  public:
    // The entries go into `menu` above `end`, a separator of that menu.
    CRecentFilesMenu(QMenu* menu, QAction* end, const CRecentFiles& files);

    // Shows the list as it is now.
    void Rebuild();

  signals:
    void fileChosen(const QString& file);

  private:
    void OnChosen(int index);

    QMenu* menu_;
    QAction* end_;
    const CRecentFiles& files_;
    QList<QAction*> entries_;
};

}  // namespace zav::ui
