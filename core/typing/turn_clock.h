#pragma once
// The clock of a timed turn. It runs from the turn's first correct key, stands while the view
// lacks the focus, and stops by itself when no key has come for five seconds, so that a learner
// who looks away is not timed while away; the next key sets it going again. Of a long gap the
// first five seconds count, as the clock was seen running then: what it shows never goes back,
// and the intervals of the keys add up to the turn's time.
#include <cstdint>

#include "core/typing/typing_clock.h"

namespace zav {

class CTurnClock {
  public:
    static constexpr std::int64_t kIdleLimitMs = 5000;

    // The first correct key of a turn, at `now`.
    void Start(TimeStamp now);
    // The turn is over or begins again: nothing is timed until the next Start.
    void Stop();
    bool Running() const { return running_; }

    // A key at `now`, right or wrong: of the gap since the last key only kIdleLimitMs count. A
    // paused clock goes on.
    void Key(TimeStamp now);
    // The view lost or regained the focus; the time between does not count.
    void Pause(TimeStamp now);
    void Resume(TimeStamp now);
    bool Paused() const { return paused_; }
    // True once no key has come for kIdleLimitMs: the clock stands until the next key.
    bool Idle(TimeStamp now) const;

    // The turn's time at `now` in hundredths of a second, by the turn's formula
    // (ElapsedHundredths) from the start, moved on by the time that does not count.
    int Elapsed(TimeStamp now) const;
    // `now` less all the time that did not count since the start: the time line of the key
    // intervals. Before Start it is `now`.
    TimeStamp Counted(TimeStamp now) const;

  private:
    // The moment the clock reads at `now`: stopped at a pause or at the idle limit.
    TimeStamp Reading(TimeStamp now) const;
    // Leaves `milliseconds` out of the turn's time; nothing when not positive.
    void Drop(std::int64_t milliseconds);

    TimeStamp start_;
    TimeStamp lastKey_;
    TimeStamp pausedAt_;
    std::int64_t dropped_ = 0;  // milliseconds left out since the start
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace zav
