#pragma once
#include <string>

namespace veltoro {

// The file that path stands for: path itself when it is no symbolic link (or does not exist),
// otherwise the end of its chain of links, each relative link read from the folder of the link.
// An empty string, with errno set (ELOOP for a chain too long), when a link cannot be read.
std::string link_target(const std::string& path);

}  // namespace veltoro
