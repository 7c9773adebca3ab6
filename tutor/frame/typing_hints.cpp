#include "tutor/frame/typing_hints.h"

#include "core/course/document.h"
#include "core/fingers/finger_layout.h"
#include "core/guide/keys_intro.h"
#include "core/guide/next_finger.h"
#include "tutor/base/texts.h"
#include "tutor/frame/frame_bars.h"
#include "tutor/frame/status_panes.h"
#include "tutor/keyboard/keyboard_dock.h"
#include "tutor/keyboard/keyboard_widget.h"
#include "tutor/typing/zavtype_view.h"

namespace zav::ui {
namespace {

std::string Translated(const char* source) {
    return Tr(source).toStdString();
}

}  // namespace

CTypingHints::CTypingHints(CZAVTypeView& view, CFrameBars& bars, const CFingerTable& fingers,
                           const CZAVTypeDoc& doc)
    : QObject(&bars), view_(view), bars_(bars), fingers_(fingers), doc_(doc) {
    connect(&view, &CZAVTypeView::exerciseStarted, this, &CTypingHints::OnExerciseStarted);
    connect(&view, &CZAVTypeView::nextCharacter, this, &CTypingHints::OnNextCharacter);
    connect(&view, &CZAVTypeView::turnRecorded, this, &CTypingHints::OnTurnRecorded);
}

const CFingerLayout* CTypingHints::Layout() const {
    const int index = fingers_.CurrentLayout();
    const auto& layouts = fingers_.Layouts();
    return index >= 0 && index < static_cast<int>(layouts.size()) ? &layouts[index] : nullptr;
}

// Arriving at an exercise, not each of its turns: the announcement stands until the first turn
// is done or the learner moves on.
void CTypingHints::OnExerciseStarted(int courseExercise) {
    std::optional<CKeysIntro> intro;
    if (courseExercise >= 0 && Layout())
        intro = KeysIntroAt(doc_.course, courseExercise, *Layout(), Translated);
    announcement_ = intro ? QString::fromStdString(intro->text) : QString();
    bars_.Keyboard()->ShowNewKeys(announcement_, intro ? intro->keys : std::string(),
                                  intro && intro->shift);
}

void CTypingHints::OnTurnRecorded() {
    if (announcement_.isEmpty()) return;
    announcement_.clear();
    bars_.Keyboard()->ShowNewKeys({}, {}, false);
}

void CTypingHints::OnNextCharacter(char next) {
    ShowHint(next);
}

void CTypingHints::ShowHint(char next) {
    // Before a turn's first key the status bar says what to do, or tells the news while the
    // keyboard that shows them is hidden; then it names the finger for each next character.
    QString hint;
    if (view_.Engine().Timed())
        hint = QString::fromStdString(NextFingerText(Layout(), bars_.Keyboard()->Keyboard()->Map(),
                                                     static_cast<unsigned char>(next), Translated));
    else if (bars_.Keyboard()->isHidden())
        hint = announcement_;
    bars_.Panes()->SetHint(hint);
}

}  // namespace zav::ui
