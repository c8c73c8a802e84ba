#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "core/random.h"

namespace veltoro {

// A random source whose draws a test scripts; after the script it draws from a seeded
// generator. Every request is logged, so two runs can be compared draw by draw.
class ScriptedRandom final : public RandomSource {
 public:
  // One request: the range asked for and the value given.
  struct Draw {
    uint32_t n;
    uint32_t value;
    bool operator==(const Draw&) const = default;
  };

  explicit ScriptedRandom(std::vector<uint32_t> script = {}, uint64_t fallback_seed = 1)
      : script_(script.begin(), script.end()), fallback_(fallback_seed) {}

  void seed_from_clock(int64_t) override {}
  // The next scripted value (taken modulo n), or a seeded draw when the script is used up.
  uint32_t below(uint32_t n) override {
    uint32_t v;
    if (!script_.empty()) {
      v = n == 0 ? 0 : script_.front() % n;
      script_.pop_front();
    } else {
      v = fallback_.below(n);
    }
    log.push_back({n, v});
    return v;
  }
  // Appends values to the script.
  void push(uint32_t value) { script_.push_back(value); }

  std::vector<Draw> log;

 private:
  std::deque<uint32_t> script_;
  GameRandom fallback_;
};

}  // namespace veltoro
