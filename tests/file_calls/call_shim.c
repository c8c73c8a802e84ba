// Stands between the game and the C library's file calls when preloaded (LD_PRELOAD), so a
// test can make one chosen call fail with a chosen error, as a signal (EINTR) or the system
// would, or stop the process at a chosen call, as Ctrl+Z or a frozen desktop would.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Up to four armed failures at a time, each counting the calls it watches.
struct armed_failure {
  char call[32];  // "" for any call
  int at;         // which watched call fails (1 the next, -1 every one), 0 when this slot is free
  int error;
  int seen;
};
static struct armed_failure armed[4];
static char stopping_call[32];
static int stopping_left;  // calls of stopping_call still to pass before the one that stops
static char hit_calls[512];  // the names of the calls made to fail, space-separated

// Arms the shim (once more): the nth call from now of the named function, or of any wrapped
// function when name is empty, fails with error; every call from now when nth is -1.
void veltoro_shim_fail(const char* name, int nth, int error) {
  for (int i = 0; i < 4; ++i) {
    if (armed[i].at == 0) {
      snprintf(armed[i].call, sizeof armed[i].call, "%s", name);
      armed[i].at = nth;
      armed[i].error = error;
      armed[i].seen = 0;
      return;
    }
  }
}

// Stops the process with SIGSTOP at the nth call from now of the named function, once.
void veltoro_shim_stop_at(const char* name, int nth) {
  snprintf(stopping_call, sizeof stopping_call, "%s", name);
  stopping_left = nth - 1;
}

// The names of the calls made to fail since the last clear, space-separated.
const char* veltoro_shim_failed_calls(void) {
  return hit_calls;
}

// Disarms the shim and forgets what it did.
void veltoro_shim_clear(void) {
  memset(armed, 0, sizeof armed);
  stopping_call[0] = '\0';
  hit_calls[0] = '\0';
}

// Whether this call of name is one to fail; counts it.
static int fails_now(const char* name) {
  if (stopping_call[0] != '\0' && strcmp(stopping_call, name) == 0 && stopping_left-- == 0) {
    stopping_call[0] = '\0';
    raise(SIGSTOP);
  }
  for (int i = 0; i < 4; ++i) {
    struct armed_failure* f = &armed[i];
    if (f->at == 0 || (f->call[0] != '\0' && strcmp(f->call, name) != 0))
      continue;
    if (f->at > 0 && ++f->seen != f->at)
      continue;
    if (f->at > 0)
      f->at = 0;
    if (strlen(hit_calls) + strlen(name) + 2 < sizeof hit_calls) {
      strcat(hit_calls, name);
      strcat(hit_calls, " ");
    }
    errno = f->error;
    return 1;
  }
  return 0;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int openat(int dir, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = (mode_t)va_arg(args, int);
    va_end(args);
  }
  if (fails_now("openat"))
    return -1;
  return NEXT(openat)(dir, path, flags, mode);
}

ssize_t read(int fd, void* into, size_t size) {
  if (fails_now("read"))
    return -1;
  return NEXT(read)(fd, into, size);
}

ssize_t write(int fd, const void* from, size_t size) {
  // Standard error is the tests' own, never the game's file.
  if (fd != 2 && fails_now("write"))
    return -1;
  return NEXT(write)(fd, from, size);
}

int fsync(int fd) {
  if (fails_now("fsync"))
    return -1;
  return NEXT(fsync)(fd);
}

int close(int fd) {
  // An interrupted close has still closed the descriptor on Linux.
  const int result = NEXT(close)(fd);
  if (fails_now("close"))
    return -1;
  return result;
}

int fstat(int fd, struct stat* info) {
  if (fails_now("fstat"))
    return -1;
  return NEXT(fstat)(fd, info);
}

int fstatat(int dir, const char* path, struct stat* info, int flags) {
  if (fails_now("fstatat"))
    return -1;
  return NEXT(fstatat)(dir, path, info, flags);
}

int renameat(int from_dir, const char* from, int to_dir, const char* to) {
  if (fails_now("renameat"))
    return -1;
  return NEXT(renameat)(from_dir, from, to_dir, to);
}

int renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) {
  if (fails_now("renameat2"))
    return -1;
  return NEXT(renameat2)(from_dir, from, to_dir, to, flags);
}

int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  if (fails_now("linkat"))
    return -1;
  return NEXT(linkat)(from_dir, from, to_dir, to, flags);
}

int unlinkat(int dir, const char* path, int flags) {
  if (fails_now("unlinkat"))
    return -1;
  return NEXT(unlinkat)(dir, path, flags);
}

int fchown(int fd, uid_t owner, gid_t group) {
  if (fails_now("fchown"))
    return -1;
  return NEXT(fchown)(fd, owner, group);
}

int fchmod(int fd, mode_t mode) {
  if (fails_now("fchmod"))
    return -1;
  return NEXT(fchmod)(fd, mode);
}

int faccessat(int dir, const char* path, int mode, int flags) {
  if (fails_now("faccessat"))
    return -1;
  return NEXT(faccessat)(dir, path, mode, flags);
}

ssize_t readlinkat(int dir, const char* path, char* into, size_t size) {
  if (fails_now("readlinkat"))
    return -1;
  return NEXT(readlinkat)(dir, path, into, size);
}

int flock(int fd, int operation) {
  if (fails_now("flock"))
    return -1;
  return NEXT(flock)(fd, operation);
}
