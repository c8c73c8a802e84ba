#include "core/random.h"

namespace veltoro {

namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint32_t rotl(uint32_t v, int k) {
  return (v << k) | (v >> (32 - k));
}
}  // namespace

GameRandom::GameRandom(std::optional<uint64_t> fixed_seed) : fixed_(fixed_seed.has_value()) {
  seed(fixed_seed.value_or(0x5EED));
}

void GameRandom::seed_from_clock(int64_t clock_ms) {
  if (!fixed_)
    seed(static_cast<uint64_t>(clock_ms));
}

void GameRandom::seed(uint64_t value) {
  uint64_t x = value;
  uint64_t a = splitmix64(x), b = splitmix64(x);
  state_[0] = static_cast<uint32_t>(a);
  state_[1] = static_cast<uint32_t>(a >> 32);
  state_[2] = static_cast<uint32_t>(b);
  state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t GameRandom::next() {
  const uint32_t result = rotl(state_[1] * 5, 7) * 9;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 11);
  return result;
}

uint32_t GameRandom::below(uint32_t n) {
  if (n == 0)
    return 0;
  // Lemire's multiply-shift with rejection: exactly uniform.
  uint64_t m = static_cast<uint64_t>(next()) * n;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < n) {
    const uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      m = static_cast<uint64_t>(next()) * n;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

}  // namespace veltoro
