#include "core/train/key_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zav {
namespace {

// The trend of a key's speed looks at its newest turns only, at least this many of them.
constexpr int kTrendTurns = 8;
constexpr int kTrendMinimum = 3;
// Keystrokes of a key in a line before its own figures say otherwise: the weakest keys come in
// most words.
constexpr double kExpectedPerLine = 5;
// A key whose speed gains less than this per line is not getting faster.
constexpr double kNoGain = 0.1;
constexpr int kMostLines = 999;

struct Sums {
    double ms = 0, timed = 0, correct = 0, attempts = 0;
    int seen = 0;  // keystrokes already counted, newest first
    int samples = 0;
    int errors = 0;
    int turns = 0;
    // The trend's points: line number (0 the newest) and the speed of that turn.
    std::vector<std::pair<double, double>> trend;
    std::vector<double> trendWeights;
};

// Keys a minute gained per line: the slope of a least-squares line through the turns' speeds,
// each turn weighted by its timed keystrokes. Line numbers count back in time, hence the sign.
double Gain(const Sums& s) {
    if (static_cast<int>(s.trend.size()) < kTrendMinimum) return 0;
    double w = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < s.trend.size(); ++i) {
        w += s.trendWeights[i];
        x += s.trendWeights[i] * s.trend[i].first;
        y += s.trendWeights[i] * s.trend[i].second;
    }
    x /= w;
    y /= w;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < s.trend.size(); ++i) {
        const double dx = s.trend[i].first - x;
        sxy += s.trendWeights[i] * dx * (s.trend[i].second - y);
        sxx += s.trendWeights[i] * dx * dx;
    }
    return sxx > 0 ? -sxy / sxx : 0;
}

bool IsJudged(char key) {
    return key != ' ';
}

// How far below its target a key is; negative when above it, the more the faster.
double Shortfall(const CKeyFigures& key, const CTrainTargets& targets) {
    if (StateOf(key, targets) == KeyState::kUnpractised) {
        return 2.0 - static_cast<double>(key.samples) / std::max(targets.minSamples, 1);
    }
    const double target = std::max(targets.keysPerMinute, 1);
    const double speed = (target - key.KeysPerMinute()) / target;
    const double accuracy = std::max(0.0, targets.accuracyPercent / 100.0 - key.accuracy) * 10;
    return speed > 0 || accuracy > 0 ? std::max(speed, 0.0) + accuracy : speed;
}

}  // namespace

KeyFigureTable FoldKeyTurns(std::span<const CKeyTurn> newestFirst, const CRecency& recency) {
    std::array<Sums, 256> sums;
    int line = -1;
    std::int64_t lastTime = 0;
    const double halfLife = std::max(recency.halfLife, 1);
    for (const CKeyTurn& row : newestFirst) {
        if (line < 0 || row.time != lastTime) ++line;
        lastTime = row.time;
        Sums& s = sums[row.code];
        const int attempts = std::max(row.correct, 0) + std::max(row.errors, 0);
        if (attempts == 0 || s.seen >= recency.window) continue;
        const double weight = std::exp2(-(s.seen + attempts / 2.0) / halfLife);
        const int timed = std::max(row.timed, 0);
        const double ms = static_cast<double>(std::max<std::int64_t>(row.milliseconds, 0));
        s.ms += weight * ms;
        s.timed += weight * timed;
        s.correct += weight * std::max(row.correct, 0);
        s.attempts += weight * attempts;
        s.seen += attempts;
        s.samples += timed;
        s.errors += std::max(row.errors, 0);
        ++s.turns;
        if (timed > 0 && ms > 0 && static_cast<int>(s.trend.size()) < kTrendTurns) {
            s.trend.emplace_back(line, 60000.0 * timed / ms);
            s.trendWeights.push_back(timed);
        }
    }
    KeyFigureTable keys{};
    for (int c = 0; c < 256; ++c) {
        const Sums& s = sums[c];
        CKeyFigures& key = keys[c];
        if (s.turns == 0) continue;
        key.msPerKey = s.timed > 0 ? s.ms / s.timed : 0;
        key.accuracy = s.attempts > 0 ? s.correct / s.attempts : 1;
        key.samples = s.samples;
        key.attempts = s.seen;
        key.errors = s.errors;
        key.gainPerLine = Gain(s);
        key.perLine = static_cast<double>(s.seen) / s.turns;
    }
    return keys;
}

KeyState StateOf(const CKeyFigures& key, const CTrainTargets& targets) {
    if (key.samples < targets.minSamples || key.msPerKey <= 0) return KeyState::kUnpractised;
    if (key.KeysPerMinute() < targets.keysPerMinute) return KeyState::kBelowTarget;
    if (key.accuracy * 100 < targets.accuracyPercent) return KeyState::kBelowTarget;
    return KeyState::kAtTarget;
}

CUnlockCheck CheckUnlock(const KeyFigureTable& keys, std::string_view unlocked,
                         const CTrainTargets& targets) {
    CUnlockCheck check;
    for (char c : unlocked) {
        if (!IsJudged(c) || check.holding.find(c) != std::string::npos) continue;
        if (StateOf(keys[static_cast<unsigned char>(c)], targets) != KeyState::kAtTarget)
            check.holding += c;
    }
    check.ready = check.holding.empty();
    return check;
}

std::string WeakestKeys(const KeyFigureTable& keys, std::string_view unlocked,
                        const CTrainTargets& targets, std::size_t most) {
    std::vector<std::pair<double, char>> ranked;
    for (char c : unlocked) {
        const bool listed = std::any_of(ranked.begin(), ranked.end(),
                                        [c](const auto& entry) { return entry.second == c; });
        if (IsJudged(c) && !listed)
            ranked.emplace_back(Shortfall(keys[static_cast<unsigned char>(c)], targets), c);
    }
    // Ties keep the order of `unlocked`: the older key first.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string weakest;
    for (const auto& [shortfall, c] : ranked) {
        if (weakest.size() >= most || (!weakest.empty() && shortfall <= 0)) break;
        weakest += c;
    }
    return weakest;
}

std::optional<int> LinesUntilNextKey(const KeyFigureTable& keys, std::string_view unlocked,
                                     const CTrainTargets& targets) {
    const CUnlockCheck check = CheckUnlock(keys, unlocked, targets);
    double lines = 0;
    const double accuracyTarget = targets.accuracyPercent / 100.0;
    for (char c : check.holding) {
        const CKeyFigures& key = keys[static_cast<unsigned char>(c)];
        const double perLine = key.perLine > 0 ? key.perLine : kExpectedPerLine;
        // Keystrokes still to come: the samples missing, and the right keystrokes that bring
        // the weighted accuracy up to the target.
        double keystrokes = std::max(0, targets.minSamples - key.samples);
        if (key.accuracy < accuracyTarget && accuracyTarget < 1) {
            keystrokes = std::max(
                keystrokes, key.attempts * (accuracyTarget - key.accuracy) / (1 - accuracyTarget));
        }
        double needed = keystrokes / perLine;
        const double speedGap = targets.keysPerMinute - key.KeysPerMinute();
        if (key.samples >= targets.minSamples && speedGap > 0) {
            if (key.gainPerLine < kNoGain) return std::nullopt;
            needed = std::max(needed, speedGap / key.gainPerLine);
        }
        lines = std::max(lines, std::ceil(needed));
    }
    if (!check.ready) lines = std::max(lines, 1.0);
    return static_cast<int>(std::min<double>(lines, kMostLines));
}

}  // namespace zav
