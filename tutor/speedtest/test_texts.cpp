/*
 * Reads the texts of timed tests once, on a pool thread, and hands them to the GUI thread through
 * the future watcher `reader_`. `Load` starts the reading, `OnRead` takes its result into `texts_`
 * and emits `loaded`, and `WaitLoaded` does the same while blocking. The texts are held as a
 * shared pointer to const, so the streams that `Source` builds read them without copying.
 */
#include "tutor/speedtest/test_texts.h"

#include <QPromise>
#include <QThreadPool>

#include "core/base/textfile.h"
#include "core/words/fortunes.h"
#include "core/words/prose.h"
#include "core/words/test_text.h"

namespace zav::ui {

CTestTexts::CTestTexts(WordSources sources, QObject* parent)
    : QObject(parent), sources_(std::move(sources)) {
    connect(&reader_, &QFutureWatcher<TextsPointer>::finished, this, &CTestTexts::OnRead);
}

CTestTexts::~CTestTexts() {
    // Disconnecting first keeps `finished` from reaching `OnRead` during destruction; the wait
    // keeps the watcher alive until the pool task has finished its promise.
    reader_.disconnect(this);
    reader_.waitForFinished();
}

void CTestTexts::Load() {
    // Both checks keep repeated calls from starting a second reading.
    if (texts_ || reader_.isRunning()) return;
    auto promise = std::make_shared<QPromise<TextsPointer>>();
    reader_.setFuture(promise->future());
    // The sources are captured by copy, so the pool task never touches this object.
    QThreadPool::globalInstance()->start([promise, sources = sources_] {
        promise->start();
        auto texts = std::make_shared<Texts>();
        const std::vector<std::string> quotes = ReadFortunes(sources.corpus);
        texts->sentences = ProseSentences(quotes);
        // The corpus is read once for both: the list counts its words in the same quotes.
        if (const auto file = ReadBinaryFile(sources.words))
            texts->words = CommonWords(*CWordList::FromText(*file, quotes));
        promise->addResult(TextsPointer(std::move(texts)));
        promise->finish();
    });
}

void CTestTexts::OnRead() {
    if (texts_) return;  // already taken by WaitLoaded
    // Without a result `texts_` stays null and `Has` answers false, yet `loaded` is still emitted.
    if (reader_.future().resultCount() > 0) texts_ = reader_.result();
    emit loaded();
}

void CTestTexts::WaitLoaded() {
    Load();
    reader_.waitForFinished();
    OnRead();
}

bool CTestTexts::Has(TextKind kind) const {
    if (!texts_) return false;
    return kind == TextKind::Prose ? !texts_->sentences.empty() : !texts_->words.empty();
}

CSpeedTest::TextSource CTestTexts::Source(TextKind kind, std::uint32_t seed) const {
    if (!Has(kind)) return {};
    if (kind == TextKind::Prose) {
        auto prose = std::make_shared<CProseStream>(texts_->sentences, seed);
        // The stream sits behind a shared pointer, so copies of the returned function share one
        // position in the text.
        return [prose] { return prose->Next(); };
    }
    auto words = std::make_shared<CCommonWordStream>(texts_->words, seed);
    return [words] { return words->Next(); };
}

}  // namespace zav::ui
