#include "graphics/resources.h"

namespace veltoro {

std::span<const uint8_t> find_resource(std::string_view) {
  return {};
}

}  // namespace veltoro
