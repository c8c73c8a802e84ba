#pragma once
// Windows only: UTF-8 text as the wide-character strings of the Windows API (UTF-16 in a 16-bit
// wchar_t), and back.
#include <string>
#include <string_view>

#include "core/text/utf16.h"

namespace veltoro {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Windows API's wide characters");

// The wide-character form of UTF-8 text (a path, a family name).
inline std::wstring wide_text(std::string_view utf8) {
  const std::u16string text = utf16_from_utf8(utf8);
  return {text.begin(), text.end()};
}

// The UTF-8 form of a wide-character string.
inline std::string utf8_text(std::wstring_view wide) {
  return utf8_from_utf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace veltoro
