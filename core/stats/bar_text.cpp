/*
 * Turns a turn record into the exercise bar's field texts and maps error counts onto coloured
 * discs. FormatTurnFigures works out the per-minute figures from the record's duration in
 * hundredths of a second. TurnResultDisc turns TurnGrade's grade into a disc, and ErrorLevelDisc
 * and TurnDiscs build on it.
 */
#include "core/stats/bar_text.h"

#include "core/base/number_format.h"
#include "core/stats/measures.h"

namespace zav {

TurnFigureTexts FormatTurnFigures(const CTurnRecord& record, int turnNumber, int keyPresses) {
    TurnFigureTexts t;
    t.duration = FormatFixed(record.duration * 0.01, 4, 3);
    t.letters = std::to_string(record.letters);
    t.words = std::to_string(record.words);
    t.errors = std::to_string(record.errors);
    t.errorPercent = std::to_string(ErrorPercent(record)) + '%';
    t.lettersPerMinute = FormatFixed(LettersPerMinute(record), 4, 0);
    t.wordsPerMinute = FormatFixed(WordsPerMinute(record), 3, 0);
    // A minute holds 6000 hundredths, so 120 presses over a duration of 3000 give 240. A zero
    // duration shows 0 and avoids dividing by zero.
    t.keystrokesPerMinute =
        FormatFixed(record.duration > 0 ? keyPresses * 6000.0 / record.duration : 0.0, 4, 0);
    t.errorLetters = record.errorLetters;
    t.turnNumber = std::to_string(turnNumber);
    return t;
}

Disc TurnResultDisc(int result, int okThreshold) {
    switch (TurnGrade(result, okThreshold)) {
        case Grade::Bien:
            return Disc::Green;
        case Grade::Regular:
            return Disc::Yellow;
        case Grade::Mal:
            return Disc::Red;
        // Grade::None, and any value outside the switch, falls through to the blank disc.
        case Grade::None:
            break;
    }
    return Disc::Blank;
}

Disc ErrorLevelDisc(int errors, int okThreshold) {
    // A negative count skips the grading and always shows green.
    return errors < 0 ? Disc::Green : TurnResultDisc(errors, okThreshold);
}

std::array<Disc, 4> TurnDiscs(const std::array<int, 10>& history, int okThreshold) {
    // Index 0 is the newest result, so only the first four of the ten entries are read.
    std::array<Disc, 4> discs{};
    for (std::size_t i = 0; i < discs.size(); ++i)
        discs[i] = TurnResultDisc(history[i], okThreshold);
    return discs;
}

}  // namespace zav
