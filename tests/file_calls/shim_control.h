#pragma once
// Reaches the call shim (call_shim.c) when the test program runs with it preloaded.
#include <dlfcn.h>

#include <string>

namespace veltoro::shim {

// Whether the shim is preloaded.
inline bool present() {
  return dlsym(RTLD_DEFAULT, "veltoro_shim_fail") != nullptr;
}

// The nth call from now of the named function (of any wrapped one when name is empty) fails
// with error; every call from now when nth is -1.
inline void fail(const char* name, int nth, int error) {
  reinterpret_cast<void (*)(const char*, int, int)>(dlsym(RTLD_DEFAULT, "veltoro_shim_fail"))(
      name, nth, error);
}

// The process stops (SIGSTOP) at the nth call from now of the named function.
inline void stop_at(const char* name, int nth = 1) {
  reinterpret_cast<void (*)(const char*, int)>(dlsym(RTLD_DEFAULT, "veltoro_shim_stop_at"))(name,
                                                                                            nth);
}

// The names of the calls made to fail since the last clear, space-separated.
inline std::string failed_calls() {
  return reinterpret_cast<const char* (*)()>(dlsym(RTLD_DEFAULT, "veltoro_shim_failed_calls"))();
}

// Disarms the shim.
inline void clear() {
  reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "veltoro_shim_clear"))();
}

}  // namespace veltoro::shim
