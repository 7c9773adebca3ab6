#pragma once
// The typing rules of the exercise view: what every typed character does, how errors are counted
// (at most one per position), how a turn is timed and recorded, and how an exercise and a turn
// begin. The view feeds it character codes and timer ticks and shows what the listener is told.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/course/document.h"
#include "core/typing/key_times.h"
#include "core/typing/mark_set.h"
#include "core/typing/turn_clock.h"
#include "core/typing/typing_clock.h"

namespace zav {

enum class Sound { Ok, Bad, Done };

// What the engine tells the window around it, in the order things happen. Every call is pure:
// a listener that leaves one out does not compile.
class ITypingListener {
  public:
    using TurnHistory = std::array<int, 10>;

    virtual ~ITypingListener() = default;
    // A new sound cuts off the one playing.
    virtual void PlaySound(Sound sound) = 0;
    // The clock of a timed turn runs, and wants a Tick every 250 ms, or stands.
    virtual void SetTicking(bool on) = 0;
    // Redraw the exercise area: all of it, or only the typing box, caret and marks.
    virtual void Redraw(bool full) = 0;
    // The document holds something new: the first correct key of a turn.
    virtual void MarkModified() = 0;
    // An exercise starts at turn 1, with no figures and no error level until its turns give
    // some: `courseExercise` is its 0-based index in the course, for the help viewer, or -1 for
    // a drill.
    virtual void ExerciseStarted(int courseExercise) = 0;
    // After every character handled: the turn's error count.
    virtual void ShowErrorLevel(int errors) = 0;
    virtual void ShowTurnFigures(const CTurnRecord& record, int turnNumber) = 0;
    virtual void ShowTurnDiscs(const TurnHistory& history) = 0;
    virtual void ShowLetterLists(const std::string& good, const std::string& bad) = 0;
    // The next character to type; 0 when the line has none.
    virtual void ShowFingerFor(char next) = 0;
    // A finished turn was added to the history, with the speed of each of its keys.
    virtual void TurnRecorded(const CTurnRecord& record, const CKeyTimes& keys) = 0;
    // Asked once after every finished turn: move on to the next exercise?
    virtual bool AskAutoAdvance() = 0;
};

class CTypingEngine {
  public:
    using LineSource = std::function<std::string()>;
    static constexpr int kHistoryLength = 10;

    // The engine keeps references to all three; they outlive it. Course lines come from the
    // document until SetLineSource names the exercise text of every kind.
    CTypingEngine(CZAVTypeDoc& doc, ITypingListener& listener, IClock& clock);

    void SetLineSource(LineSource source) { lineSource_ = std::move(source); }

    // One typed character, as its Windows-1252 code; codes outside 32..255 do nothing.
    void Character(int code);
    // A tick of the 250 ms timer while a turn is timed. Five seconds without a key stop the
    // clock (CTurnClock) and the ticks with it, until the next key.
    void Tick();
    // The view lost or regained the keyboard focus: a timed turn's clock stands still meanwhile,
    // so time spent in menus, dialogs or other windows never counts as typing time.
    void PauseClock();
    void ResumeClock();
    bool ClockPaused() const { return clock_.Paused(); }
    // The clock stopped for want of keys.
    bool ClockIdle() const { return idle_; }

    // Starts the document's current exercise at turn 1.
    void StartExercise();
    // Resets the per-turn state, loads the line and rolls the marks.
    void BeginTurn();
    // Puts `errors` (-1: no turn or a restarted one) in front of the turn history.
    void PushTurnHistory(int errors);
    void AddToTurnNumber() { ++turnNumber_; }

    const std::string& SourceLine() const { return sourceLine_; }
    const std::string& TypedText() const { return typedText_; }
    int Position() const { return record_.letters; }
    bool PendingError() const { return pendingError_; }
    bool Timed() const { return timed_; }
    int TurnNumber() const { return turnNumber_; }
    const ITypingListener::TurnHistory& TurnHistory() const { return turnHistory_; }
    const CTurnRecord& Record() const { return record_; }
    const std::string& StatusText() const { return statusText_; }
    // The caption of an exercise whose kind has none of its own here (generated practice): set
    // before StartExercise and whenever it changes; the next full redraw shows it.
    void SetStatusText(std::string text) { statusText_ = std::move(text); }
    // The error marks of this turn, the last one and the ones before: the positions in the line
    // of the characters that were missed.
    const CMarkSet& CurrentMarks() const { return currentMarks_; }
    const CMarkSet& PreviousMarks() const { return previousMarks_; }
    const CMarkSet& OlderMarks() const { return olderMarks_; }
    const CKeyTimes& KeyTimes() const { return keyTimes_; }

  private:
    void CorrectCharacter(unsigned char expected);
    void WrongCharacter(unsigned char typed);
    void StartTiming();
    void ReportProgress();
    // Ends the turn; `recorded` is false for an empty line, which leaves no record behind.
    void FinishLine(bool recorded);
    void SetCourseCaption();
    void RollMarks();

    CZAVTypeDoc& doc_;
    ITypingListener& listener_;
    IClock& time_;
    CTurnClock clock_;
    LineSource lineSource_;

    std::string sourceLine_;
    std::string typedText_;
    bool pendingError_ = false;
    bool timed_ = false;
    bool idle_ = false;  // the ticks stopped with the clock for want of keys
    int turnNumber_ = 0;
    ITypingListener::TurnHistory turnHistory_{};
    CTurnRecord record_;
    CMarkSet currentMarks_;
    CMarkSet previousMarks_;
    CMarkSet olderMarks_;
    CKeyTimes keyTimes_;
    std::string statusText_;
};

}  // namespace zav
