// Windows: the keepsake is a second name for the file (a hard link, on NTFS), else a copy made
// under a new name; the same numbering and the same "no second keepsake of the same bytes".
#include <algorithm>
#include <array>
#include <cerrno>

#include "core/text/wide_win.h"
#include "platform/files/file_keepsake.h"
#include "platform/files/win_files.h"

namespace veltoro {

namespace {

constexpr int most_keepsakes = 1000;

// True when the two files hold the same bytes (or are one file).
bool same_bytes(const std::wstring& a, const std::wstring& b) {
  win_handle file_a(open_for_reading(a));
  win_handle file_b(open_for_reading(b));
  if (!file_a.valid() || !file_b.valid() || GetFileType(file_b.get()) != FILE_TYPE_DISK)
    return false;
  BY_HANDLE_FILE_INFORMATION info_a{}, info_b{};
  if (!GetFileInformationByHandle(file_a.get(), &info_a) ||
      !GetFileInformationByHandle(file_b.get(), &info_b) ||
      (info_b.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return false;
  if (info_a.dwVolumeSerialNumber == info_b.dwVolumeSerialNumber &&
      info_a.nFileIndexHigh == info_b.nFileIndexHigh &&
      info_a.nFileIndexLow == info_b.nFileIndexLow)
    return true;
  if (info_a.nFileSizeHigh != info_b.nFileSizeHigh || info_a.nFileSizeLow != info_b.nFileSizeLow)
    return false;
  std::array<char, 65536> chunk_a{}, chunk_b{};
  for (;;) {
    DWORD error = 0;
    const long long n_a = read_some(file_a.get(), chunk_a.data(), chunk_a.size(), error);
    const long long n_b = read_some(file_b.get(), chunk_b.data(), chunk_b.size(), error);
    if (n_a < 0 || n_a != n_b)
      return false;
    if (n_a == 0)
      return true;
    if (!std::equal(chunk_a.begin(), chunk_a.begin() + n_a, chunk_b.begin()))
      return false;
  }
}

// Copies the file into a new file named to, flushed; nothing is left under to on failure.
// 0 or the Win32 error code.
DWORD copy_into_new(const std::wstring& from, const std::wstring& to) {
  if (!CopyFileW(from.c_str(), to.c_str(), TRUE))
    return GetLastError();
  win_handle copy(CreateFileW(to.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!copy.valid() || !FlushFileBuffers(copy.get())) {
    const DWORD error = GetLastError();
    copy.close_now();
    DeleteFileW(to.c_str());
    return error != 0 ? error : ERROR_WRITE_FAULT;
  }
  return 0;
}

}  // namespace

keepsake_result keep_beside(const std::string& path) {
  const std::wstring file = full_wide_path(path);
  for (int n = 0; n < most_keepsakes; ++n) {
    std::wstring name = file + L".rejected";
    if (n > 0)
      name += L"." + std::to_wstring(n);
    // A second name for the same file: no copy, and it either exists whole or not at all.
    if (CreateHardLinkW(name.c_str(), file.c_str(), nullptr))
      return {utf8_text(name), 0};
    DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
      // No hard links here (FAT, a network share): a copy instead.
      error = copy_into_new(file, name);
      if (error == 0)
        return {utf8_text(name), 0};
    }
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
      return {"", errno_from_win32(error)};
    if (same_bytes(file, name))
      return {utf8_text(name), 0};
  }
  return {"", EEXIST};
}

}  // namespace veltoro
