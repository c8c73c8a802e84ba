#include "platform/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace veltoro {

namespace {

// The library's own types, so that its headers are not needed to build.
using error_handler = void (*)(const char* file, int line, const char* function, int err,
                               const char* format, ...);
using set_error_handler = int (*)(error_handler handler);
using next_card = int (*)(int* card);

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

template <class Function>
Function symbol(void* library, const char* name) {
  return library == nullptr ? nullptr : reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

AlsaErrorsSilenced::AlsaErrorsSilenced()
    : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
  if (const auto set = symbol<set_error_handler>(library_, "snd_lib_error_set_handler"))
    set(&ignore_alsa_error);
}

AlsaErrorsSilenced::~AlsaErrorsSilenced() {
  if (library_ == nullptr)
    return;
  if (const auto set = symbol<set_error_handler>(library_, "snd_lib_error_set_handler"))
    set(nullptr);  // the default printer
  dlclose(library_);
}

bool AlsaErrorsSilenced::has_sound_card() const {
  const auto next = symbol<next_card>(library_, "snd_card_next");
  int card = -1;
  return next != nullptr && next(&card) == 0 && card >= 0;
}

}  // namespace veltoro
