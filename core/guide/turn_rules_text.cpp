#include "core/guide/turn_rules_text.h"

#include <algorithm>

#include "core/course/document.h"
#include "core/guide/guide_strings.h"
#include "core/typing/typing_engine.h"

namespace zav {

std::string GradesText(int okThreshold, const Translate& translate) {
    if (okThreshold <= 0) return Translated(text::kGradesNoRegular, translate);
    if (okThreshold == 1) return Translated(text::kGradesOneRegular, translate);
    return Filled(Translated(text::kGradesRegular, translate), std::to_string(okThreshold));
}

// The rules of the automatic advance: any N turns, or N turns in a row that are OK or perfect.
// No rule looks further back than the turn history; with N = 0 the rules in a row look at the
// turn just finished, and "any turns" moves on after every turn.
std::string AdvanceText(const CZAVTypeDoc& doc, const Translate& translate) {
    if (doc.autoAdvance == 0) return Translated(text::kAdvanceOff, translate);
    const int turns = doc.autoType == AnyTurns
                          ? std::max(doc.autoNum, 1)
                          : std::clamp(doc.autoNum, 1, CTypingEngine::kHistoryLength);
    const char* one = text::kAdvanceEveryTurn;
    const char* many = text::kAdvanceEveryTurn;
    if (doc.autoType == AnyTurns) {
        many = text::kAdvanceAfterTurns;
    } else if (doc.autoType == OkTurns) {
        // With no room for a "Regular" turn, OK turns are the perfect ones.
        const bool regular = doc.okThreshold > 0;
        one = regular ? text::kAdvanceAfterOk : text::kAdvanceAfterPerfect;
        many = regular ? text::kAdvanceAfterOks : text::kAdvanceAfterPerfects;
    } else if (doc.autoType == PerfectTurns) {
        one = text::kAdvanceAfterPerfect;
        many = text::kAdvanceAfterPerfects;
    }
    std::string advance = turns == 1 ? Translated(one, translate)
                                     : Filled(Translated(many, translate), std::to_string(turns));
    if (doc.confirmAdvance) advance = Filled(Translated(text::kAdvanceAsks, translate), advance);
    return advance;
}

}  // namespace zav
