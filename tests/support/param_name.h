#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace veltoro {

// A parameterised test's name made from its case's description, as GoogleTest's name generator
// wants it: letters and digits kept, every run of other characters one underscore ("gone left
// x+w=0" -> "gone_left_x_w_0").
inline std::string param_name(std::string_view description) {
  std::string name;
  for (const char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_')
    name.pop_back();
  return name;
}

}  // namespace veltoro
