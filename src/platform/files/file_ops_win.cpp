// Windows: reading and the atomic replace with wide-character paths. The new file is written
// and flushed beside the old one, given the old one's attributes (as the Linux twin keeps the
// mode), and renamed over it by MoveFileExW in one step (ReplaceFileW only when the old file is
// held open and there is no other way: it is no single step, see replace_open_file). Virus scanners
// and indexers open files for a moment, so a refusal of access or a sharing violation is tried
// again a few times.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "core/text/wide_win.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/files/win_files.h"

namespace veltoro {

namespace {

constexpr int replace_attempts = 20;
constexpr std::chrono::milliseconds replace_pause{25};
// FileRenameInfoEx, which MinGW's headers offer only to a _WIN32_WINNT of 0x0A000002.
constexpr auto file_rename_info_ex = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
// What a new file takes over from the old one.
constexpr DWORD kept_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool passing_refusal(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
         error == ERROR_LOCK_VIOLATION;
}

bool write_all(HANDLE file, std::span<const uint8_t> bytes, DWORD& error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD n = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    if (!WriteFile(file, bytes.data() + done, wanted, &n, nullptr)) {
      error = GetLastError();
      return false;
    }
    if (n == 0) {
      error = ERROR_WRITE_FAULT;
      return false;
    }
    done += n;
  }
  return true;
}

// Creates a new file next to the target, exclusively; the handle, and its full path in name.
HANDLE create_temporary(const std::wstring& target, std::wstring& name) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = target.substr(0, slash + 1);
  const std::wstring file = target.substr(slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + temporary_name<wchar_t>(file, GetCurrentProcessId(), attempt);
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
      return handle;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// Renames from over to with the rename of POSIX (Windows 10 1809 and later, on NTFS): one step
// that also replaces a file other programs have open, sharing its deletion; they go on reading
// the old one. 0 or the Win32 error code.
DWORD posix_rename(const std::wstring& from, const std::wstring& to) {
  win_handle file(CreateFileW(from.c_str(), DELETE | SYNCHRONIZE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid())
    return GetLastError();
  std::vector<uint8_t> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(to.size() * sizeof(wchar_t));
  std::copy(to.begin(), to.end(), rename->FileName);
  if (!SetFileInformationByHandle(file.get(), file_rename_info_ex, rename,
                                  static_cast<DWORD>(buffer.size())))
    return GetLastError();
  return 0;
}

// True when the file at path may be replaced now: no other program holds it without letting it
// be deleted. A failed ReplaceFileW can leave files of its own behind, so it is only asked when
// it can succeed.
bool replaceable(const std::wstring& path) {
  win_handle probe(CreateFileW(path.c_str(), DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return probe.valid();
}

// ReplaceFileW, which replaces a file other programs have open (sharing its deletion) also
// where the POSIX rename is missing (Windows before 10 1809, other file systems, wine). It is
// not one step: a process ended inside it can leave no file under the name. 0 or the error.
DWORD replace_open_file(const std::wstring& temporary, const std::wstring& target) {
  if (!replaceable(target))
    return ERROR_SHARING_VIOLATION;
  if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                   REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                   nullptr))
    return 0;
  return GetLastError();
}

// Puts the written temporary file in the target's place: MoveFileExW's rename, one step; when
// another program holds the old file open, the POSIX rename (one step too), else ReplaceFileW.
// 0 or the Win32 error code.
DWORD put_in_place_now(const std::wstring& temporary, const std::wstring& target) {
  DWORD error = 0;
  for (int attempt = 0; attempt < replace_attempts; ++attempt) {
    if (attempt > 0)
      std::this_thread::sleep_for(replace_pause);
    if (MoveFileExW(temporary.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return 0;
    error = GetLastError();
    if (passing_refusal(error) &&
        (posix_rename(temporary, target) == 0 || replace_open_file(temporary, target) == 0))
      return 0;
    if (!passing_refusal(error))
      return error;
  }
  return error;
}

// The full wide path of the file of that name in place's folder.
std::wstring beside_path(const file_place& place, const std::string& name) {
  const std::wstring target = place_path(place.path);
  return target.substr(0, target.find_last_of(L"\\/") + 1) + wide_text(name);
}

read_result read_exact_path(const std::wstring& wide, std::span<uint8_t> bytes);

write_result failure(DWORD error, const char* step) {
  return {errno_from_win32(error), step};
}

// What identifies the open file: its volume and index, size, attributes and last write.
file_identity identity_of(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info))
    return {};
  file_identity identity;
  identity.exists = true;
  identity.device = static_cast<dev_t>(info.dwVolumeSerialNumber);
  identity.file_number = static_cast<uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
  identity.size =
      static_cast<off_t>(static_cast<uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow);
  identity.mode = static_cast<mode_t>(info.dwFileAttributes & kept_attributes);
  identity.changed_ns =
      static_cast<int64_t>(static_cast<uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32 |
                           info.ftLastWriteTime.dwLowDateTime) *
      100;
  return identity;
}

}  // namespace

read_result read_exact_file(const file_place& place, std::span<uint8_t> bytes) {
  return read_exact_path(place_path(place.path), bytes);
}

read_result read_exact_file(const file_place& place, const std::string& name,
                            std::span<uint8_t> bytes) {
  return read_exact_path(beside_path(place, name), bytes);
}

namespace {

read_result read_exact_path(const std::wstring& wide, std::span<uint8_t> bytes) {
  if (wide.starts_with(L"\\\\.\\"))
    return {read_outcome::not_a_file, 0, {}};  // a device ("NUL", "CON")
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND)
      return {read_outcome::missing, 0, {}};
    return {read_outcome::failed, errno_from_win32(error), {}};
  }
  // A folder or a link put there since the place was found is never read.
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
    return {read_outcome::not_a_file, 0, {}};
  win_handle file(open_for_reading(wide));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND)
      return {read_outcome::missing, 0, {}};
    return {read_outcome::failed, errno_from_win32(error), {}};
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK)
    return {read_outcome::not_a_file, 0, {}};
  const file_identity identity = identity_of(file.get());
  if (!identity.exists)
    return {read_outcome::failed, errno_from_win32(GetLastError()), {}};
  if (identity.size != static_cast<off_t>(bytes.size()))
    return {read_outcome::wrong_size, 0, identity};
  DWORD error = 0;
  const long long n = read_some(file.get(), bytes.data(), bytes.size(), error);
  if (n < 0)
    return {read_outcome::failed, errno_from_win32(error), identity};
  if (static_cast<std::size_t>(n) != bytes.size())
    return {read_outcome::wrong_size, 0, identity};  // it shrank under us
  return {read_outcome::done, 0, identity};
}

}  // namespace

