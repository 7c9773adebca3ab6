/*
 * Computes a test's figures from its keystrokes alone. ComputeFigures counts the typed keys, the
 * correct ones and their key presses in a single pass. It gets the errors from CountErrors and the
 * consistency from Consistency, then divides the counts by the duration in minutes.
 */
#include "core/speedtest/test_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/speedtest/key_presses.h"

namespace zav {

int CountErrors(std::span<const Keystroke> keys) {
    int errors = 0;
    bool pending = false;
    for (const Keystroke& key : keys) {
        // Only the first wrong key of a run counts, so wrong, wrong, right, wrong gives 2 errors.
        if (!key.correct && !pending) ++errors;
        pending = !key.correct;
    }
    return errors;
}

double Consistency(std::span<const Keystroke> keys, std::int64_t durationMs) {
    // Only full spans count: 12.3 seconds gives 2 spans, and keys from 10000 ms on are left out.
    const std::int64_t spans = std::max<std::int64_t>(durationMs, 0) / kConsistencySpanMs;
    if (spans < 2) return kNoFigure;
    std::vector<int> perSpan(static_cast<std::size_t>(spans), 0);
    for (const Keystroke& key : keys) {
        if (!key.correct || key.ms < 0) continue;
        const std::int64_t span = key.ms / kConsistencySpanMs;
        if (span < spans) ++perSpan[static_cast<std::size_t>(span)];
    }
    double sum = 0;
    for (int n : perSpan) sum += n;
    const double mean = sum / static_cast<double>(spans);
    if (mean <= 0) return 0;
    double squares = 0;
    for (int n : perSpan) squares += (n - mean) * (n - mean);
    const double deviation = std::sqrt(squares / static_cast<double>(spans));
    // Spans with 10 and 14 correct characters have a mean of 12 and a deviation of 2, which gives
    // 100 × (1 − 1/6) ≈ 83.3.
    return std::clamp(100.0 * (1.0 - deviation / mean), 0.0, 100.0);
}

TestFigures ComputeFigures(std::span<const Keystroke> keys, std::int64_t durationMs,
                           const CKeyboardMap* map) {
    TestFigures f;
    f.durationMs = std::max<std::int64_t>(durationMs, 0);
    for (const Keystroke& key : keys) {
        ++f.typed;
        if (!key.correct) continue;
        ++f.characters;
        // Key presses are counted from the expected character, and only for correct keys.
        f.keystrokes += KeyPresses(key.expected, map);
    }
    f.errors = CountErrors(keys);
    if (f.typed > 0) f.accuracy = 100.0 * f.characters / f.typed;
    f.consistency = Consistency(keys, f.durationMs);
    if (f.durationMs > 0) {
        const double minutes = static_cast<double>(f.durationMs) / 60000.0;
        f.keystrokesPerMinute = f.keystrokes / minutes;
        f.wordsPerMinute = f.characters / static_cast<double>(kCharactersPerWord) / minutes;
        // 200 correct characters in one minute is 40 words a minute; with 3 errors the net speed
        // is 37.
        f.netWordsPerMinute = std::max(0.0, f.wordsPerMinute - f.errors / minutes);
    }
    return f;
}

}  // namespace zav
