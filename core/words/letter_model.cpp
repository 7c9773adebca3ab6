#include "core/words/letter_model.h"

#include <algorithm>
#include <bit>

namespace zav {
namespace {

// The share of a choice spread evenly over the allowed letters.
constexpr double kSpread = 0.05;

}  // namespace

void CLetterModel::Learn(const std::vector<std::string_view>& words) {
    std::array<bool, 256> used{};
    for (auto word : words) {
        for (char c : word) used[static_cast<unsigned char>(c)] = true;
    }
    alphabet_.clear();
    index_.fill(-1);
    for (int c = 0; c < 256; ++c) {
        if (!used[c]) continue;
        index_[c] = static_cast<std::int8_t>(std::min<int>(alphabet_.size(), kMaxLetters));
        if (static_cast<int>(alphabet_.size()) < kMaxLetters) alphabet_ += static_cast<char>(c);
    }
    const int n = Symbols();
    triples_.assign(static_cast<std::size_t>(n) * n * n, 0);
    pairs_.assign(static_cast<std::size_t>(n) * n, 0);
    const int end = Boundary();
    for (auto word : words) {
        int a = end, b = end;
        for (std::size_t i = 0; i <= word.size(); ++i) {
            const int c = i < word.size() ? index_[static_cast<unsigned char>(word[i])] : end;
            // A letter beyond the alphabet breaks the chain rather than teach a false pair.
            if (i < word.size() && c >= end) break;
            ++triples_[(static_cast<std::size_t>(a) * n + b) * n + c];
            ++pairs_[static_cast<std::size_t>(b) * n + c];
            a = b;
            b = c;
        }
    }
}

LetterMask CLetterModel::MaskOf(std::string_view text) const {
    LetterMask mask = 0;
    for (char c : text) {
        const int bit = index_[static_cast<unsigned char>(c)];
        if (bit >= 0) mask |= LetterMask{1} << bit;
    }
    return mask;
}

int CLetterModel::Next(CWordRandom& random, int a, int b, LetterMask allowed, bool mayEnd) const {
    const int n = Symbols();
    const int end = Boundary();
    auto allowedSymbol = [&](int c) { return c == end ? mayEnd : (allowed >> c & 1) != 0; };
    const int allowedCount = std::popcount(allowed);
    // Back off from the pair to the last letter to no context at all, as far as needed to
    // find an allowed symbol that was ever seen there.
    const std::uint32_t* rows[] = {&triples_[(static_cast<std::size_t>(a) * n + b) * n],
                                   &pairs_[static_cast<std::size_t>(b) * n], nullptr};
    for (const std::uint32_t* row : rows) {
        double total = 0, everything = 0;
        for (int c = 0; c < n; ++c) {
            const double count = row ? row[c] : 1;
            everything += count;
            if (allowedSymbol(c)) total += count;
        }
        if (total == 0) continue;
        // A share of what the model knows after this context is spread over the allowed
        // letters: where it knows them well, they keep their weights; where they are rare
        // after it (a few consonants), they come nearly alike rather than one pair over and
        // over.
        const double spread = row ? everything * kSpread / allowedCount : 0;
        total += spread * allowedCount;
        double pick = random.Unit() * total;
        int last = -1;
        for (int c = 0; c < n; ++c) {
            if (!allowedSymbol(c)) continue;
            const double weight = (row ? row[c] : 1) + (c == end ? 0 : spread);
            if (weight == 0) continue;
            last = c;
            if (pick < weight) return c;
            pick -= weight;
        }
        return last;
    }
    return end;
}

std::string CLetterModel::Attempt(CWordRandom& random, LetterMask allowed, int firstSymbol,
                                  int minLength, int maxLength) const {
    const int end = Boundary();
    // The word may end where the model ends words only from a length drawn at random: with
    // few letters, the model would end nearly every word after two.
    const int shortest = minLength + static_cast<int>(random.Below(static_cast<std::uint32_t>(
                                         std::max(maxLength - minLength, 0) + 1)));
    std::string word;
    int a = end, b = end;
    if (firstSymbol >= 0) {
        word += alphabet_[firstSymbol];
        b = firstSymbol;
    }
    while (static_cast<int>(word.size()) < maxLength) {
        const int c = Next(random, a, b, allowed, static_cast<int>(word.size()) >= shortest);
        if (c == end) break;
        word += alphabet_[c];
        a = b;
        b = c;
    }
    return word;
}

std::string CLetterModel::Generate(CWordRandom& random, LetterMask allowed, unsigned char required,
                                   bool first, int minLength, int maxLength) const {
    const LetterMask known =
        alphabet_.size() >= 64 ? ~LetterMask{0} : (LetterMask{1} << alphabet_.size()) - 1;
    allowed &= known;
    if (allowed == 0) return {};
    const int need = index_[required];
    const bool wanted = required != 0 && need >= 0 && need < static_cast<int>(alphabet_.size()) &&
                        (allowed >> need & 1) != 0;
    if (wanted && first) return Attempt(random, allowed, need, minLength, maxLength);
    std::string word;
    // A few tries find the letter in most cases; then it takes the place of a random letter,
    // which keeps the length and every other letter.
    for (int attempt = 0; attempt < 8; ++attempt) {
        word = Attempt(random, allowed, -1, minLength, maxLength);
        if (!wanted || word.find(static_cast<char>(required)) != std::string::npos) return word;
    }
    if (word.empty()) return std::string(1, static_cast<char>(required));
    word[random.Below(static_cast<std::uint32_t>(word.size()))] = static_cast<char>(required);
    return word;
}

std::size_t CLetterModel::HeapBytes() const {
    return alphabet_.capacity() + triples_.capacity() * sizeof(std::uint32_t) +
           pairs_.capacity() * sizeof(std::uint32_t);
}

}  // namespace zav
