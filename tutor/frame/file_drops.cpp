/*
 * Makes a window a drop target for files. The constructor makes the window accept drops and
 * filters its events. A drag is accepted only when it carries a local file. A drop brings the
 * window forward and emits fileDropped with the first local file.
 */
#include "tutor/frame/file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace zav::ui {
namespace {

// The first local file the drag carries; empty when none.
QString LocalFile(const QMimeData* data) {
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

CFileDrops::CFileDrops(QWidget* window) : QObject(window), window_(window) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool CFileDrops::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        // The enter event is consumed either way; a drag with no local file is left unaccepted, so
        // the window offers no drop for it.
        if (!LocalFile(enter->mimeData()).isEmpty()) enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = LocalFile(drop->mimeData());
        if (file.isEmpty()) return true;
        drop->acceptProposedAction();
        window_->activateWindow();
        emit fileDropped(file);
        return true;
    }
    return false;
}

}  // namespace zav::ui
