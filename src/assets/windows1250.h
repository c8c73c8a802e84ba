#pragma once
#include <array>
#include <cstdint>

namespace veltoro {

// The Unicode code points of the 256 Windows-1250 byte values, from the game's own fixed table.
class Windows1250 {
 public:
  // Takes the table of core/text/code_page_1250.h.
  Windows1250();

  // The code point of byte b; 0 for the bytes the code page leaves undefined (and for 0).
  char32_t operator[](uint8_t b) const { return table_[b]; }

 private:
  std::array<char32_t, 256> table_{};
};

}  // namespace veltoro
