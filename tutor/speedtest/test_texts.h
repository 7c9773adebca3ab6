#pragma once
// The texts of timed tests: the prose sentences of the quote corpus (Debian's fortunes-es) and the
// commonest words of the word list (wspanish). Reading them takes a moment, so it is done once,
// on a thread of the pool, the first time a test is set up; the window never waits for it.
#include <QFutureWatcher>
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/speedtest/speed_test.h"
#include "core/speedtest/test_record.h"
#include "core/words/word_list.h"

namespace zav::ui {

class CTestTexts : public QObject {
    Q_OBJECT

  public:
    explicit CTestTexts(WordSources sources = {}, QObject* parent = nullptr);
    // Waits for a reading under way.
    ~CTestTexts() override;

    // Starts reading the texts unless they are read or being read; `loaded` follows.
    void Load();
    bool Loaded() const { return texts_ != nullptr; }
    // Whether there is text of `kind`: prose needs the corpus, common words the list too.
    bool Has(TextKind kind) const;
    // Endless text of `kind` from `seed`, for a test: its first piece and every later one. Only
    // once the texts are loaded and have that kind.
    CSpeedTest::TextSource Source(TextKind kind, std::uint32_t seed) const;
    // Waits until the texts are read (tests).
    void WaitLoaded();

  signals:
    void loaded();

  private:
    struct Texts {
        std::vector<std::string> sentences;
        std::vector<std::string> words;
    };
    using TextsPointer = std::shared_ptr<const Texts>;
    void OnRead();

    WordSources sources_;
    QFutureWatcher<TextsPointer> reader_;
    TextsPointer texts_;
};

}  // namespace zav::ui
