#pragma once
// The keyboard's training view: each unlocked key coloured by how far it has come toward the
// learner's goal, from red through yellow to green at the goal; a key still short of keystrokes
// in violet, as new; keys not unlocked yet stay plain. Hovering a key shows its figures.
#include <QColor>
#include <string>

#include "core/train/key_figures.h"

namespace zav::ui {

class CKeyboardWidget;

struct CTrainingKeys {
    KeyFigureTable figures{};
    std::string unlocked;  // Windows-1252, without the space
    CTrainTargets targets;
};

// The colour of a key new to the learner.
QColor NewKeyColor();

// Colours the keys of `keyboard`'s map for `keys`, with their tooltips and the legend.
void ShowTrainingKeys(CKeyboardWidget& keyboard, const CTrainingKeys& keys);

}  // namespace zav::ui
