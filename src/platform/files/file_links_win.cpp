// Windows: a symbolic link (or junction) is followed to the file it ends at, which Windows
// itself resolves; a link that leads nowhere is an error, so the save leaves it alone.
#include <cerrno>

#include "core/text/wide_win.h"
#include "platform/files/file_links.h"
#include "platform/files/win_files.h"

namespace veltoro {

std::string link_target(const std::string& path) {
  const std::wstring wide = full_wide_path(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return path;
  win_handle file(CreateFileW(wide.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) {
    errno = errno_from_win32(GetLastError());
    return {};
  }
  std::wstring final_path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(
        file.get(), final_path.data(), static_cast<DWORD>(final_path.size()), FILE_NAME_NORMALIZED);
    if (length == 0) {
      errno = errno_from_win32(GetLastError());
      return {};
    }
    if (length < final_path.size()) {
      final_path.resize(length);
      break;
    }
    final_path.resize(length + 1);
  }
  // "\\?\C:\..." and "\\?\UNC\server\..." as ordinary paths.
  if (final_path.starts_with(L"\\\\?\\UNC\\"))
    final_path = L"\\\\" + final_path.substr(8);
  else if (final_path.starts_with(L"\\\\?\\"))
    final_path = final_path.substr(4);
  return utf8_text(final_path);
}

}  // namespace veltoro
