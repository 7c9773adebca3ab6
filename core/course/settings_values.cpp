/*
 * Converts between the document's settings and the dialog's values, and checks the typed numeric
 * fields. SettingsFromDocument and ApplySettings copy the same six fields in opposite directions.
 * The stored ratios pass through PerMilleFromLimit and LimitFromPerMille on the way.
 * CheckSettingsFields runs CheckField on each field in order and stops at the first refusal, so
 * `values` changes only when all three fields pass.
 */
#include "core/course/settings_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/base/number_text.h"
#include "core/base/strings.h"

namespace zav {
namespace {

std::string RangeMessage(int high) {
    char buffer[128];
    // The range message is formatted with 0 and `high` as its two numbers, and snprintf cuts it to
    // fit the 128-byte buffer.
    std::snprintf(buffer, sizeof buffer, text::kEnterIntegerRange, 0, high);
    return buffer;
}

// One numeric field: a number in 0..high, or the message that refuses it.
bool CheckField(const std::string& typed, int high, int& out, std::string& message) {
    const std::optional<int> value = ParseWholeNumber(typed);
    if (!value) {
        message = text::kEnterInteger;
        return false;
    }
    // A number that parses but lies outside 0..high gets the range message instead; for example,
    // 1200 typed in a per-mille field fails against 1000.
    if (*value < 0 || *value > high) {
        message = RangeMessage(high);
        return false;
    }
    out = *value;
    return true;
}

}  // namespace

int PerMilleFromLimit(float limit) {
    // Rounding rather than truncating matters here: 0.01f times 1000 is about 9.9999998, which
    // rounds back to 10.
    const double perMille = std::round(static_cast<double>(limit) * 1000.0);
    // A ratio read from a damaged file may be anything; keep the field's number in int range.
    if (std::isnan(perMille)) return 0;
    // The clamp comes before the cast because converting a double outside int's range to int is
    // undefined.
    return static_cast<int>(std::clamp(perMille, -1.0e9, 1.0e9));
}

float LimitFromPerMille(int perMille) {
    // The product is computed in double and then narrowed to float.
    return static_cast<float>(perMille * 0.001);
}

SettingsValues SettingsFromDocument(const CZAVTypeDoc& doc) {
    SettingsValues values;
    values.fontName = doc.fontName;
    values.fontSize = doc.fontSize;
    values.layoutIndex = doc.keyboardLayout;
    values.badPerMille = PerMilleFromLimit(doc.badLimit);
    values.goodPerMille = PerMilleFromLimit(doc.goodLimit);
    values.maxRegularErrors = doc.okThreshold;
    return values;
}

void ApplySettings(const SettingsValues& values, CZAVTypeDoc& doc) {
    doc.fontName = values.fontName;
    doc.badLimit = LimitFromPerMille(values.badPerMille);
    doc.goodLimit = LimitFromPerMille(values.goodPerMille);
    doc.okThreshold = values.maxRegularErrors;
    doc.fontSize = values.fontSize;
    doc.keyboardLayout = values.layoutIndex;
}

SettingsCheck CheckSettingsFields(const std::string& badText, const std::string& goodText,
                                  const std::string& regularText, SettingsValues& values) {
    SettingsCheck check;
    int bad = 0, good = 0, regular = 0;
    // Only the failing CheckField writes check.message. Numbers from fields that passed are
    // dropped, since `values` is written only in the final branch.
    if (!CheckField(badText, kPerMilleMax, bad, check.message)) {
        check.failed = SettingsField::Bad;
    } else if (!CheckField(goodText, kPerMilleMax, good, check.message)) {
        check.failed = SettingsField::Good;
    } else if (!CheckField(regularText, kRegularMax, regular, check.message)) {
        check.failed = SettingsField::Regular;
    } else {
        values.badPerMille = bad;
        values.goodPerMille = good;
        values.maxRegularErrors = regular;
    }
    return check;
}

int FontPixelHeight(int fontSize, int dotsPerInch) {
    // The long long product keeps a large size times dpi from overflowing int.
    const long long product = static_cast<long long>(fontSize) * dotsPerInch;
    // Rounded to nearest, halves away from zero, as the platform's multiply-divide did.
    const long long half = product >= 0 ? 360 : -360;
    // Adding half of 720 before the truncating division rounds to nearest: 120 × 96 = 11520, plus
    // 360 is 11880, and 11880 / 720 gives 16.
    return static_cast<int>((product + half) / 720);
}

}  // namespace zav
