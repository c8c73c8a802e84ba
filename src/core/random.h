#pragma once
#include <cstdint>
#include <optional>

namespace veltoro {

// The game's one random generator: uniform integers in 0..n-1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Seeds the generator from a clock reading (ignored when a fixed seed was given).
  virtual void seed_from_clock(int64_t clock_ms) = 0;
  // A uniform integer in 0..n-1, or 0 when n is 0.
  virtual uint32_t below(uint32_t n) = 0;
};

// A small, fast generator (xoshiro128**) with an optional fixed seed for tests and replays.
class GameRandom final : public RandomSource {
 public:
  // Without a fixed seed the generator waits for seed_from_clock.
  explicit GameRandom(std::optional<uint64_t> fixed_seed = std::nullopt);
  void seed_from_clock(int64_t clock_ms) override;
  uint32_t below(uint32_t n) override;

 private:
  void seed(uint64_t value);
  uint32_t next();
  bool fixed_;
  uint32_t state_[4] = {};
};

}  // namespace veltoro
