#pragma once
// Helpers of the table-file tests: files of given bytes, file-permission checks that hold also
// for root, a size limit that makes writes fail midway, and a small full file system.
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace veltoro::file_test {

// The bytes of a file (empty when it cannot be read).
inline std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes bytes as the whole file.
inline void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The entries of a folder, by name.
inline std::vector<std::string> entries_of(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  return names;
}

// While it lives, this thread is subject to file permissions even when running as root: the
// capabilities that override them are taken out of its effective set, and put back at the end.
class permissions_bind {
 public:
  permissions_bind() {
    if (::geteuid() != 0)
      return;
    if (!get(data_))
      return;
    __user_cap_data_struct lowered[2] = {data_[0], data_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      lowered[cap / 32].effective &= ~(1u << (cap % 32));
    lowered_ = set(lowered);
  }
  ~permissions_bind() {
    if (lowered_)
      set(data_);
  }
  permissions_bind(const permissions_bind&) = delete;
  permissions_bind& operator=(const permissions_bind&) = delete;

 private:
  static bool get(__user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
  }
  static bool set(__user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
  }
  __user_cap_data_struct data_[2] = {};
  bool lowered_ = false;
};

// True when a file of mode 000 really cannot be opened for reading here.
inline bool unreadable_files_are_unreadable(const std::filesystem::path& dir) {
  const std::string probe = (dir / "probe").string();
  write_bytes(probe, {1});
  ::chmod(probe.c_str(), 0);
  const int fd = ::open(probe.c_str(), O_RDONLY);
  if (fd >= 0)
    ::close(fd);
  std::filesystem::remove(probe);
  return fd < 0;
}

// True when nothing can be created in dir here.
inline bool cannot_create_in(const std::filesystem::path& dir) {
  const std::string probe = (dir / "probe").string();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0)
    return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

// While it lives, no file of this process may grow beyond limit bytes: a write past it fails
// with EFBIG, as a disk that fills up midway would fail it (the signal that comes with it is
// ignored meanwhile).
class file_size_limit {
 public:
  explicit file_size_limit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~file_size_limit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_handler_);
  }
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_handler_ = SIG_DFL;
};

// A small tmpfs mounted on a fresh folder while it lives, when this process may mount one.
class small_file_system {
 public:
  small_file_system(const std::filesystem::path& where, const std::string& size) : where_(where) {
    std::filesystem::create_directories(where_);
    const std::string options = "size=" + size;
    mounted_ = ::mount("tmpfs", where_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~small_file_system() {
    if (mounted_)
      ::umount2(where_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(where_, ignored);
  }
  small_file_system(const small_file_system&) = delete;
  small_file_system& operator=(const small_file_system&) = delete;
  // Whether the tmpfs is there.
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

}  // namespace veltoro::file_test
