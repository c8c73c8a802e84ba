#pragma once
#include <string>
#include <string_view>

namespace veltoro {

// The UTF-16 form of UTF-8 text (Windows' wide-character paths); a byte that starts no valid
// UTF-8 sequence (a stray, overlong or surrogate form) becomes U+FFFD.
std::u16string utf16_from_utf8(std::string_view text);

// The UTF-8 form of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string utf8_from_utf16(std::u16string_view text);

}  // namespace veltoro
