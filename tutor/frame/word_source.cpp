/*
 * Reads the word list once, on a pool thread, and hands it over on the object's own thread through
 * a future watcher; Words gives the list only when it loaded with words.
 */
#include "tutor/frame/word_source.h"

#include <QPromise>
#include <QThreadPool>

namespace zav::ui {

CWordSource::CWordSource(QObject* parent) : QObject(parent) {
    connect(&loader_, &QFutureWatcher<ListPointer>::finished, this, &CWordSource::OnLoaded);
}

CWordSource::~CWordSource() {
    // A read still running finishes into its own promise; nobody waits for it here.
    loader_.disconnect(this);
}

void CWordSource::Load() {
    // Later calls do nothing, even after a failed read.
    if (started_) return;
    started_ = true;
    auto promise = std::make_shared<QPromise<ListPointer>>();
    loader_.setFuture(promise->future());
    promise->start();
    // The sources are copied, so a later SetSources does not affect a read already running.
    QThreadPool::globalInstance()->start([promise, sources = sources_] {
        promise->addResult(CWordList::Load(sources));
        promise->finish();
    });
}

void CWordSource::OnLoaded() {
    // Returns when the list is already set or the future finished without a result, so loaded is
    // emitted at most once.
    if (list_ || loader_.future().resultCount() == 0) return;
    list_ = loader_.result();
    emit loaded();
}

void CWordSource::WaitLoaded() {
    if (!started_) return;
    loader_.waitForFinished();
    OnLoaded();
}

CWordSource::ListPointer CWordSource::Words() const {
    // A missing or empty list reads as null, as one still being read does.
    return list_ && list_->Status() == WordListStatus::kLoaded ? list_ : nullptr;
}

WordListStatus CWordSource::Status() const {
    return list_ ? list_->Status() : WordListStatus::kEmpty;
}

}  // namespace zav::ui
