#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/sound_cues.h"
#include "assets/wave_decode.h"
#include "support/frame_log.h"

namespace veltoro {
namespace {

// The header fields of a small WAVE file a test builds.
struct WaveSpec {
  uint16_t format = 1;
  uint16_t channels = 2;
  uint32_t rate = 44100;
  uint16_t bits = 16;
};

void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v));
  put16(out, static_cast<uint16_t>(v >> 16));
}

void chunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1)
    out.push_back(0);
}

std::vector<uint8_t> fmt_body(const WaveSpec& s) {
  std::vector<uint8_t> b;
  put16(b, s.format);
  put16(b, s.channels);
  put32(b, s.rate);
  put32(b, s.rate * s.channels * s.bits / 8);
  put16(b, static_cast<uint16_t>(s.channels * s.bits / 8));
  put16(b, s.bits);
  return b;
}

std::vector<uint8_t> sample_bytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> b;
  for (int16_t v : samples)
    put16(b, static_cast<uint16_t>(v));
  return b;
}

// RIFF/WAVE around the given chunks.
std::vector<uint8_t> riff(const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
  put32(out, static_cast<uint32_t>(4 + chunks.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}

const std::vector<int16_t> tune = {0, 0, 1000, -1000, 32767, -32768, -2, 7};

std::vector<uint8_t> wave(const WaveSpec& s = {}) {
  std::vector<uint8_t> chunks;
  chunk(chunks, "fmt ", fmt_body(s));
  chunk(chunks, "data", sample_bytes(tune));
  return riff(chunks);
}

TEST(WaveDecode, ReadsStereoSixteenBitSamplesPastOtherChunks) {
  EXPECT_EQ(decode_wave(wave()), tune);

  std::vector<uint8_t> chunks;
  chunk(chunks, "LIST", {'a', 'b', 'c'});  // odd length: padded before the next chunk
  chunk(chunks, "fmt ", fmt_body({}));
  chunk(chunks, "fact", {1, 2, 3, 4});
  chunk(chunks, "data", sample_bytes(tune));
  EXPECT_EQ(decode_wave(riff(chunks)), tune);
}

TEST(WaveDecode, AnythingTheDeviceCannotPlayDecodesToNothing) {
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"mono", wave({.channels = 1})},
      {"eight bits", wave({.bits = 8})},
      {"22 050 Hz", wave({.rate = 22050})},
      {"compressed", wave({.format = 2})},
      {"not RIFF",
       [] {
         auto b = wave();
         b[0] = 'X';
         return b;
       }()},
      {"no data chunk",
       [] {
         std::vector<uint8_t> chunks;
         chunk(chunks, "fmt ", fmt_body({}));
         return riff(chunks);
       }()},
      {"data before a short fmt",
       [] {
         std::vector<uint8_t> chunks;
         chunk(chunks, "data", sample_bytes(tune));
         chunk(chunks, "fmt ", {1, 0, 2, 0});
         return riff(chunks);
       }()},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(decode_wave(c.bytes).empty()) << c.what;
}

TEST(WaveDecode, ADataChunkCutShortKeepsItsWholeFrames) {
  std::vector<uint8_t> bytes = wave();
  bytes.resize(bytes.size() - 3);  // the last frame loses three of its four bytes
  const std::vector<int16_t> kept(tune.begin(), tune.end() - 2);
  EXPECT_EQ(decode_wave(bytes), kept);
  // A chunk size far beyond the file.
  bytes = wave();
  const std::size_t data_size_at = bytes.size() - tune.size() * 2 - 4;
  std::memset(bytes.data() + data_size_at, 0xFF, 4);
  EXPECT_EQ(decode_wave(bytes), tune);
}

TEST(SoundCues, TheCarriedRecordingsHaveTheirLengths) {
  SoundCues cues;
  cues.load();
  const struct {
    uint8_t n;
    double seconds;
  } lengths[] = {{1, 0.030}, {2, 0.188}, {3, 0.077}, {4, 0.323}, {5, 0.090}};
  for (const auto& l : lengths) {
    const double frames = static_cast<double>(cues.samples(l.n).size()) / 2;
    EXPECT_NEAR(frames / 44100, l.seconds, 0.0015) << "cue " << static_cast<int>(l.n);
  }
  EXPECT_TRUE(cues.samples(0).empty());
  EXPECT_TRUE(cues.samples(6).empty());
}

TEST(Zvuk, CuesOneToFourPlayInTheBackgroundAndFiveToItsEnd) {
  TestGame g;
  const struct {
    uint8_t n;
    bool heard;
    bool waits;
  } cases[] = {{0, false, false}, {1, true, false}, {2, true, false},  {3, true, false},
               {4, true, false},  {5, true, true},  {6, false, false}, {255, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.n));
    g.platform.sounds.clear();
    const int64_t before = g.platform.clock_ms;
    g.game.zvuk(c.n);
    ASSERT_EQ(g.platform.sounds.size(), c.heard ? 1u : 0u);
    if (!c.heard)
      continue;
    EXPECT_EQ(g.platform.sounds[0].cue, c.n);
    EXPECT_EQ(g.platform.sounds[0].waited, c.waits);
    // The headless device holds the game for exactly the length of a cue that waits.
    EXPECT_EQ(g.platform.clock_ms - before, c.waits ? 90 : 0);
  }
}

}  // namespace
}  // namespace veltoro
