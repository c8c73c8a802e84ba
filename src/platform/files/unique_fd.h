#pragma once
#include <unistd.h>

#include <utility>

namespace veltoro {

// Owns one file descriptor and closes it when it goes out of scope.
class unique_fd {
 public:
  unique_fd() = default;
  // Takes ownership of fd (-1 for none).
  explicit unique_fd(int fd) : fd_(fd) {}
  ~unique_fd() { reset(); }
  unique_fd(unique_fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  unique_fd& operator=(unique_fd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  unique_fd(const unique_fd&) = delete;
  unique_fd& operator=(const unique_fd&) = delete;

  // The descriptor, or -1.
  int get() const { return fd_; }
  // Whether a descriptor is held.
  explicit operator bool() const { return fd_ >= 0; }
  // Closes the descriptor now: 0, or the system's error code. An interrupted close has still
  // released the descriptor on Linux, so it counts as done and is never repeated.
  int close_now();
  // Closes the descriptor, ignoring the outcome.
  void reset() { static_cast<void>(close_now()); }

 private:
  int fd_ = -1;
};

}  // namespace veltoro
