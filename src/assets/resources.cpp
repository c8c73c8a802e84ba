#include "assets/resources.h"

#include "assets/resource_table.h"

namespace veltoro {
namespace {

char lower_ascii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when name (stored in lower case) equals wanted without regard to ASCII case.
bool same_name(const char* name, std::string_view wanted) {
  for (char c : wanted) {
    if (*name == '\0' || *name != lower_ascii(c))
      return false;
    ++name;
  }
  return *name == '\0';
}

}  // namespace

std::span<const uint8_t> find_resource(std::string_view name) {
  for (const ResourceEntry& entry : resource_table()) {
    if (same_name(entry.name, name))
      return {entry.begin, entry.end};
  }
  return {};
}

}  // namespace veltoro
