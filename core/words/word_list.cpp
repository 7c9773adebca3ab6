/*
 * Builds the word list. Load reads the word file and the corpus, and FromText does the work in a
 * fixed order: ReadWords first filters, sorts and packs the words, then CountCorpus counts them in
 * the quotes. Every word lives in one shared string, text_, and each Entry holds its offset,
 * length, letter mask and count. Find does a binary search over the entries, so it depends on
 * ReadWords leaving them in byte order. CountCorpus calls Find, so it must run after ReadWords.
 */
#include "core/words/word_list.h"

#include <algorithm>
#include <limits>

#include "core/base/text_encoding.h"
#include "core/base/textfile.h"
#include "core/words/letters.h"

namespace zav {
namespace {

// Longer lines are not words of a list.
constexpr std::size_t kMaxWord = 40;

// A word is 1 to 40 bytes, and every byte must be a Windows-1252 letter, so a NUL left by the
// conversion rules the word out.
bool IsWord(std::string_view word) {
    if (word.empty() || word.size() > kMaxWord) return false;
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return IsLetterCp1252(static_cast<unsigned char>(c)); });
}

std::string Lowered(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
    return lower;
}

// The list is a dictionary, not a reader for children: swear words and their families are left
// out of what learners are given to type (stems in Windows-1252, lower case).
bool IsCrude(std::string_view word) {
    // A stem matches any word that starts with it, which catches a whole family of words; a word
    // in kWords matches only exactly.
    static constexpr std::string_view kStems[] = {
        "cabr\xf3n", "cabron",     "cag\xf3n", "cojon",   "coj\xf3n", "co\xf1o",   "chingad",
        "follad",    "follar",     "gilipoll", "hijoput", "joder",    "jodid",     "mamon",
        "mam\xf3n",  "maric\xf3n", "maricon",  "mierd",   "pendej",   "polla",     "put\xe1",
        "puta",      "putea",      "puter",    "putiz",   "puto",     "zorr\xf3n",
    };
    static constexpr std::string_view kWords[] = {"culo",  "culos",  "teta",  "tetas",
                                                  "verga", "vergas", "zorra", "zorras"};
    // The word is lowered first, so a capitalised form is left out too.
    const std::string lower = Lowered(word);
    const std::string_view view = lower;
    return std::any_of(std::begin(kStems), std::end(kStems),
                       [view](std::string_view stem) { return view.starts_with(stem); }) ||
           std::find(std::begin(kWords), std::end(kWords), view) != std::end(kWords);
}

}  // namespace

// When the word file cannot be read, the corpus is never read, and the empty list is returned with
// status kMissing.
std::shared_ptr<const CWordList> CWordList::Load(const WordSources& sources) {
    const auto bytes = ReadTextFile(sources.words);
    if (!bytes) {
        auto list = std::make_shared<CWordList>();
        list->status_ = WordListStatus::kMissing;
        return list;
    }
    return FromText(*bytes, ReadFortunes(sources.corpus));
}

std::shared_ptr<const CWordList> CWordList::FromText(std::string_view wordFile,
                                                     const std::vector<std::string>& quotes) {
    auto list = std::make_shared<CWordList>();
    list->ReadWords(wordFile);
    list->CountCorpus(quotes);
    return list;
}

void CWordList::ReadWords(std::string_view file) {
    // A character that Windows-1252 lacks becomes a NUL, which no word may hold.
    const std::string text = IsUtf8Text(file) ? Cp1252FromUtf8(file, '\0') : std::string(file);
    std::vector<std::string_view> words;
    std::string_view rest = text;
    // Skips a leading UTF-8 byte-order mark so that the first word is not rejected.
    if (rest.starts_with("\xef\xbb\xbf")) rest.remove_prefix(3);
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view word = rest.substr(0, end);
        // A last line with no newline still becomes a word.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        while (!word.empty() && (word.back() == ' ' || word.back() == '\t' || word.back() == '\r'))
            word.remove_suffix(1);
        if (IsWord(word) && !IsCrude(word)) words.push_back(word);
    }
    // Sorting and removing duplicates gives the byte order that Find's binary search relies on.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());

    // The letter model learns from the filtered, unique words before they are packed.
    model_.Learn(words);
    std::size_t size = 0;
    for (auto word : words) size += word.size();
    text_.reserve(size);
    entries_.reserve(words.size());
    for (auto word : words) {
        Entry entry;
        entry.letters = model_.MaskOf(word);
        entry.offset = static_cast<std::uint32_t>(text_.size());
        // Words are at most 40 bytes, so the length always fits in 16 bits.
        entry.length = static_cast<std::uint16_t>(word.size());
        text_ += word;
        entries_.push_back(entry);
    }
    status_ = entries_.empty() ? WordListStatus::kEmpty : WordListStatus::kLoaded;
}

void CWordList::CountCorpus(const std::vector<std::string>& quotes) {
    // Entry::count is 16 bits wide, so counts stop at 65535 instead of wrapping.
    constexpr std::uint32_t kMaxCount = std::numeric_limits<std::uint16_t>::max();
    for (const auto& quote : quotes) {
        std::size_t i = 0;
        // Each token is a maximal run of letters. For example, "Hola, mundo." gives the tokens
        // "Hola" and "mundo".
        while (i < quote.size()) {
            if (!IsLetterCp1252(static_cast<unsigned char>(quote[i]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < quote.size() && IsLetterCp1252(static_cast<unsigned char>(quote[end])))
                ++end;
            const std::string_view token(quote.data() + i, end - i);
            auto found = Find(token);
            // An exact match is tried first. "Hola" at the start of a sentence then counts for
            // "hola" when the list has no "Hola".
            if (!found) found = Find(Lowered(token));
            if (found) {
                Entry& entry = entries_[*found];
                if (entry.count < kMaxCount) ++entry.count;
                hasFrequencies_ = true;
            }
            i = end;
        }
    }
}

std::optional<std::size_t> CWordList::Find(std::string_view word) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), word, [this](const Entry& entry, std::string_view w) {
            return std::string_view(text_).substr(entry.offset, entry.length) < w;
        });
    if (it == entries_.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(it - entries_.begin());
    // lower_bound returns the first word not less than the key. In the list "casa", "caso", a
    // search for "cas" lands on "casa", and this check rejects it.
    if (Word(index) != word) return std::nullopt;
    return index;
}

// Capacities are counted rather than sizes, because capacity is what stays allocated.
std::size_t CWordList::HeapBytes() const {
    return sizeof(*this) + text_.capacity() + entries_.capacity() * sizeof(Entry) +
           model_.HeapBytes();
}

}  // namespace zav
