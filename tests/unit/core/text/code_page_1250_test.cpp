#include "core/text/code_page_1250.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>

namespace veltoro {
namespace {

// The code point glibc's iconv gives for byte b, or 0 when it refuses the byte.
char32_t iconv_code_point(iconv_t converter, int b) {
  char in_byte = static_cast<char>(b);
  char32_t out = 0;
  char* in = &in_byte;
  char* out_bytes = reinterpret_cast<char*>(&out);
  size_t in_left = 1, out_left = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in, &in_left, &out_bytes, &out_left) == static_cast<size_t>(-1) ||
      out_left != 0)
    return 0;
  return out;
}

TEST(CodePage1250, EveryByteAsIconvReadsIt) {
  iconv_t converter = iconv_open("UTF-32LE", "WINDOWS-1250");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "glibc has no Windows-1250";
  for (int b = 1; b < 256; ++b)
    EXPECT_EQ(code_page_1250[b], iconv_code_point(converter, b)) << "byte " << b;
  iconv_close(converter);
}

}  // namespace
}  // namespace veltoro
