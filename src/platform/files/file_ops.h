#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace veltoro {

// How reading a file of a known size ended.
enum class read_outcome : uint8_t {
  done,        // exactly the expected bytes were read
  missing,     // no such file, or the name is not a regular file
  wrong_size,  // a regular file of another size (nothing read)
  failed,      // the system refused to open or read it (see error)
};

// The outcome of read_exact_file, with the system's error code for a failure.
struct read_result {
  read_outcome outcome = read_outcome::missing;
  int error = 0;
};

// Reads the whole file at path into bytes when its size is exactly bytes.size(). The file is
// opened for reading only and never blocks on a pipe or device.
read_result read_exact_file(const std::string& path, std::span<uint8_t> bytes);

// Whether a regular file (not a link, folder or device) is at path.
bool regular_file_at(const std::string& path);

// The outcome of replace_file: error 0 on success, else the system's error code and the step
// that failed (a short phrase for a message).
struct write_result {
  int error = 0;
  const char* step = "";
  explicit operator bool() const { return error == 0; }
};

// Replaces the file at path by bytes so that it is either the old file or the whole new one:
// writes a new file created exclusively next to it (never through a link), flushes it to disk
// and renames it over path. The new file has the old one's permissions, or 0666 less the umask
// when there was none. A write-protected file is left alone, as is the old file on every
// failure; the temporary file never outlives the call.
write_result replace_file(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace veltoro
