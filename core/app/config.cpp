/*
 * Reads the settings record from the text of "config.txt". Read resets every field to its default,
 * loads the file and hands its text to Apply. Apply cuts each line at its first colon with Split,
 * then picks the field by key: the colour keys go through a table of member pointers and are
 * parsed as hexadecimal, and the other keys are matched by name. A value that does not parse, or a
 * word that is not recognised, leaves its field as it was.
 */
#include "core/app/config.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "core/base/textfile.h"

namespace zav {
namespace {

// A line split as "%[^:]:%[^\n#]" splits it: both parts must be non-empty.
struct Setting {
    std::string_view key;
    std::string_view value;
};

std::optional<Setting> Split(std::string_view line) {
    // The line is a C string to the scanner: it ends at the first NUL byte.
    line = line.substr(0, line.find('\0'));
    const auto colon = line.find(':');
    // A leading colon would give an empty key, so such lines are skipped like lines without a
    // colon.
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    std::string_view value = line.substr(colon + 1);
    // The value ends at the first newline or '#', and its blanks are kept: "col_ex: 00ff00 #
    // green" gives " 00ff00 ". The key is not trimmed, so "col_ex :" yields the key "col_ex " and
    // matches nothing.
    value = value.substr(0, value.find_first_of("\n#"));
    // "font_size:#" leaves an empty value, and the whole line is ignored.
    if (value.empty()) return std::nullopt;
    return Setting{line.substr(0, colon), value};
}

// Decimal as "%d" reads it: leading blanks skipped, an optional sign, at least one digit.
std::optional<int> ParseInt(std::string_view value) {
    // strtol needs a NUL-terminated string, which a string_view does not promise, so the value is
    // copied first.
    const std::string text(value);
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // When end has not moved, no digit was read. Trailing text is ignored, so "12px" reads as 12.
    if (end == text.c_str()) return std::nullopt;
    // strtol saturates at the range of long, and the clamp then brings the number into int:
    // "99999999999" becomes INT_MAX where long is 64-bit.
    return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

// Hexadecimal as "%x" reads it: leading blanks skipped, an optional 0x prefix.
std::optional<std::uint32_t> ParseHex(std::string_view value) {
    const std::string text(value);
    char* end = nullptr;
    // In base 16, strtoull accepts an optional "0x" prefix itself.
    const unsigned long long number = std::strtoull(text.c_str(), &end, 16);
    if (end == text.c_str()) return std::nullopt;
    // Only the low 32 bits are kept: "1ff0000ff" becomes 0xff0000ff.
    return static_cast<std::uint32_t>(number);
}

bool StartsWith(std::string_view value, std::string_view prefix) {
    // substr clamps to the value's length, so a value shorter than the prefix just compares
    // unequal.
    return value.substr(0, prefix.size()) == prefix;
}

void SetColour(std::uint32_t& field, std::string_view value) {
    if (auto number = ParseHex(value)) field = *number;
}

// "no…" switches off; anything else leaves the field as it was.
template <typename T>
void SetNo(T& field, std::string_view value) {
    // "no", "none" and "nope" all switch off. Because nothing sets the field back to 1, a settings
    // file can only turn these options off.
    if (StartsWith(value, "no")) field = 0;
}

struct ColourKey {
    std::string_view key;
    // A pointer to member lets the single loop in Apply set any of the twelve colour fields.
    std::uint32_t CConfig::*field;
};

constexpr ColourKey kColourKeys[] = {
    {"col_bgnd", &CConfig::col_bgnd},
    {"col_top_tl", &CConfig::col_top_tl},
    {"col_top_br", &CConfig::col_top_br},
    {"col_status", &CConfig::col_status},
    {"col_srce", &CConfig::col_srce},
    {"col_box", &CConfig::col_box},
    {"col_bottom_tl", &CConfig::col_bottom_tl},
    {"col_bottom_br", &CConfig::col_bottom_br},
    {"col_ex", &CConfig::col_ex},
    {"col_caret", &CConfig::col_caret},
    {"col_blobs", &CConfig::col_blobs},
    {"col_err", &CConfig::col_err},
};

}  // namespace

bool CConfig::Read(const std::filesystem::path& folder) {
    *this = CConfig{};
    const auto text = ReadTextFile(folder / "config.txt");
    if (!text) return false;
    Apply(*text);
    return true;
}

void CConfig::Apply(std::string_view text) {
    CLineReader reader(text);
    // Every line counts, the last one also without a line break.
    while (auto line = reader.Next()) {
        const auto setting = Split(line->text);
        // Keys shorter than two characters are skipped.
        if (!setting || setting->key.size() < 2) continue;
        const std::string_view key = setting->key;
        const std::string_view value = setting->value;

        bool matched = false;
        // Keys in the table are distinct, so at most one entry matches.
        for (const auto& colour : kColourKeys) {
            if (key == colour.key) {
                SetColour(this->*colour.field, value);
                matched = true;
            }
        }
        if (matched) continue;

        if (key == "font_name") {
            // The value is stored as is, blanks included: "font_name: Arial" stores " Arial".
            font_name = value;
        } else if (key == "affiliation") {
            affiliation = value;
        } else if (key == "font_size") {
            // A negative size falls back to 120, not to the default of 140.
            if (auto number = ParseInt(value)) font_size = *number < 0 ? 120 : *number;
        } else if (key == "auto_num") {
            // The number is kept within 0 to 5: "9" becomes 5.
            if (auto number = ParseInt(value)) auto_num = std::clamp(*number, 0, 5);
        } else if (key == "ok_thresh") {
            if (auto number = ParseInt(value)) ok_thresh = *number;
        } else if (key == "auto_type") {
            // Matching is by prefix, so "perfectly" selects PerfectTurns. Any other word keeps the
            // default of 2.
            if (StartsWith(value, "any")) {
                auto_type = AnyTurns;
            } else if (StartsWith(value, "ok")) {
                auto_type = OkTurns;
            } else if (StartsWith(value, "perfect")) {
                auto_type = PerfectTurns;
            }
        } else if (key == "audio") {
            // Only Off and Disabled can be set here; "on" or any other word keeps the default On.
            if (StartsWith(value, "off")) {
                audio = AudioMode::Off;
            } else if (StartsWith(value, "disable")) {
                audio = AudioMode::Disabled;
            }
        } else if (key == "auto_advance") {
            SetNo(auto_advance, value);
        } else if (key == "auto_check") {
            SetNo(auto_check, value);
        } else if (key == "cursor_flash") {
            SetNo(cursor_flash, value);
        } else if (key == "cursor_shape") {
            // Split never returns an empty value, so front() always has a character. Only a value
            // whose first character is '|' clears the field, so " |" does not.
            if (value.front() == '|') cursor_shape = false;
        }
    }
}

}  // namespace zav
