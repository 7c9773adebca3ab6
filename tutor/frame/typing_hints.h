#pragma once
// What the tutor tells a learner while they type: the keys a section brings in, announced above
// the keyboard and ringed on it as the learner arrives at the section's first exercise, until
// its first turn is done; and, while a turn is typed, the finger for the next key in words in
// the status bar.
#include <QObject>

namespace zav {
class CFingerTable;
class CZAVTypeDoc;
struct CFingerLayout;
}  // namespace zav

namespace zav::ui {

class CFrameBars;
class CZAVTypeView;

class CTypingHints : public QObject {
    Q_OBJECT

  public:
    // Listens to `view`; everything given outlives the hints, which belong to `bars`.
    CTypingHints(CZAVTypeView& view, CFrameBars& bars, const CFingerTable& fingers,
                 const CZAVTypeDoc& doc);

  private:
    void OnExerciseStarted(int courseExercise);
    void OnNextCharacter(char next);
    void OnTurnRecorded();
    // The status bar's hint: the finger for the next character once the turn is timed; before,
    // the announcement while the keyboard that shows it is hidden.
    void ShowHint(char next);
    const CFingerLayout* Layout() const;

    CZAVTypeView& view_;
    CFrameBars& bars_;
    const CFingerTable& fingers_;
    const CZAVTypeDoc& doc_;
    QString announcement_;
};

}  // namespace zav::ui
