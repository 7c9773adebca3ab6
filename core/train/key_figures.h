#pragma once
// Each key's recent speed and accuracy, folded from the journal's rows of one key in one turn,
// the newest weighing most; and the rules that adaptive practice takes from them: which keys hold
// the next one back, which are the weakest, and about how many lines the next key is away.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zav {

// One key in one finished turn.
struct CKeyTurn {
    std::int64_t time = 0;   // when the turn ended, seconds since the epoch; one time per turn
    unsigned char code = 0;  // the expected character, Windows-1252
    int correct = 0;         // typed right
    int errors = 0;          // positions where it was expected and missed (one per position)
    int timed = 0;           // correct keystrokes with an interval before them
    std::int64_t milliseconds = 0;  // the summed intervals of the timed keystrokes
};

// A key's recent figures.
struct CKeyFigures {
    double msPerKey = 0;     // weighted mean interval; 0 without a timed keystroke
    double accuracy = 1;     // weighted correct / (correct + errors); 1 when never typed
    int samples = 0;         // timed keystrokes that count
    int attempts = 0;        // correct keystrokes and errors that count
    int errors = 0;          // errors among them
    double gainPerLine = 0;  // keys a minute gained per line lately; 0 when unknown
    double perLine = 0;      // keystrokes in a line that holds the key, lately

    double KeysPerMinute() const { return msPerKey > 0 ? 60000.0 / msPerKey : 0; }
};
using KeyFigureTable = std::array<CKeyFigures, 256>;

// How recent data weighs more: the keystrokes of a key count with a weight that halves every
// `halfLife` keystrokes back from its newest one, and those more than `window` back not at all.
struct CRecency {
    int halfLife = 40;
    int window = 160;
};

// Folds rows, newest first, into every key's figures.
KeyFigureTable FoldKeyTurns(std::span<const CKeyTurn> newestFirst, const CRecency& recency = {});

// The learner's goal for every key.
struct CTrainTargets {
    int keysPerMinute = 175;  // 35 words a minute of five characters
    int accuracyPercent = 97;
    int minSamples = 20;  // timed keystrokes before a key is judged

    bool operator==(const CTrainTargets&) const = default;
};

enum class KeyState {
    kUnpractised,  // fewer timed keystrokes than the targets ask for
    kBelowTarget,  // too slow, or missed too often
    kAtTarget,
};
KeyState StateOf(const CKeyFigures& key, const CTrainTargets& targets);

// Whether the next step may come: every unlocked key but the space at its target. `holding`
// names the keys that hold it back, in the order of `unlocked`.
struct CUnlockCheck {
    bool ready = false;
    std::string holding;
};
CUnlockCheck CheckUnlock(const KeyFigureTable& keys, std::string_view unlocked,
                         const CTrainTargets& targets);

// The one to `most` weakest unlocked keys, weakest first: unpractised keys, then the keys
// furthest below their target (a tenth of the accuracy target's points weighs as much as a
// tenth of its speed), or, when every key is at its target, the slowest one.
std::string WeakestKeys(const KeyFigureTable& keys, std::string_view unlocked,
                        const CTrainTargets& targets, std::size_t most = 3);

// About how many more lines until the next step: 0 when it may come now; nothing when a key
// below its speed target is not getting faster. Keys short of samples or accuracy are counted
// at their recent keystrokes per line, every keystroke right.
std::optional<int> LinesUntilNextKey(const KeyFigureTable& keys, std::string_view unlocked,
                                     const CTrainTargets& targets);

}  // namespace zav
