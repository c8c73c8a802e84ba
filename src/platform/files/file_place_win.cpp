// Windows: what stands at the name, found with wide-character paths. A symbolic link (or
// junction) is followed, to the file Windows itself resolves, only when this user, an
// administrator or the system made it (creating one takes a privilege Windows grants them);
// otherwise it is not ours and neither it nor what it names is touched. The folder is not kept
// open: every later step works on the full path.
#include <aclapi.h>
#include <sddl.h>

#include <array>
#include <cerrno>
#include <vector>

#include "core/text/wide_win.h"
#include "platform/files/file_place.h"
#include "platform/files/win_files.h"

namespace veltoro {

namespace {

// The owner of the file or link at path (not followed), as a security identifier; empty when
// it cannot be read.
std::vector<uint8_t> owner_of(const std::wstring& path) {
  win_handle file(CreateFileW(
      path.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid())
    return {};
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(file.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                      nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
    return {};
  std::vector<uint8_t> sid;
  if (owner != nullptr && IsValidSid(owner)) {
    const auto* bytes = static_cast<const uint8_t*>(owner);
    sid.assign(bytes, bytes + GetLengthSid(owner));
  }
  LocalFree(descriptor);
  return sid;
}

// Whether the security identifier owner is this process's user, an administrator or the system.
bool trusted_sid(const std::vector<uint8_t>& sid) {
  if (sid.empty())
    return false;
  const PSID owner = const_cast<uint8_t*>(sid.data());
  if (IsWellKnownSid(owner, WinLocalSystemSid) ||
      IsWellKnownSid(owner, WinBuiltinAdministratorsSid))
    return true;
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return false;
  // TOKEN_USER followed by the SID it points at.
  alignas(TOKEN_USER) std::array<uint8_t, sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE> user{};
  DWORD size = 0;
  const bool got =
      GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size);
  CloseHandle(token);
  return got && EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
}

std::string sid_text(const std::vector<uint8_t>& sid) {
  LPWSTR text = nullptr;
  if (sid.empty() || !ConvertSidToStringSidW(const_cast<uint8_t*>(sid.data()), &text))
    return "another user";
  std::string name = "made by " + utf8_text(text);
  LocalFree(text);
  return name;
}

// The path Windows resolves the link at path to; empty with errno set when it leads nowhere.
std::wstring resolved(const std::wstring& path) {
  win_handle file(CreateFileW(path.c_str(), 0,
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
    return L"\\\\" + final_path.substr(8);
  if (final_path.starts_with(L"\\\\?\\"))
    return final_path.substr(4);
  return final_path;
}

// Fills in what stands at the full path wide (no link there).
void look_at(file_place& place, const std::wstring& wide) {
  place.path = utf8_text(wide);
  place.name = utf8_text(wide.substr(wide.find_last_of(L"\\/") + 1));
  if (wide.starts_with(L"\\\\.\\")) {
    place.kind = place_kind::not_a_file;
    place.what = "a device";
    return;
  }
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      place.kind = error == ERROR_FILE_NOT_FOUND ? place_kind::usable : place_kind::failed;
      place.error = errno_from_win32(error);
      return;
    }
    place.kind = place_kind::failed;
    place.error = errno_from_win32(error);
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    place.kind = place_kind::not_a_file;
    place.what = "a folder";
    return;
  }
  place.kind = place_kind::usable;
  place.exists = true;
}

}  // namespace

file_place locate_file(const std::string& path) {
  file_place place;
  const std::wstring wide = full_wide_path(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    look_at(place, wide);
    return place;
  }
  const std::vector<uint8_t> owner = owner_of(wide);
  if (!trusted_sid(owner)) {
    place.kind = place_kind::not_ours;
    place.path = utf8_text(wide);
    place.what = sid_text(owner);
    return place;
  }
  const std::wstring target = resolved(wide);
  if (target.empty()) {
    place.kind = place_kind::failed;
    place.error = errno;
    place.path = utf8_text(wide);
    place.what = "cannot follow the link";
    return place;
  }
  look_at(place, target);
  return place;
}

}  // namespace veltoro
