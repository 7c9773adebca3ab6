/*
 * Keeps the turn's time by moving start_ forward by every span that does not count: the part of a
 * key gap past kIdleLimitMs, and the whole of each pause. The same spans are summed in dropped_ so
 * that Counted can take them from `now`. Reading caps `now` at the idle limit, so Elapsed stands
 * still while idle without any change of state.
 */
#include "core/typing/turn_clock.h"

#include <algorithm>

namespace zav {
namespace {

std::int64_t Milliseconds(TimeStamp t) {
    return t.seconds * 1000 + t.milliseconds;
}

TimeStamp StampOf(std::int64_t milliseconds) {
    return {milliseconds / 1000, static_cast<int>(milliseconds % 1000)};
}

}  // namespace

void CTurnClock::Start(TimeStamp now) {
    start_ = lastKey_ = now;
    dropped_ = 0;
    running_ = true;
    paused_ = false;
}

void CTurnClock::Stop() {
    running_ = false;
    paused_ = false;
    dropped_ = 0;
}

void CTurnClock::Key(TimeStamp now) {
    if (!running_) return;
    // The pause is settled and lastKey_ reset first, so the gap below is measured from the return,
    // not from before the pause.
    Resume(now);
    // Example: a key 7200 ms after the last leaves out 2200 ms, and the first 5000 ms count.
    Drop(Milliseconds(now) - Milliseconds(lastKey_) - kIdleLimitMs);
    lastKey_ = now;
}

void CTurnClock::Pause(TimeStamp now) {
    if (!running_ || paused_) return;
    // The Reading, not `now`: a clock already idle when paused holds at the idle limit.
    pausedAt_ = Reading(now);
    paused_ = true;
}

// Coming back counts as a key: the clock runs again for up to kIdleLimitMs without one.
void CTurnClock::Resume(TimeStamp now) {
    if (!paused_) return;
    paused_ = false;
    // Measured from pausedAt_, which may sit at lastKey_ plus the limit, so idle time before the
    // pause is left out as well.
    Drop(Milliseconds(now) - Milliseconds(pausedAt_));
    lastKey_ = now;
}

bool CTurnClock::Idle(TimeStamp now) const {
    return running_ && !paused_ && Milliseconds(now) - Milliseconds(lastKey_) >= kIdleLimitMs;
}

TimeStamp CTurnClock::Reading(TimeStamp now) const {
    if (paused_) return pausedAt_;
    return StampOf(std::min(Milliseconds(now), Milliseconds(lastKey_) + kIdleLimitMs));
}

void CTurnClock::Drop(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    dropped_ += milliseconds;
    // Moving the start keeps Elapsed as simply the reading less the start.
    start_ = StampOf(Milliseconds(start_) + milliseconds);
}

int CTurnClock::Elapsed(TimeStamp now) const {
    return running_ ? ElapsedHundredths(start_, Reading(now)) : 0;
}

TimeStamp CTurnClock::Counted(TimeStamp now) const {
    // Subtracting dropped_ gives the key intervals the same time line that Elapsed counts.
    return running_ ? StampOf(Milliseconds(Reading(now)) - dropped_) : now;
}

}  // namespace zav
