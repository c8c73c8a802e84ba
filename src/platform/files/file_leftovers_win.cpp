// Windows: the same leftovers (".<name>.<pid>-<n>.tmp" beside the file) of processes that no
// longer run, owned by this user and old enough, found with wide-character names.
#include <aclapi.h>

#include <string_view>
#include <vector>

#include "core/text/wide_win.h"
#include "platform/files/file_leftovers.h"
#include "platform/files/file_names.h"
#include "platform/files/win_files.h"

namespace veltoro {

namespace {

bool process_gone(DWORD pid) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr)
    return GetLastError() == ERROR_INVALID_PARAMETER;  // no process has that id
  DWORD code = 0;
  const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
  CloseHandle(process);
  return ended;
}

// The security identifier of the user this process runs as.
std::vector<uint8_t> own_user() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<uint8_t> data(size);
  const bool got = size != 0 && GetTokenInformation(token, TokenUser, data.data(), size, &size);
  CloseHandle(token);
  if (!got)
    return {};
  const PSID sid = reinterpret_cast<TOKEN_USER*>(data.data())->User.Sid;
  const auto* bytes = static_cast<const uint8_t*>(sid);
  return {bytes, bytes + GetLengthSid(sid)};
}

bool owned_by(const std::wstring& path, const std::vector<uint8_t>& user) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                            nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  const bool same =
      owner != nullptr && !user.empty() && EqualSid(owner, const_cast<uint8_t*>(user.data()));
  LocalFree(descriptor);
  return same;
}

// Seconds since 1970 of a FILETIME.
std::time_t unix_seconds(const FILETIME& time) {
  const int64_t steps =
      static_cast<int64_t>(static_cast<uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime);
  return static_cast<std::time_t>((steps - 116444736000000000) / 10000000);
}

}  // namespace

int remove_leftover_temporaries(const file_place& place, std::time_t now) {
  const std::wstring target = place_path(place.path);
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = target.substr(0, slash + 1);
  const std::wstring file = target.substr(slash + 1);
  WIN32_FIND_DATAW found{};
  const HANDLE search =
      FindFirstFileExW((folder + L"." + file + L".*.tmp").c_str(), FindExInfoBasic, &found,
                       FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE)
    return 0;
  const std::vector<uint8_t> user = own_user();
  int removed = 0;
  do {
    const auto owner = static_cast<DWORD>(temporary_owner<wchar_t>(found.cFileName, file));
    if (owner == 0 || owner == GetCurrentProcessId() ||
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        now - unix_seconds(found.ftLastWriteTime) < leftover_age_s)
      continue;
    const std::wstring leftover = folder + found.cFileName;
    if (owned_by(leftover, user) && process_gone(owner) && DeleteFileW(leftover.c_str()))
      ++removed;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return removed;
}

}  // namespace veltoro