staged_file::staged_file(const file_place& place, const file_identity& old,
                         std::span<const uint8_t> bytes)
    : place_(place) {
  const std::wstring target = place_path(place.path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (old.exists && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    result_ = {EACCES, "the file is write-protected"};
    return;
  }
  std::wstring temporary;
  win_handle file(create_temporary(target, temporary));
  if (!file.valid()) {
    result_ = failure(GetLastError(), "cannot create a new file beside it");
    return;
  }
  temporary_ = utf8_text(temporary);
  DWORD error = 0;
  if (!write_all(file.get(), bytes, error)) {
    result_ = failure(error, "cannot write");
  } else if (!FlushFileBuffers(file.get())) {
    result_ = failure(GetLastError(), "cannot flush it to disk");
  } else if (const DWORD closed = file.close_now(); closed != 0) {
    result_ = failure(closed, "cannot close");
  } else if (old.exists && attributes != INVALID_FILE_ATTRIBUTES &&
             !SetFileAttributesW(temporary.c_str(), attributes & kept_attributes)) {
    result_ = failure(GetLastError(), "cannot set its attributes");
  }
}

staged_file::~staged_file() {
  if (!temporary_.empty())
    DeleteFileW(wide_text(temporary_).c_str());
}

write_result staged_file::put_in_place() {
  if (!result_)
    return result_;
  if (const DWORD error = put_in_place_now(wide_text(temporary_), place_path(place_.path));
      error != 0)
    return failure(error, "cannot put the new file in place");
  temporary_.clear();
  return {};
}

swap_result staged_file::swap_in() {
  // No swap of two names in one step here: the caller moves the file aside first.
  if (!result_)
    return {swap_outcome::failed, result_, {}};
  return {swap_outcome::unsupported, {}, {}};
}

swap_result staged_file::place_if_free() {
  if (!result_)
    return {swap_outcome::failed, result_, {}};
  const std::wstring temporary = wide_text(temporary_);
  const std::wstring target = place_path(place_.path);
  DWORD error = 0;
  for (int attempt = 0; attempt < replace_attempts; ++attempt) {
    if (attempt > 0)
      std::this_thread::sleep_for(replace_pause);
    // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file.
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      temporary_.clear();
      return {swap_outcome::placed, {}, {}};
    }
    error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
      return {swap_outcome::occupied, {}, {}};
    if (!passing_refusal(error))
      break;
  }
  return {swap_outcome::failed, failure(error, "cannot put the new file in place"), {}};
}

int move_aside(const file_place& place, std::string& aside) {
  const std::wstring target = place_path(place.path);
  const std::wstring file = target.substr(target.find_last_of(L"\\/") + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    aside = utf8_text(temporary_name<wchar_t>(file, GetCurrentProcessId(), 100 + attempt));
    const std::wstring to = beside_path(place, aside);
    DWORD error = 0;
    for (int pass = 0; pass < replace_attempts; ++pass) {
      if (pass > 0)
        std::this_thread::sleep_for(replace_pause);
      if (MoveFileExW(target.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return 0;
      error = GetLastError();
      if (!passing_refusal(error))
        break;
    }
    if (error == ERROR_FILE_NOT_FOUND)
      return ENOENT;
    // Held open by another program without sharing its deletion: it cannot be moved.
    if (passing_refusal(error))
      return ENOSYS;
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS)
      return errno_from_win32(error);
  }
  return EEXIST;
}

int put_back(const file_place& place, const std::string& name, bool exchange) {
  if (exchange)
    return ENOSYS;
  if (MoveFileExW(beside_path(place, name).c_str(), place_path(place.path).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  return errno_from_win32(GetLastError());
}

bool remove_beside(const file_place& place, const std::string& name) {
  return DeleteFileW(beside_path(place, name).c_str()) != 0;
}

void make_durable(const file_place&) {
  // MOVEFILE_WRITE_THROUGH has made the rename durable; Windows has no folder flush.
}

}  // namespace veltoro
