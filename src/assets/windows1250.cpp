#include "assets/windows1250.h"

#include <iconv.h>

#include <cstdio>

namespace veltoro {

Windows1250::Windows1250() {
  iconv_t converter = iconv_open("UTF-32LE", "WINDOWS-1250");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "veltoro: iconv has no Windows-1250; names show plain ASCII only\n");
    for (int b = 0x20; b < 0x7F; ++b)
      table_[b] = static_cast<char32_t>(b);
    return;
  }
  for (int b = 1; b < 256; ++b) {
    char in_byte = static_cast<char>(b);
    unsigned char out_bytes[4] = {};
    char* in = &in_byte;
    char* out = reinterpret_cast<char*>(out_bytes);
    size_t in_left = 1;
    size_t out_left = sizeof out_bytes;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh state for every byte
    if (iconv(converter, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1) ||
        out_left != 0)
      continue;  // undefined in the code page
    table_[b] = static_cast<char32_t>(out_bytes[0]) | static_cast<char32_t>(out_bytes[1]) << 8 |
                static_cast<char32_t>(out_bytes[2]) << 16 |
                static_cast<char32_t>(out_bytes[3]) << 24;
  }
  iconv_close(converter);
}

}  // namespace veltoro
