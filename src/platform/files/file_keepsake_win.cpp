// Windows: the keepsake is a second name for the file (a hard link, on NTFS), else a copy made
// under a new name; the same numbering and the same "no second keepsake of the same bytes".
#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <vector>

#include "core/text/wide_win.h"
#include "platform/files/file_keepsake.h"
#include "platform/files/file_names.h"
#include "platform/files/win_files.h"

namespace veltoro {

namespace {

constexpr int unique_keepsakes = 100;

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
  // Files larger than 64 KiB are told apart by their identity alone, never read.
  if (info_a.nFileSizeHigh != info_b.nFileSizeHigh || info_a.nFileSizeLow != info_b.nFileSizeLow ||
      info_a.nFileSizeHigh != 0 || info_a.nFileSizeLow > 65536)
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

// Copies at most limit bytes of the file into a new file named to, flushed; nothing is left
// under to on failure. partial tells whether the file had more. 0 or the Win32 error code.
DWORD copy_into_new(const std::wstring& from, const std::wstring& to, std::size_t limit,
                    bool& partial) {
  win_handle source(open_for_reading(from));
  if (!source.valid())
    return GetLastError();
  win_handle copy(CreateFileW(to.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!copy.valid())
    return GetLastError();
  std::vector<char> bytes(limit + 1);
  DWORD error = 0;
  const long long n = read_some(source.get(), bytes.data(), bytes.size(), error);
  partial = n > static_cast<long long>(limit);
  const DWORD wanted = static_cast<DWORD>(std::min<long long>(n, static_cast<long long>(limit)));
  DWORD written = 0;
  if (n < 0) {
  } else if (!WriteFile(copy.get(), bytes.data(), wanted, &written, nullptr) || written != wanted ||
             !FlushFileBuffers(copy.get())) {
    error = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
  }
  if (error == 0)
    error = copy.close_now();
  if (error != 0) {
    if (copy.valid())
      copy.close_now();
    DeleteFileW(to.c_str());
  }
  return error;
}

// The n-th name a keepsake may take.

bool taken(DWORD error) {
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

}  // namespace

keepsake_result keep_beside(const file_place& place, const file_identity&, std::size_t copy_limit) {
  const std::time_t now = std::time(nullptr);
  const std::wstring file = place_path(place.path);
  for (int n = 0; n < numbered_keepsakes + unique_keepsakes; ++n) {
    const std::wstring name = keepsake_name<wchar_t>(file, n, now, GetCurrentProcessId());
    keepsake_result kept{utf8_text(name)};
    // A second name for the same file: no copy, and it either exists whole or not at all.
    if (CreateHardLinkW(name.c_str(), file.c_str(), nullptr))
      return kept;
    DWORD error = GetLastError();
    if (!taken(error)) {
      // No hard links here (FAT, a network share): the file goes to the keepsake's name itself,
      // never over another file; only where that is refused too, a copy.
      if (MoveFileExW(file.c_str(), name.c_str(), MOVEFILE_WRITE_THROUGH)) {
        kept.moved = true;
        return kept;
      }
      error = GetLastError();
      if (!taken(error))
        error = copy_into_new(file, name, copy_limit, kept.partial);
    }
    if (error == 0)
      return kept;
    if (!taken(error))
      return {"", errno_from_win32(error)};
    if (same_bytes(file, name))
      return kept;
  }
  return {"", EEXIST};
}

}  // namespace veltoro
