#pragma once
// What a key press types into a typing box.
#include <QKeyEvent>
#include <QString>

namespace zav::ui {

// The key's text, or none: Control and Alt combinations type nothing, whatever text the platform
// attaches to them; Control and Alt together are AltGr on some keyboards and type what it gives.
inline QString TypedText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool control = mods & (Qt::ControlModifier | Qt::MetaModifier);
    const bool alt = mods & Qt::AltModifier;
    return control != alt ? QString() : event.text();
}

}  // namespace zav::ui
