/*
 * Runs a typing turn. Each character from the view is checked against the current line, counted in
 * the document's stats, the turn record and the per-key times, and reported to the listener. The
 * first correct key starts the turn clock; the last one finishes the line, records it and either
 * moves to the next exercise or begins a new turn. StartExercise and BeginTurn reset what the next
 * line needs, and RollMarks ages the error positions across turns. Tick, PauseClock and
 * ResumeClock keep the listener's ticking in step with the clock's idle and paused states.
 */
#include "core/typing/typing_engine.h"

#include <chrono>
#include <cstdio>

#include "core/base/strings.h"

namespace zav {

bool CMarkSet::Add(int value) {
    // A full set or a value already present is refused with false; values keep the order they were
    // added in.
    if (count_ >= kCapacity) return false;
    for (int v : *this)
        if (v == value) return false;
    values_[count_++] = value;
    return true;
}

void CMarkSet::Merge(const CMarkSet& other) {
    // Duplicates are skipped, and adding stops having effect once the set is full.
    for (int v : other) Add(v);
}

TimeStamp CSteadyClock::Now() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // A steady clock, so only differences between stamps mean anything.
    return {ms / 1000, static_cast<int>(ms % 1000)};
}

int ElapsedHundredths(TimeStamp start, TimeStamp now) {
    // Example: start 10.950 s, now 12.020 s: (20 - 950) / 10 = -93, plus 200, gives 107
    // hundredths.
    const std::int64_t hundredths =
        (now.milliseconds - start.milliseconds) / 10 + (now.seconds - start.seconds) * 100;
    // Clamped to the int range, and a negative span gives 0.
    if (hundredths < 0) return 0;
    if (hundredths > 0x7fffffff) return 0x7fffffff;
    return static_cast<int>(hundredths);
}

namespace {

std::string FormatCourseCaption(int number, const std::string& section, int place, int size) {
    // The first call only measures the text. The second writes out.size() + 1 bytes so its
    // terminator lands on the string's own. A negative length gives an empty caption.
    const int length =
        std::snprintf(nullptr, 0, text::kCourseCaption, number, section.c_str(), place, size);
    std::string out(length > 0 ? length : 0, '\0');
    std::snprintf(out.data(), out.size() + 1, text::kCourseCaption, number, section.c_str(), place,
                  size);
    return out;
}

}  // namespace

CTypingEngine::CTypingEngine(CZAVTypeDoc& doc, ITypingListener& listener, IClock& clock)
    : doc_(doc), listener_(listener), time_(clock) {
    // BeginTurn takes each new line from here; by default that is the course's line for the
    // current exercise.
    lineSource_ = [this] { return doc_.course.ExerciseLine(doc_.exercise); };
}

void CTypingEngine::Character(int code) {
    // Control codes and anything beyond a byte are ignored without touching the clock.
    if (code < 32 || code > 255) return;
    // A key reaches the engine only with the focus; a paused or idle clock goes on with it.
    ResumeClock();
    clock_.Key(time_.Now());
    // A key after the clock went idle turns the ticking back on, but only in a timed turn.
    if (idle_ && timed_) listener_.SetTicking(true);
    idle_ = false;
    const auto typed = static_cast<unsigned char>(code);
    // The position is the count of correct letters, so wrong keys overwrite one another at the
    // same place in typedText_.
    const std::size_t position = static_cast<std::size_t>(record_.letters);

    // An empty line can never be typed as written: its first key ends the turn, so the user is
    // never stuck on it, and auto-advance and the navigation commands work as on any line.
    if (sourceLine_.empty()) {
        FinishLine(false);
        listener_.ShowErrorLevel(record_.errors);
        listener_.Redraw(true);
        return;
    }

    if (typedText_.size() > position)
        typedText_[position] = static_cast<char>(typed);
    else
        typedText_.push_back(static_cast<char>(typed));

    const auto expected = static_cast<unsigned char>(sourceLine_[position]);
    bool full = false;
    if (typed == expected) {
        CorrectCharacter(expected);
        // The line is done when the correct letters reach its length; only then is the redraw
        // full.
        if (static_cast<std::size_t>(record_.letters) == sourceLine_.size()) {
            FinishLine(true);
            full = true;
        } else {
            listener_.ShowFingerFor(sourceLine_[record_.letters]);
        }
    } else {
        WrongCharacter(typed);
    }
    listener_.ShowErrorLevel(record_.errors);
    listener_.Redraw(full);
}

void CTypingEngine::CorrectCharacter(unsigned char expected) {
    // A correct key allows the next mistake to count again.
    pendingError_ = false;
    if (doc_.soundOn) listener_.PlaySound(Sound::Ok);
    if (expected == ' ') ++record_.words;
    ++doc_.stats.letterCorrect[expected];
    // Counted time, so that time left out by the clock does not lengthen the key intervals.
    keyTimes_.Correct(expected, clock_.Counted(time_.Now()));
    ++record_.letters;
    // The clock starts after the first correct letter is stored; before Start, Counted gave plain
    // `now`.
    if (record_.letters == 1) StartTiming();
}

void CTypingEngine::WrongCharacter(unsigned char typed) {
    if (doc_.soundOn) listener_.PlaySound(Sound::Bad);
    // The bad sound always plays. Only one error is counted per position until a correct key, and
    // a blank before the first letter is never counted.
    if (pendingError_ || (record_.letters == 0 && typed == ' ')) return;
    const char expected = sourceLine_[record_.letters];
    pendingError_ = true;
    ++doc_.stats.letterErrors[static_cast<unsigned char>(expected)];
    keyTimes_.Error(static_cast<unsigned char>(expected));
    if (record_.errorLetters.find(expected) == std::string::npos)
        record_.errorLetters.push_back(expected);
    currentMarks_.Add(record_.letters);
    ++record_.errors;
}

