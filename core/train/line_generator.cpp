#include "core/train/line_generator.h"

#include <algorithm>
#include <cmath>

#include "core/words/letters.h"

namespace zav {
namespace {

// Most words hold a weak key: the share of words drawn for one.
constexpr double kWeakShare = 0.85;
// Below this many real words the line takes pseudo-words in proportion, all pseudo at none.
constexpr std::size_t kEnoughWords = 20;
// A weak key held by fewer real words than this gets pseudo-words instead of the same few words
// over and over (k and w in Spanish).
constexpr std::size_t kEnoughWeakWords = 3;
// Words that get a capital, and words that get a mark, once they are unlocked.
constexpr double kCapitalShare = 0.15;
constexpr double kMarkShare = 0.15;
// Draws that may fail to fit the line's end before the line is given as it is.
constexpr int kMisfits = 24;

constexpr unsigned char kOpenQuestion = 0xBF;     // ¿
constexpr unsigned char kOpenExclamation = 0xA1;  // ¡
constexpr std::string_view kMarks = ",.;:?!\xbf\xa1";

bool EndsSentence(unsigned char mark) {
    return mark == '.' || mark == '?' || mark == '!';
}

}  // namespace

std::string CTrainLine::Text() const {
    std::string text;
    for (const auto& word : words) {
        if (!text.empty()) text += ' ';
        text += word.text;
    }
    return text;
}

double WordWeight(std::uint32_t count) {
    if (count == 0) return 0.25;
    return 0.25 + 8 * std::log2(1.0 + count);
}

void CLineGenerator::Pool::Add(std::uint32_t word, double weight) {
    words.push_back(word);
    cumulative.push_back((cumulative.empty() ? 0 : cumulative.back()) + weight);
}

CLineGenerator::CLineGenerator(const CWordList& words, std::string_view unlocked,
                               std::string_view weak, std::uint32_t seed, CLineOptions options)
    : list_(words), options_(options), random_(seed) {
    std::string letters;
    for (unsigned char c : unlocked) {
        unlocked_[c] = true;
        if (IsLetterCp1252(c)) letters += static_cast<char>(c);
    }
    for (char mark : kMarks) {
        if (Unlocked(static_cast<unsigned char>(mark))) marks_ += mark;
    }
    allowed_ = list_.MaskOf(letters);
    for (unsigned char key : weak) {
        const bool listed = std::any_of(weak_.begin(), weak_.end(),
                                        [key](const WeakKey& w) { return w.key == key; });
        if (!Unlocked(key) || key == ' ' || listed) continue;
        WeakKey w;
        w.key = key;
        if (IsLetterCp1252(key)) {
            w.first = LowerCp1252(key) != key;
            w.letter = w.first ? LowerCp1252(key) : key;
            // A capital of a letter that is not unlocked itself has no word to go on.
            if (!Unlocked(w.letter)) continue;
            w.mask = list_.MaskOf(std::string(1, static_cast<char>(w.letter)));
        } else if (kMarks.find(static_cast<char>(key)) == std::string_view::npos) {
            continue;  // a character that no word or mark here carries
        }
        weak_.push_back(std::move(w));
    }
    if (allowed_ == 0) return;
    for (std::uint32_t i = 0; i < list_.Size(); ++i) {
        if ((list_.Letters(i) & ~allowed_) != 0) continue;
        const double weight = WordWeight(list_.Count(i));
        all_.Add(i, weight);
        for (WeakKey& w : weak_) {
            if (w.letter == 0) continue;
            const bool holds = w.first ? list_.Word(i).front() == static_cast<char>(w.letter)
                                       : (list_.Letters(i) & w.mask) != 0;
            if (holds) w.pool.Add(i, weight);
        }
    }
    if (all_.Size() < kEnoughWords)
        pseudoShare_ = 1.0 - static_cast<double>(all_.Size()) / kEnoughWords;
}

CGeneratedWord CLineGenerator::RealOrPseudo(const Pool& pool, unsigned char letter, bool first) {
    const bool enough = pool.Size() >= (letter != 0 ? kEnoughWeakWords : 1);
    if (enough && !random_.Chance(pseudoShare_)) {
        const double pick = random_.Unit() * pool.cumulative.back();
        const auto at = std::upper_bound(pool.cumulative.begin(), pool.cumulative.end(), pick);
        const auto index = static_cast<std::size_t>(at - pool.cumulative.begin());
        return {std::string(list_.Word(pool.words[std::min(index, pool.Size() - 1)])), false};
    }
    CGeneratedWord word{list_.Model().Generate(random_, allowed_, letter, first), true};
    // The model may happen on a real word.
    word.pseudo = !list_.Contains(word.text);
    return word;
}

void CLineGenerator::Capitalize(CGeneratedWord& word, bool always) {
    if (word.text.empty()) return;
    const auto first = static_cast<unsigned char>(word.text.front());
    const unsigned char upper = UpperCp1252(first);
    if (upper == first || !Unlocked(upper)) return;
    if (always || capitalNext_ || random_.Chance(kCapitalShare))
        word.text.front() = static_cast<char>(upper);
}

void CLineGenerator::AddMark(CGeneratedWord& word, unsigned char mark) {
    auto wrap = [&](unsigned char open, unsigned char close) {
        if (Unlocked(open)) word.text.insert(word.text.begin(), static_cast<char>(open));
        if (Unlocked(close)) word.text += static_cast<char>(close);
    };
    if (mark == '?' || mark == kOpenQuestion) {
        wrap(kOpenQuestion, '?');
    } else if (mark == '!' || mark == kOpenExclamation) {
        wrap(kOpenExclamation, '!');
    } else {
        word.text += static_cast<char>(mark);
    }
}

CGeneratedWord CLineGenerator::Draw() {
    const WeakKey* weak = nullptr;
    if (!weak_.empty() && random_.Chance(kWeakShare))
        weak = &weak_[random_.Below(static_cast<std::uint32_t>(weak_.size()))];
    const bool holdsWeak = weak != nullptr && weak->letter != 0;
    auto draw = [&] {
        return holdsWeak ? RealOrPseudo(weak->pool, weak->letter, weak->first)
                         : RealOrPseudo(all_, 0, false);
    };
    CGeneratedWord word = draw();
    // The same word twice in a row reads like a stutter: one more draw.
    if (word.text == previous_ && !word.text.empty()) word = draw();
    if (word.text.empty()) return word;
    previous_ = word.text;
    Capitalize(word, weak != nullptr && weak->first);
    unsigned char mark = 0;
    if (weak != nullptr && weak->letter == 0) {
        mark = weak->key;
    } else if (!marks_.empty() && random_.Chance(kMarkShare)) {
        mark = static_cast<unsigned char>(marks_[random_.Below(marks_.size())]);
    }
    if (mark != 0) AddMark(word, mark);
    capitalNext_ = mark != 0 && EndsSentence(static_cast<unsigned char>(word.text.back()));
    return word;
}

CTrainLine CLineGenerator::Next() {
    CTrainLine line;
    int length = 0;
    int misfits = 0;
    while (length < options_.minLength && misfits < kMisfits) {
        const bool sentenceStart = capitalNext_;
        CGeneratedWord word = Draw();
        const int needed = static_cast<int>(word.text.size()) + (line.words.empty() ? 0 : 1);
        if (word.text.empty() || length + needed > options_.maxLength) {
            capitalNext_ = sentenceStart;
            ++misfits;
            continue;
        }
        length += needed;
        line.words.push_back(std::move(word));
    }
    return line;
}

}  // namespace zav
