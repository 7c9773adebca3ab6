/*
 * Produces the line the learner types next. The exercise kind selects either the course exercise,
 * the in-order text, or a drill that BuildDrill makes from a chosen letter set.
 */
#include "core/course/exercise_text.h"

#include <utility>

#include "core/base/random.h"
#include "core/base/strings.h"
#include "core/course/document.h"
#include "core/fingers/finger_layout.h"

namespace zav {

std::string BuildDrill(std::string letters, bool includeExtraLetters, CRandom& random,
                       const CFingerTable* fingers) {
    if (letters.empty()) letters = text::kDrillFallback;
    if (includeExtraLetters && fingers != nullptr) letters = fingers->AddExtraLetters(letters);

    const auto n = static_cast<int>(letters.size());
    std::string drill;
    drill.reserve(kDrillLength + letters.size());
    // Shuffled copies of the letters are joined with blanks until the drill reaches kDrillLength,
    // and then the drill is cut to that length. For example, "abc" with a length of 10 gives
    // something like "bca cab ac".
    while (drill.size() < static_cast<std::size_t>(kDrillLength)) {
        // Each pass shuffles the order the previous one left.
        for (int i = 0; i < n; ++i) {
            const int a = random.Draw() % n;
            const int b = random.Draw() % n;
            std::swap(letters[a], letters[b]);
        }
        if (!drill.empty()) drill += ' ';
        drill += letters;
    }
    drill.resize(kDrillLength);
    return drill;
}

std::string ExerciseText(const CZAVTypeDoc& doc, CRandom& random, const CFingerTable* fingers) {
    const bool extra = doc.includeExtraLetters;
    switch (doc.kind) {
        case CourseExercise:
            return doc.course.ExerciseLine(doc.exercise);
        case LettersInOrder:
            return doc.inOrderText;
        case ProblemLetters:
            // Slow letters, when set, take the place of the letters chosen by error ratio.
            if (!doc.slowLetters.empty())
                return BuildDrill(doc.slowLetters, extra, random, fingers);
            return BuildDrill(doc.LettersInRange(doc.badLimit, kDrillProblemHigh), extra, random,
                              fingers);
        case RandomLetters:
            return BuildDrill(doc.anyOrderLetters, extra, random, fingers);
        default:
            // Training and any other kind get a drill of the fallback letters.
            return BuildDrill({}, extra, random, fingers);
    }
}

}  // namespace zav
