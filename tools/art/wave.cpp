#include "art/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace art {

void normalise(Sound& sound, double peak) {
  float top = 0.0f;
  for (float v : sound.left) {
    top = std::max(top, std::abs(v));
  }
  for (float v : sound.right) {
    top = std::max(top, std::abs(v));
  }
  if (top <= 0.0f) {
    return;
  }
  const auto k = static_cast<float>(peak / top);
  for (float& v : sound.left) {
    v *= k;
  }
  for (float& v : sound.right) {
    v *= k;
  }
}

void fade_ends(Sound& sound, int fade_frames) {
  const int n = static_cast<int>(sound.left.size());
  for (int i = 0; i < fade_frames && i < n; ++i) {
    const auto g =
        static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / fade_frames));
    sound.left[i] *= g;
    sound.right[i] *= g;
    sound.left[n - 1 - i] *= g;
    sound.right[n - 1 - i] *= g;
  }
}

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void put_tag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

int16_t to_pcm(float v) {
  const long s = std::lround(static_cast<double>(v) * 32767.0);
  return static_cast<int16_t>(std::clamp(s, -32768L, 32767L));
}

}  // namespace

bool save_wave(const Sound& sound, const std::string& path) {
  const auto frames = static_cast<uint32_t>(sound.left.size());
  const uint32_t data_bytes = frames * 4;
  std::vector<uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  put32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 2);  // channels
  put32(out, sample_rate);
  put32(out, sample_rate * 4);  // bytes per second
  put16(out, 4);                // bytes per frame
  put16(out, 16);               // bits per sample
  put_tag(out, "data");
  put32(out, data_bytes);
  for (uint32_t i = 0; i < frames; ++i) {
    put16(out, static_cast<uint16_t>(to_pcm(sound.left[i])));
    put16(out, static_cast<uint16_t>(to_pcm(sound.right[i])));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace art
