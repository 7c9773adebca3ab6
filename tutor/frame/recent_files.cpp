/*
 * Keeps the recent list in memory and mirrors it to the user's settings as numbered keys. Add and
 * Remove both save at once, so the settings always match the list after either call.
 */
#include "tutor/frame/recent_files.h"

#include <QFileInfo>

#include "tutor/base/user_settings.h"

namespace zav::ui {

namespace {

// A zero-based index becomes a one-based key: 0 gives "Recent File List/File1".
QString Key(int i) {
    return QStringLiteral("Recent File List/File%1").arg(i + 1);
}

}  // namespace

void CRecentFiles::Load() {
    files_.clear();
    QSettings store = UserSettings();
    for (int i = 0; i < kSize; ++i) {
        const QString file = store.value(Key(i)).toString();
        // Empty and duplicate entries are skipped, so fewer than kSize files may load.
        if (!file.isEmpty() && !files_.contains(file)) files_.append(file);
    }
}

void CRecentFiles::Save() const {
    QSettings store = UserSettings();
    for (int i = 0; i < kSize; ++i) {
        // Slots past the end of the list are removed, so a shorter list leaves no stale keys
        // behind.
        if (i < files_.size())
            store.setValue(Key(i), files_.at(i));
        else
            store.remove(Key(i));
    }
}

void CRecentFiles::Add(const QString& path) {
    // The path is made absolute so that a relative path to the same file matches its earlier
    // entry.
    const QString file = QFileInfo(path).absoluteFilePath();
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > kSize) files_.removeLast();
    Save();
}

void CRecentFiles::Remove(const QString& path) {
    files_.removeAll(QFileInfo(path).absoluteFilePath());
    Save();
}

}  // namespace zav::ui
