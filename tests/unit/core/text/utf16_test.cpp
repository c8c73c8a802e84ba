#include "core/text/utf16.h"

#include <gtest/gtest.h>

namespace veltoro {
namespace {

TEST(Utf16, PathsOfEveryLengthOfSequenceGoThereAndBack) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"C:\\Users\\plain", u"C:\\Users\\plain"},
      {"C:\\Users\\J\xC3\xA1n", u"C:\\Users\\J\u00E1n"},                         // two bytes
      {"\xE2\x82\xAC 5", u"\u20AC 5"},                                           // three bytes
      {"\xF0\x9F\x8E\xB2", std::u16string{char16_t(0xD83C), char16_t(0xDFB2)}},  // a pair
      {"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf16_from_utf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(utf8_from_utf16(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(Utf16, BrokenTextBecomesReplacementCharacters) {
  EXPECT_EQ(utf16_from_utf8("a\xC3"), u"a\uFFFD");                    // cut short
  EXPECT_EQ(utf16_from_utf8("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(utf16_from_utf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate's form
  EXPECT_EQ(utf16_from_utf8("\xFF!"), u"\uFFFD!");
  EXPECT_EQ(utf8_from_utf16(std::u16string{char16_t(0xD800), u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(utf8_from_utf16(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace veltoro
