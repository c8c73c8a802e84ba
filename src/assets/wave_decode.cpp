#include "assets/wave_decode.h"

#include <cstddef>
#include <cstring>
#include <optional>

namespace veltoro {
namespace {

constexpr uint16_t pcm_format = 1;
constexpr uint16_t channels = 2;
constexpr uint32_t sample_rate = 44100;
constexpr uint16_t bits_per_sample = 16;
constexpr std::size_t frame_bytes = channels * bits_per_sample / 8;

uint16_t read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool is_id(const uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}

// True when a "fmt " chunk body describes the format the device plays.
bool playable_format(std::span<const uint8_t> fmt) {
  if (fmt.size() < 16)
    return false;
  const uint8_t* p = fmt.data();
  return read16(p) == pcm_format && read16(p + 2) == channels && read32(p + 4) == sample_rate &&
         read16(p + 12) == frame_bytes && read16(p + 14) == bits_per_sample;
}

}  // namespace

std::vector<int16_t> decode_wave(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || !is_id(bytes.data(), "RIFF") || !is_id(bytes.data() + 8, "WAVE"))
    return {};
  std::optional<std::span<const uint8_t>> fmt;
  std::optional<std::span<const uint8_t>> data;
  std::size_t at = 12;
  // Chunks follow one another, each padded to an even length; the walk stops at the first one
  // whose header does not fit, so a file cut short keeps what came before.
  while (bytes.size() - at >= 8) {
    const uint8_t* header = bytes.data() + at;
    const std::size_t declared = read32(header + 4);
    const std::size_t available = bytes.size() - at - 8;
    const std::size_t size = declared < available ? declared : available;
    const std::span<const uint8_t> body = bytes.subspan(at + 8, size);
    if (is_id(header, "fmt ") && !fmt)
      fmt = body;
    else if (is_id(header, "data") && !data)
      data = body;
    if (declared >= available)
      break;
    at += 8 + declared + (declared & 1);
    if (at > bytes.size())
      break;
  }
  if (!fmt || !data || !playable_format(*fmt))
    return {};
  const std::size_t frames = data->size() / frame_bytes;
  std::vector<int16_t> samples(frames * channels);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(read16(data->data() + 2 * i));
  return samples;
}

}  // namespace veltoro
