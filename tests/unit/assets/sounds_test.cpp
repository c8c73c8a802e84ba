// Checks the committed WAVE cues in data/: canonical PCM headers, 44 100 Hz 16-bit stereo, the
// exact lengths, peaks near -3 dBFS without clipping, and quiet ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace veltoro {
namespace {

std::vector<uint8_t> read_file(const std::string& name) {
  std::ifstream file(std::string(VELTORO_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string tag(const std::vector<uint8_t>& b, size_t at) {
  return std::string(b.begin() + static_cast<ptrdiff_t>(at),
                     b.begin() + static_cast<ptrdiff_t>(at) + 4);
}

struct Cue {
  const char* name;
  double seconds;
};

// The cue as test listings show it.
void PrintTo(const Cue& cue, std::ostream* out) {
  *out << cue.name << " (" << cue.seconds << " s)";
}

class SoundFile : public testing::TestWithParam<Cue> {};

TEST_P(SoundFile, IsCanonicalStereoPcmOfItsLength) {
  const Cue cue = GetParam();
  const std::vector<uint8_t> b = read_file(std::string(cue.name) + ".wav");
  ASSERT_GE(b.size(), 44u);
  EXPECT_EQ(tag(b, 0), "RIFF");
  EXPECT_EQ(u32(b, 4), b.size() - 8);
  EXPECT_EQ(tag(b, 8), "WAVE");
  EXPECT_EQ(tag(b, 12), "fmt ");
  EXPECT_EQ(u32(b, 16), 16u);
  EXPECT_EQ(u16(b, 20), 1) << "PCM";
  EXPECT_EQ(u16(b, 22), 2) << "channels";
  EXPECT_EQ(u32(b, 24), 44100u);
  EXPECT_EQ(u32(b, 28), 44100u * 4);
  EXPECT_EQ(u16(b, 32), 4) << "block align";
  EXPECT_EQ(u16(b, 34), 16) << "bits";
  EXPECT_EQ(tag(b, 36), "data");
  const uint32_t data_bytes = u32(b, 40);
  ASSERT_EQ(data_bytes, b.size() - 44);
  ASSERT_EQ(data_bytes % 4, 0u);
  const long frames = data_bytes / 4;
  const long expected = std::lround(cue.seconds * 44100);
  EXPECT_LE(std::labs(frames - expected), 1) << frames << " frames";
}

TEST_P(SoundFile, PeaksNearMinusThreeDecibelsWithQuietEnds) {
  const Cue cue = GetParam();
  const std::vector<uint8_t> b = read_file(std::string(cue.name) + ".wav");
  ASSERT_GT(b.size(), 44u + 4 * 64);
  std::vector<int> samples;
  for (size_t at = 44; at + 1 < b.size(); at += 2) {
    samples.push_back(static_cast<int16_t>(u16(b, at)));
  }
  int peak = 0;
  for (const int s : samples) {
    peak = std::max(peak, std::abs(s));
  }
  const double dbfs = 20.0 * std::log10(peak / 32768.0);
  EXPECT_GT(dbfs, -4.0);
  EXPECT_LT(dbfs, -2.0);
  // Fades at both ends: the first and last frames start from and return to near silence.
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_LT(std::abs(samples[i]), 400) << "start, sample " << i;
    EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 400) << "end, sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cues, SoundFile,
                         testing::Values(Cue{"PONAD", 0.030}, Cue{"KAMEN", 0.188},
                                         Cue{"STLAC", 0.077}, Cue{"POHYB", 0.323},
                                         Cue{"AKTIV", 0.090}),
                         [](const testing::TestParamInfo<Cue>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace veltoro
