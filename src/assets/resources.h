#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace veltoro {

// The bytes of a data file carried inside the program (a PNG or WAVE of data/, by its file name
// without extension), looked up without regard to case; empty when there is none.
std::span<const uint8_t> find_resource(std::string_view name);

}  // namespace veltoro
