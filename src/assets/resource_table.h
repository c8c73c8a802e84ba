#pragma once
#include <cstdint>
#include <span>

namespace veltoro {

// One file of data/ carried inside the program: its lower-case name and its bytes.
struct ResourceEntry {
  const char* name;  // path below data/ without extension, lower case ("icons/48x48/veltoro")
  const uint8_t* begin;
  const uint8_t* end;
};

// Every carried resource (the table is generated at build time from the files under data/).
std::span<const ResourceEntry> resource_table();

}  // namespace veltoro
