#pragma once
// Windows only: what the Windows twins of the file operations share.
#include <windows.h>

#include <string>

namespace veltoro {

// The errno value that tells the Win32 error code best (for std::strerror in the messages).
int errno_from_win32(DWORD error);

// The full wide-character path of a UTF-8 path (ReplaceFileW wants full paths).
std::wstring full_wide_path(const std::string& path);

// Closes a file handle when it goes out of scope, unless released first.
class win_handle {
 public:
  explicit win_handle(HANDLE handle) : handle_(handle) {}
  ~win_handle() {
    if (valid())
      CloseHandle(handle_);
  }
  win_handle(const win_handle&) = delete;
  win_handle& operator=(const win_handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  // Closes now; 0 or the Win32 error code of the close.
  DWORD close_now() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) ? 0 : GetLastError();
  }

 private:
  HANDLE handle_;
};

// The wide-character full path of the file at place.
std::wstring place_path(const std::string& path);

// A CRT descriptor that owns handle (for unique_fd, which closes it), or -1.
int descriptor_of(HANDLE handle);

// Opens an existing file for reading, shared with every other reader, writer and replacer.
HANDLE open_for_reading(const std::wstring& path);

// Reads up to size bytes; the count read, or -1 with the Win32 error in error.
long long read_some(HANDLE file, void* into, std::size_t size, DWORD& error);

}  // namespace veltoro
