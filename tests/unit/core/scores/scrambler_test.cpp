#include "core/scores/scrambler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/scores/table_image.h"

namespace veltoro {
namespace {

// A plain table image that looks like real rows: small scores, text names, style bytes.
std::vector<uint8_t> sample_image() {
  std::vector<uint8_t> image(table_image_size);
  for (std::size_t i = 0; i < image.size(); ++i)
    image[i] = static_cast<uint8_t>(i % 64 < 20 ? 'a' + i % 26 : (i * 7) % 3);
  return image;
}

TEST(Scrambler, LoadUndoesSaveAndBothDirectionsGiveTheSameCheckWord) {
  const std::vector<uint8_t> plain = sample_image();
  std::vector<uint8_t> bytes = plain;
  const uint32_t saved = scramble(bytes, scramble_direction::save);
  EXPECT_NE(bytes, plain);
  const uint32_t loaded = scramble(bytes, scramble_direction::load);
  EXPECT_EQ(bytes, plain);
  EXPECT_EQ(saved, loaded);
}

TEST(Scrambler, TheStoredFormHidesTheNamesAndTheZeroPadding) {
  // An all-zero image (empty names, zero scores) and a repeated name both come out without long
  // runs of one byte and without the name's letters in order.
  std::vector<uint8_t> zeros(table_image_size, 0);
  scramble(zeros, scramble_direction::save);
  int longest_run = 1;
  for (std::size_t i = 1, run = 1; i < zeros.size(); ++i) {
    run = zeros[i] == zeros[i - 1] ? run + 1 : 1;
    longest_run = std::max(longest_run, static_cast<int>(run));
  }
  EXPECT_LT(longest_run, 8);

  const std::string name = "The Veltoro creW";
  std::vector<uint8_t> named(table_image_size, 0);
  for (std::size_t row = 0; row < 50; ++row)
    std::copy(name.begin(), name.end(), named.begin() + static_cast<std::ptrdiff_t>(row * 64 + 2));
  scramble(named, scramble_direction::save);
  const std::string stored(named.begin(), named.end());
  EXPECT_EQ(stored.find("Veltoro"), std::string::npos);
}

TEST(Scrambler, TheAccumulatorsRunOnAcrossTheWholeStream) {
  // Two rows with the same plain bytes are stored differently, since the state carries over.
  std::vector<uint8_t> bytes(2 * packed_row_size, 'x');
  scramble(bytes, scramble_direction::save);
  EXPECT_FALSE(
      std::equal(bytes.begin(), bytes.begin() + packed_row_size, bytes.begin() + packed_row_size));
}

// The state after each prefix of a stored image: prefix[i] is the state before byte i.
std::vector<scrambler_state> prefix_states(const std::vector<uint8_t>& stored) {
  std::vector<scrambler_state> prefix(stored.size() + 1);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    prefix[i + 1] = prefix[i];
    prefix[i + 1].advance(stored[i]);
  }
  return prefix;
}

// Changing any one stored byte to any other value changes the check word: every position of
// the 3200-byte image, every one of the 255 other values. The stream before the changed byte is
// the same, so each case starts from the recorded state there and runs only the rest; the
// positions are spread over eight test cases so they can run side by side.
class EverySingleByteChange : public testing::TestWithParam<int> {};

TEST_P(EverySingleByteChange, ChangesTheCheckWord) {
  std::vector<uint8_t> stored = sample_image();
  scramble(stored, scramble_direction::save);
  const std::vector<scrambler_state> prefix = prefix_states(stored);
  const uint32_t original = prefix.back().check_word();
  constexpr int classes = 8;

  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < stored.size(); i += classes) {
    std::array<scrambler_state, 256> lanes;
    for (int v = 0; v < 256; ++v) {
      lanes[v] = prefix[i];
      lanes[v].advance(static_cast<uint8_t>(v));
    }
    for (std::size_t j = i + 1; j < stored.size(); ++j) {
      const uint8_t s = stored[j];
      for (scrambler_state& lane : lanes)
        lane.advance(s);
    }
    for (int v = 0; v < 256; ++v) {
      if (v == stored[i]) {
        ASSERT_EQ(lanes[v].check_word(), original);
      } else {
        ASSERT_NE(lanes[v].check_word(), original) << "position " << i << ", value " << v;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PositionClasses, EverySingleByteChange, testing::Range(0, 8));

TEST(Scrambler, TheShortcutOfTheExhaustiveTestAgreesWithTheWholeRoutine) {
  // At every position, one changed byte run through the whole routine gives the same check word
  // as the recorded state run on from there, so the exhaustive test checks the real thing.
  std::vector<uint8_t> stored = sample_image();
  scramble(stored, scramble_direction::save);
  const std::vector<scrambler_state> prefix = prefix_states(stored);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const uint8_t changed = static_cast<uint8_t>(stored[i] + 1 + i % 255);
    scrambler_state lane = prefix[i];
    lane.advance(changed);
    for (std::size_t j = i + 1; j < stored.size(); ++j)
      lane.advance(stored[j]);
    std::vector<uint8_t> copy = stored;
    copy[i] = changed;
    ASSERT_EQ(scramble(copy, scramble_direction::load), lane.check_word()) << "position " << i;
  }
}

}  // namespace
}  // namespace veltoro
