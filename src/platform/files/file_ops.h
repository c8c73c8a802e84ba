#pragma once
#include <sys/types.h>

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

 private:
  const file_place& place_;
  std::string temporary_;
  write_result result_;
};

// Flushes place's folder, so that a rename done in it survives a crash of the machine.
void make_durable(const file_place& place);

}  // namespace veltoro
