/*
 * Turns a learner's per-character figures into the keyboard's training view in one pass. Each
 * unlocked character is looked up on the widget's key map. Its key keeps the lowest goal progress
 * among its characters, or -1 if any of them is still new. The colours, the joined tooltips and a
 * three-step legend then go to the widget. Keys that no unlocked character reaches are left with a
 * default colour and an empty tooltip.
 */
#include "tutor/keyboard/training_keys.h"

#include <QStringList>
#include <cmath>
#include <vector>

#include "core/train/trainer.h"
#include "shared/qt_text.h"
#include "tutor/base/texts.h"
#include "tutor/keyboard/key_heat.h"

namespace zav::ui {
namespace {

QString Character(unsigned char c) {
    return FromCp1252(std::string(1, static_cast<char>(c)));
}

// One character's line in its key's tooltip.
QString Tip(unsigned char c, const CKeyFigures& figures, const CTrainTargets& targets) {
    // An unpractised character's line reports its samples so far against targets.minSamples
    // instead of its speed and accuracy.
    if (StateOf(figures, targets) == KeyState::kUnpractised)
        return Tr(text::kTrainingNewKeyTip)
            .arg(Character(c))
            .arg(figures.samples)
            .arg(targets.minSamples);
    return Tr(text::kTrainingKeyTip)
        .arg(Character(c))
        .arg(std::lround(figures.KeysPerMinute()))
        .arg(std::lround(figures.accuracy * 100));
}

}  // namespace

QColor NewKeyColor() {
    return QColor(0xb8, 0x8c, 0xe4);
}

void ShowTrainingKeys(CKeyboardWidget& keyboard, const CTrainingKeys& keys) {
    const CKeyboardMap* map = keyboard.Map();
    if (!map) return;
    const std::size_t count = map->Keys().size();
    // Per key: the least progress of its unlocked characters; -1 for one still new.
    std::vector<double> progress(count, 2.0);
    // A character's value replaces the 2.0 start only if it is lower. Keys no character reaches
    // keep 2.0, and the second loop treats anything above 1.5 as not unlocked.
    std::vector<QStringList> tips(count);
    for (const char c : keys.unlocked) {
        const auto code = static_cast<unsigned char>(c);
        const int key = map->KeyOfCharacter(code);
        // Characters the map places on no key, or on an index outside its key list, are skipped,
        // so they neither colour nor tip any key.
        if (key < 0 || key >= static_cast<int>(count)) continue;
        const CKeyFigures& figures = keys.figures[code];
        const bool fresh = StateOf(figures, keys.targets) == KeyState::kUnpractised;
        // A new character counts as -1, so it turns its whole key violet even when the key's other
        // characters are near the goal: values 0.8 and -1 leave -1.
        progress[key] = std::min(progress[key], fresh ? -1.0 : GoalProgress(figures, keys.targets));
        tips[key] << Tip(code, figures, keys.targets);
    }
    std::vector<QColor> fills(count);
    std::vector<QString> tooltips(count);
    for (std::size_t key = 0; key < count; ++key) {
        if (progress[key] > 1.5) continue;  // not unlocked: plain
        // Heat is 1 minus progress, so progress 0.25 gives HeatColor(0.75). This matches the
        // legend, which runs from HeatColor(1) at 0 to HeatColor(0) at the goal.
        fills[key] = progress[key] < 0 ? NewKeyColor() : CKeyHeatMap::HeatColor(1 - progress[key]);
        tooltips[key] = tips[key].join(QLatin1Char('\n'));
    }
    keyboard.SetKeyFills(std::move(fills));
    keyboard.SetToolTips(std::move(tooltips));
    const QString goal = QStringLiteral("%1 lpm").arg(keys.targets.keysPerMinute);
    keyboard.SetLegend(
        {{CKeyHeatMap::HeatColor(1), CKeyHeatMap::HeatColor(0.5), CKeyHeatMap::HeatColor(0)},
         QStringLiteral("0"),
         goal,
         Tr(text::kTrainingLegend)
             .arg(keys.targets.keysPerMinute)
             .arg(keys.targets.accuracyPercent),
         {}});
}

}  // namespace zav::ui
