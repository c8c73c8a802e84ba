#pragma once
#include <string>
#include <vector>

namespace art {

// A stereo sound of floating-point samples (nominally -1..1), at 44 100 frames per second.
struct Sound {
  std::vector<float> left;
  std::vector<float> right;
};

// Frames per second of every sound of the game.
inline constexpr int sample_rate = 44100;

// Scales both channels together so that the larger absolute peak becomes peak (0..1).
void normalise(Sound& sound, double peak);

// Multiplies the first and last fade_frames frames by a raised-cosine ramp from and to silence.
void fade_ends(Sound& sound, int fade_frames);

// Writes the sound as a canonical 44-byte-header RIFF/WAVE file: PCM, 44 100 Hz, 16-bit, two
// channels, samples rounded to nearest and clamped. Returns false when the file could not be
// written.
bool save_wave(const Sound& sound, const std::string& path);

}  // namespace art
