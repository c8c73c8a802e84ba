#pragma once
#include <cstdint>
#include <span>

namespace veltoro {

// Which way scramble runs: save turns plain bytes into their stored form, load turns them back.
enum class scramble_direction : uint8_t { save, load };

// The running state of the table scrambler: four 8-bit accumulators driven by the stored bytes.
// Each step is a bijection of the state for a fixed stored byte, so two byte streams that differ
// in one place end in different states, and the check word packs the whole state.
struct scrambler_state {
  uint8_t a = 0x5A;
  uint8_t b = 0xC3;
  uint8_t c = 0x96;
  uint8_t d = 0x3C;

  // The value the next byte is combined with by exclusive or.
  constexpr uint8_t key() const {
    return static_cast<uint8_t>((a + rotl(b, 2)) ^ (c + rotl(d, 5)));
  }
  // Moves the accumulators on by the stored form of one byte.
  constexpr void advance(uint8_t stored) {
    a = static_cast<uint8_t>(a + stored);
    b = static_cast<uint8_t>(rotl(b, 1) + a);
    c = static_cast<uint8_t>(c + (b ^ stored));
    d = static_cast<uint8_t>(rotl(d, 3) + c + stored);
  }
  // The four accumulators packed into one word, a in the low byte.
  constexpr uint32_t check_word() const {
    return uint32_t{a} | uint32_t{b} << 8 | uint32_t{c} << 16 | uint32_t{d} << 24;
  }
  bool operator==(const scrambler_state&) const = default;

 private:
  static constexpr uint8_t rotl(uint8_t v, int n) {
    return static_cast<uint8_t>(v << n | v >> (8 - n));
  }
};

// Scrambles (save) or unscrambles (load) bytes in place as one stream and returns the check word
// of their stored form; load undoes save byte by byte.
uint32_t scramble(std::span<uint8_t> bytes, scramble_direction direction);

}  // namespace veltoro
