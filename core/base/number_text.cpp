/*
 * Reads numbers out of dialog fields. ReadNumber does the shared work: it skips blanks, takes an
 * optional sign and then digits, and saturates the result to the int range. ParseWholeNumber then
 * allows only blanks after the number, while ScanLeadingNumber ignores whatever follows.
 * StepNumber builds on ScanLeadingNumber to move a field's value within low..high.
 */
#include "core/base/number_text.h"

#include <algorithm>
#include <climits>

namespace zav {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads an optional sign and digits from `pos`; leaves `pos` after them.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t first = pos;
    long long value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        // Accumulation stops once the value passes INT_MAX, so the long long cannot overflow
        // however many digits follow; "-99999999999" stays beyond the range and ends as INT_MIN.
        if (value <= INT_MAX) value = value * 10 + (text[pos] - '0');
    }
    // A lone sign or no digits gives nullopt, but `pos` stays past the sign.
    if (pos == first) return std::nullopt;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
    std::size_t pos = 0;
    const std::optional<int> value = ReadNumber(text, pos);
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos != text.size()) return std::nullopt;
    return value;
}

std::optional<int> ScanLeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    return ReadNumber(text, pos);
}

int StepNumber(std::string_view text, int step, int low, int high, bool wrap) {
    // An empty range always answers its low end.
    if (high < low) return low;
    // The value is held in long long so that adding `step` cannot overflow. With 1..10 and wrap
    // on, 10+1 gives 1, but 9+10 gives 10: a step only wraps from the very end.
    const long long current = std::clamp(ScanLeadingNumber(text).value_or(low), low, high);
    const long long next = current + step;
    if (next > high) return wrap && current == high ? low : high;
    if (next < low) return wrap && current == low ? high : low;
    return static_cast<int>(next);
}

int AcceleratedStep(int heldMs) {
    if (heldMs >= 5000) return 100;
    if (heldMs >= 2000) return 10;
    return 1;
}

}  // namespace zav
