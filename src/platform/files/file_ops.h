#pragma once
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <string>

#include "platform/files/file_place.h"

namespace veltoro {

// Which file a name stood for when it was read: a later look tells whether it is still that
// one, with the same bytes, or whether something else has been put there meanwhile.
struct file_identity {
  bool exists = false;  // a regular file was there
  dev_t device = 0;
  uint64_t file_number = 0;  // its number on the device: the inode, or Windows' file index
  off_t size = 0;
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;         // the permission bits
  int64_t changed_ns = 0;  // the last change of its contents
};

// How reading a file of a known size ended.
enum class read_outcome : uint8_t {
  done,        // exactly the expected bytes were read
  missing,     // nothing is there
  wrong_size,  // a regular file of another size (nothing read)
  not_a_file,  // something else than a regular file is there now (never read)
  failed,      // the system refused to open or read it (see error)
};

// The outcome of read_exact_file, with the system's error code for a failure.
struct read_result {
  read_outcome outcome = read_outcome::missing;
  int error = 0;
  file_identity identity;  // the file read (exists is false unless a regular file was there)
};

// Reads the whole regular file at place into bytes when its size is exactly bytes.size(). The
// name is opened for reading only, never through a link and never blocking on a pipe or device.
read_result read_exact_file(const file_place& place, std::span<uint8_t> bytes);

// As read_exact_file, for the file of another name in place's folder.
read_result read_exact_file(const file_place& place, const std::string& name,
                            std::span<uint8_t> bytes);

// Whether the file at place is still the one described by seen (or still absent), with the
// given bytes: nothing else has been put there since it was read.
bool still_the_same(const file_place& place, const file_identity& seen,
                    std::span<const uint8_t> bytes);

// The outcome of a file step: error 0 on success, else the system's error code and the step
// that failed (a short phrase for a message).
struct write_result {
  int error = 0;
  const char* step = "";
  explicit operator bool() const { return error == 0; }
};

// How putting a staged file at the name went.
enum class swap_outcome : uint8_t {
  swapped,      // the new file is at the name; what was there is now under the displaced name
  placed,       // nothing was there; the new file is at the name now
  occupied,     // nothing was there when looked at, but something is now: nothing was done
  unsupported,  // the file system cannot swap two names in one step: nothing was done
  failed,       // nothing was done (see error)
};

// The outcome of staged_file::swap_in.
struct swap_result {
  swap_outcome outcome = swap_outcome::failed;
  write_result error;     // failed: why
  std::string displaced;  // swapped: the name in place's folder that holds the replaced file now
};

// A new version of a file, written whole and flushed to disk beside it under a temporary
// name, not yet in place. It is removed when it goes away without being put in place.
class staged_file {
 public:
  // Writes bytes into a new file created exclusively beside place's file (never through a
  // link). When the file there now (old) exists, the new one takes its owner, group and mode,
  // and is refused when the old one is write-protected or its owner cannot be kept; a first
  // file gets 0666 less the umask.
  staged_file(const file_place& place, const file_identity& old, std::span<const uint8_t> bytes);
  ~staged_file();
  staged_file(const staged_file&) = delete;
  staged_file& operator=(const staged_file&) = delete;

  // How writing the new file went.
  const write_result& result() const { return result_; }
  // Renames the new file over place's name, atomically, so that the name holds either the old
  // file or the whole new one.
  write_result put_in_place();
  // Puts the new file at place's name and, in the same step, what stood there under the new
  // file's temporary name, which the caller then owns; where nothing stands there, as
  // place_if_free does.
  swap_result swap_in();
  // Puts the new file at place's name only while nothing stands there: placed, occupied,
  // unsupported where the file system can do it only by a rename over the name, or failed.
  swap_result place_if_free();

 private:
  const file_place& place_;
  std::string temporary_;
  write_result result_;
};

// Moves the file now at place's name to a new temporary name beside it (never following a
// link), where no other copy will touch it: 0 and that name in aside, ENOENT when nothing is
// there, else the system's error code.
int move_aside(const file_place& place, std::string& aside);

// Puts the file of that name in place's folder back at place's name: swapped with what stands
// there when exchange is set, else renamed over it. 0 or the system's error code (EINVAL or
// ENOSYS where the file system cannot swap).
int put_back(const file_place& place, const std::string& name, bool exchange);

// Removes the file of that name in place's folder (never through a link); false if it could not.
bool remove_beside(const file_place& place, const std::string& name);

// Whether error says that the file system cannot give a file a second name.
inline bool no_hard_links(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV ||
         error == ENOSYS;
}

// Whether error says that the file system cannot do that kind of rename.
inline bool no_such_rename(int error) {
  return error == EINVAL || error == ENOSYS;
}

// Flushes place's folder, so that a rename done in it survives a crash of the machine.
void make_durable(const file_place& place);

}  // namespace veltoro
