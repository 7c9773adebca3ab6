#include "tutor/frame/recent_files_menu.h"

#include <QAction>
#include <QMenu>

#include "tutor/frame/recent_files.h"

namespace zav::ui {

CRecentFilesMenu::CRecentFilesMenu(QMenu* menu, QAction* end, const CRecentFiles& files)
    : QObject(menu), menu_(menu), end_(end), files_(files) {
    Rebuild();
}

void CRecentFilesMenu::Rebuild() {
    qDeleteAll(entries_);
    entries_.clear();
    const QStringList& files = files_.Files();
    for (int i = 0; i < files.size(); ++i) {
        // An "&" of a path is shown as it is, not taken for a mnemonic.
        const QString file = QString(files.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file), menu_);
        entry->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, i] { OnChosen(i); });
        menu_->insertAction(end_, entry);
        entries_.append(entry);
    }
    end_->setVisible(!files.isEmpty());
}

// The list at the moment of the choice: the entry's file, if the list still holds one there.
void CRecentFilesMenu::OnChosen(int index) {
    if (index < files_.Files().size()) emit fileChosen(files_.Files().at(index));
}

}  // namespace zav::ui
