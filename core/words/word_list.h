#pragma once
// The Spanish words of generated practice: a word list (Debian's wspanish, public domain), each
// word with how often it occurs in a corpus of Spanish text (the fortune quotes), and a letter
// model learnt from the list for pseudo-words. Loading reads about a megabyte and counts the
// corpus: call Load once, off the window's thread, and share the list it returns; the list is
// never changed after, so any thread may read it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/words/fortunes.h"
#include "core/words/letter_model.h"

namespace zav {

inline constexpr char kDefaultWordFile[] = "/usr/share/dict/spanish";

enum class WordListStatus {
    kLoaded,
    kMissing,  // the word file cannot be read (wspanish is not installed)
    kEmpty,    // the file holds no word of Windows-1252 letters
};

struct WordSources {
    std::filesystem::path words = kDefaultWordFile;
    std::filesystem::path corpus = kDefaultCorpusFolder;
};

class CWordList {
  public:
    // Reads the word file (UTF-8 or Windows-1252, one word a line) and counts its words in the
    // corpus. Words with a character that Windows-1252 lacks, or that is not a letter, are left
    // out. Never fails: a missing file gives an empty list with its status.
    static std::shared_ptr<const CWordList> Load(const WordSources& sources = {});
    // The same from a word file's bytes and the corpus's quotes (Windows-1252).
    static std::shared_ptr<const CWordList> FromText(std::string_view wordFile,
                                                     const std::vector<std::string>& quotes);

    WordListStatus Status() const { return status_; }
    // Whether any word was found in the corpus; without it every word counts as rare.
    bool HasFrequencies() const { return hasFrequencies_; }

    // The words in byte order.
    std::size_t Size() const { return entries_.size(); }
    std::string_view Word(std::size_t i) const {
        const Entry& e = entries_[i];
        return std::string_view(text_).substr(e.offset, e.length);
    }
    // How often the word occurs in the corpus (at most 65535).
    std::uint32_t Count(std::size_t i) const { return entries_[i].count; }
    LetterMask Letters(std::size_t i) const { return entries_[i].letters; }
    std::optional<std::size_t> Find(std::string_view word) const;
    bool Contains(std::string_view word) const { return Find(word).has_value(); }

    const CLetterModel& Model() const { return model_; }
    LetterMask MaskOf(std::string_view letters) const { return model_.MaskOf(letters); }

    // The memory the list holds.
    std::size_t HeapBytes() const;

  private:
    struct Entry {
        LetterMask letters = 0;
        std::uint32_t offset = 0;
        std::uint16_t length = 0;
        std::uint16_t count = 0;
    };

    void ReadWords(std::string_view file);
    void CountCorpus(const std::vector<std::string>& quotes);

    WordListStatus status_ = WordListStatus::kEmpty;
    bool hasFrequencies_ = false;
    std::string text_;  // every word, one after the other
    std::vector<Entry> entries_;
    CLetterModel model_;
};

}  // namespace zav
