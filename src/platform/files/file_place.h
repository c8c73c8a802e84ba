#pragma once
#include <cstdint>
#include <string>

#include "platform/files/unique_fd.h"

namespace veltoro {

// What stands at a file's name, as far as the game may use it.
enum class place_kind : uint8_t {
  usable,      // a regular file, or nothing yet: the game may read and replace it
  not_a_file,  // a folder, device, FIFO or socket: never opened for reading, never replaced
  not_ours,    // a symbolic link this user must not follow: planted by someone else
  failed,      // the system refused to say what is there (see error)
};

// Where a file is: the folder that holds it, opened, and its name in that folder. Every later
// step works on the open folder and never follows a link at the name itself, so a link put in
// its place afterwards is not followed either.
struct file_place {
  place_kind kind = place_kind::failed;
  unique_fd folder;     // the folder holding the file (the one given, or a trusted link's)
  std::string name;     // the file's name in that folder
  std::string path;     // the file's path, for messages (a followed link's target)
  bool exists = false;  // usable: a regular file is there now
  std::string what;     // not_a_file: "a folder", "a character device"...; not_ours: the link's
                        // owner; failed: what could not be done, when it was following a link
  int error = 0;        // failed: the system's error code
};

// Finds what stands at path without trusting another user, one folder at a time. Every
// symbolic link on the way, at the name or inside a followed link's target, is held to the same
// rule: followed only when this user made it, or root made it in a folder of root's that no one
// else may change names in (not writable by others, or sticky). Otherwise it is not ours, and
// nothing it names is touched.
file_place locate_file(const std::string& path);

}  // namespace veltoro
