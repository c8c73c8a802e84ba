#include <gtest/gtest.h>
#include <windows.h>

#include "core/text/code_page_1250.h"

namespace veltoro {
namespace {

// Windows reads the five bytes without a letter as the control characters U+0081 and so on;
// the game keeps them letterless on every platform, and agrees with Windows on all others.
TEST(CodePage1250, EveryByteAsWindowsReadsItButTheFiveWithoutALetter) {
  for (int b = 1; b < 256; ++b) {
    const char in = static_cast<char>(b);
    wchar_t out = 0;
    ASSERT_EQ(MultiByteToWideChar(1250, 0, &in, 1, &out, 1), 1) << "byte " << b;
    const bool letterless = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
    EXPECT_EQ(code_page_1250[b], letterless ? char32_t{0} : static_cast<char32_t>(out))
        << "byte " << b;
  }
}

}  // namespace
}  // namespace veltoro
