#pragma once
// The Spanish word list of generated practice, read once, on a thread of the pool, the first time
// something asks for it: never at start-up, and never on the window's thread (reading the list
// and counting the corpus takes tens of milliseconds).
#include <QFutureWatcher>
#include <QObject>
#include <memory>

#include "core/words/word_list.h"

namespace zav::ui {

class CWordSource : public QObject {
    Q_OBJECT

  public:
    using ListPointer = std::shared_ptr<const CWordList>;

    explicit CWordSource(QObject* parent = nullptr);
    ~CWordSource() override;

    // Where the list is read from; only before the first Load (tests, other lists).
    void SetSources(const WordSources& sources) { sources_ = sources; }
    const WordSources& Sources() const { return sources_; }
    // Starts reading the list, once; `loaded` follows on the window's thread.
    void Load();
    bool Started() const { return started_; }
    bool Done() const { return list_ != nullptr; }
    // The list once read, with words; null while reading, and when the list is missing or empty.
    ListPointer Words() const;
    // Only once Done().
    WordListStatus Status() const;
    // Waits until the list is read (tests).
    void WaitLoaded();

  signals:
    void loaded();

  private:
    void OnLoaded();

    WordSources sources_;
    QFutureWatcher<ListPointer> loader_;
    ListPointer list_;
    bool started_ = false;
};

}  // namespace zav::ui
