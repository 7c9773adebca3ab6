#include "core/base/number_format.h"

#include <charconv>

namespace zav {
namespace {

// The longest text of a double in fixed notation without decimals: a sign and 309 digits, then
// the point. No text of the general notation with as many digits is longer.
constexpr std::size_t kLongestWhole = 311;

std::string Written(double value, std::chars_format notation, int width, int precision) {
    // printf takes a negative precision as none given: six.
    if (precision < 0) precision = 6;
    std::string text(kLongestWhole + static_cast<std::size_t>(precision), '\0');
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, notation, precision).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string FormatFixed(double value, int width, int precision) {
    return Written(value, std::chars_format::fixed, width, precision);
}

std::string FormatGeneral(double value, int precision) {
    return Written(value, std::chars_format::general, 0, precision);
}

}  // namespace zav
