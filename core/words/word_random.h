#pragma once
// The random source of generated practice: a Mersenne Twister seeded by the caller, so that a
// seed gives the same words on every machine. The engine's output is fixed by the C++ standard;
// the standard's distributions are not, so the draws below are our own. The drills' CRandom is
// never used here: its sequence belongs to the drills.
#include <cstdint>
#include <random>

namespace zav {

class CWordRandom {
  public:
    explicit CWordRandom(std::uint32_t seed) : engine_(seed) {}

    // 0..n-1; 0 when n is 0. The slight bias of the modulo is far below what a learner sees.
    std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : engine_() % n; }
    // [0, 1).
    double Unit() { return (engine_() >> 5) * (1.0 / 134217728.0); }
    bool Chance(double p) { return Unit() < p; }

  private:
    std::mt19937 engine_;
};

}  // namespace zav