void CTypingEngine::StartTiming() {
    clock_.Start(time_.Now());
    timed_ = true;
    listener_.SetTicking(true);
    listener_.MarkModified();
}

void CTypingEngine::Tick() {
    ReportProgress();
    // Idleness is found only on ticks; Character clears it again.
    if (timed_ && !idle_ && clock_.Idle(time_.Now())) {
        idle_ = true;
        listener_.SetTicking(false);
    }
}

void CTypingEngine::PauseClock() {
    if (!timed_ || clock_.Paused()) return;
    clock_.Pause(time_.Now());
    listener_.SetTicking(false);
    ReportProgress();
}

void CTypingEngine::ResumeClock() {
    if (!clock_.Paused()) return;
    clock_.Resume(time_.Now());
    idle_ = false;
    if (timed_) listener_.SetTicking(true);
}

void CTypingEngine::ReportProgress() {
    if (timed_) record_.duration = clock_.Elapsed(time_.Now());
    listener_.ShowTurnFigures(record_, turnNumber_);
}

void CTypingEngine::FinishLine(bool recorded) {
    // A turn ended without a record, such as on an empty line, shows a zero duration.
    if (!recorded) record_.duration = 0;
    ++turnNumber_;
    // Progress is reported while timed_ is still true, so the final duration is read and shown.
    ReportProgress();
    listener_.SetTicking(false);
    timed_ = false;
    if (doc_.soundOn) listener_.PlaySound(Sound::Done);
    PushTurnHistory(record_.errors);
    if (recorded) {
        // A recorded turn gets the clock's time and is stamped with the kind and exercise before
        // the document and listener receive it.
        record_.duration = clock_.Elapsed(time_.Now());
        record_.kind = doc_.kind;
        record_.exercise = doc_.exercise;
        doc_.AddTurn(record_);
        listener_.TurnRecorded(record_, keyTimes_);
    }
    // The listener decides the advance only after the turn has been recorded.
    const bool advance = listener_.AskAutoAdvance();
    // The rule never says yes on the last exercise; the bound is checked again all the same.
    if (advance && doc_.exercise + 1 < doc_.course.ExerciseCount()) {
        ++doc_.exercise;
        StartExercise();
    } else {
        BeginTurn();
    }
}

void CTypingEngine::PushTurnHistory(int errors) {
    // Shifts the history back by one; the oldest entry falls off and the newest goes to 0.
    for (int i = kHistoryLength - 1; i > 0; --i) turnHistory_[i] = turnHistory_[i - 1];
    turnHistory_[0] = errors;
    listener_.ShowTurnDiscs(turnHistory_);
}

void CTypingEngine::StartExercise() {
    turnNumber_ = 1;
    // -1 marks a slot that has no turn yet.
    turnHistory_.fill(-1);
    listener_.ShowTurnDiscs(turnHistory_);
    currentMarks_.Clear();
    previousMarks_.Clear();
    olderMarks_.Clear();
    switch (doc_.kind) {
        case CourseExercise:
            SetCourseCaption();
            break;
        case ProblemLetters:
            statusText_ =
                doc_.slowLetters.empty() ? text::kProblemLettersCaption : text::kSlowLettersCaption;
            break;
        case LettersInOrder:
            statusText_ = text::kLettersInOrderCaption;
            break;
        case RandomLetters:
            statusText_ = text::kRandomLettersCaption;
            break;
        default:
            break;
    }
    // The figures of a turn of another exercise or document would only mislead.
    listener_.ExerciseStarted(doc_.kind == CourseExercise ? doc_.exercise : -1);
    BeginTurn();
}

void CTypingEngine::SetCourseCaption() {
    const CCourse& course = doc_.course;
    const int e = doc_.exercise;
    const int s = course.SectionOfExercise(e);
    const int first = course.SectionStart(s);
    // The exercise number and its place in the section are both 1-based, and the section's size
    // comes from the next section's start. Example: a section starting at 10 and exercise 12 give
    // place 3.
    statusText_ = FormatCourseCaption(e + 1, course.SectionTitleOfExercise(e), e - first + 1,
                                      course.SectionStart(s + 1) - first);
}

void CTypingEngine::BeginTurn() {
    listener_.SetTicking(false);
    timed_ = false;
    idle_ = false;
    // Stopping the clock means the next first correct key starts a fresh time.
    clock_.Stop();
    record_.letters = 0;
    record_.errors = 0;
    record_.words = 0;
    record_.errorLetters.clear();
    keyTimes_.Clear();
    pendingError_ = false;
    sourceLine_ = lineSource_();
    typedText_.clear();
    listener_.Redraw(true);
    // An empty line shows no finger, as '\0'.
    listener_.ShowFingerFor(sourceLine_.empty() ? '\0' : sourceLine_[0]);
    listener_.ShowLetterLists(doc_.LettersInRange(0.0f, doc_.goodLimit),
                              doc_.LettersInRange(doc_.badLimit, 100.0f));
    RollMarks();
}

void CTypingEngine::RollMarks() {
    // For these kinds every mark is cleared each turn. Otherwise the marks age: previous merges
    // into older, then current becomes previous. Older keeps growing until StartExercise clears it
    // or its capacity fills.
    if (doc_.kind == ProblemLetters || doc_.kind == RandomLetters || doc_.kind == Training) {
        currentMarks_.Clear();
        previousMarks_.Clear();
        olderMarks_.Clear();
        return;
    }
    olderMarks_.Merge(previousMarks_);
    previousMarks_.Clear();
    previousMarks_.Merge(currentMarks_);
    currentMarks_.Clear();
}

}  // namespace zav
