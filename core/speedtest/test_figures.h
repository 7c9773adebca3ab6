#pragma once
// The figures of a timed typing test, computed from its keystrokes alone, so that any stream of
// keys with its time stamps (a real test or a made-up one) gives the same figures:
//
// - keystrokes a minute ("pulsaciones por minuto", as typing schools in Spain count): the key
//   presses of the characters typed correctly (KeyPresses: a capital 2, "á" 2, "Á" 3), a minute;
// - words a minute: characters typed correctly, spaces included, ÷ 5 a word, a minute;
// - net words a minute: words a minute less errors a minute, never below 0;
// - accuracy: characters typed correctly ÷ all characters typed, in per cent;
// - consistency: 100 × (1 − the coefficient of variation of the characters typed correctly in
//   each full 5-second span of the test), brought into 0..100.
//
// An error is a position of the text where a wrong key was pressed, counted once however many
// wrong keys followed: the typist has to type the right key before going on, so every error is
// corrected, and each costs one word a minute of net speed (the penalty of typing tests for an
// error left in the text).
#include <cstdint>
#include <span>

#include "core/keyboard/keyboard_map.h"

namespace zav {

inline constexpr int kCharactersPerWord = 5;
inline constexpr std::int64_t kConsistencySpanMs = 5000;
// A figure that the test is too short to give.
inline constexpr double kNoFigure = -1.0;

// One typed character of a test.
struct Keystroke {
    unsigned char expected = 0;  // the passage's character at the position (Windows-1252)
    unsigned char typed = 0;     // the character typed
    bool correct = false;        // typed == expected; a correct key moves on to the next
    std::int64_t ms = 0;         // milliseconds since the test's first key
};

struct TestFigures {
    int keystrokes = 0;  // key presses of the characters typed correctly
    int characters = 0;  // characters typed correctly, spaces included
    int typed = 0;       // characters typed, correct or not
    int errors = 0;      // positions where a wrong key was pressed, each once
    std::int64_t durationMs = 0;

    double keystrokesPerMinute = 0;  // pulsaciones/min
    double wordsPerMinute = 0;       // palabras/min at 5 characters a word
    double netWordsPerMinute = 0;    // palabras/min
    double accuracy = 0;             // per cent; 0 when nothing was typed
    double consistency = kNoFigure;  // per cent; kNoFigure under two full 5-second spans
};

// Errors of a stream: a wrong key counts unless the key before it was wrong too (a wrong key
// does not move on, so a run of wrong keys stands at one position).
int CountErrors(std::span<const Keystroke> keys);

// 100 × (1 − standard deviation ÷ mean) of the correct characters in each full 5-second span
// from the first key to `durationMs`, brought into 0..100; 0 when no span has a correct
// character; kNoFigure with fewer than two full spans. The part after the last full span is
// left out: a few seconds' tail would weigh as much as a full span.
double Consistency(std::span<const Keystroke> keys, std::int64_t durationMs);

// Every figure of a test that lasted `durationMs` (from its first key to its end). Speeds are 0
// for a duration of 0 or less. `map` is the learner's keyboard; without one the keystrokes are
// counted on the Spanish keyboard.
TestFigures ComputeFigures(std::span<const Keystroke> keys, std::int64_t durationMs,
                           const CKeyboardMap* map = nullptr);

}  // namespace zav
