#include "view/darken.h"

#include "view/darken_pixel.h"

namespace veltoro {
namespace {

// The fastest darkening this processor can run.
using darken_function = void (*)(uint32_t*, int);
darken_function pick_darkening() {
#if defined(__x86_64__) || defined(__i386__)
  if (__builtin_cpu_supports("avx2"))
    return darken_run_avx2;
#endif
  return darken_run_plain;
}

}  // namespace

void darken_run(uint32_t* p, int count) {
  static const darken_function fastest = pick_darkening();
  fastest(p, count);
}

}  // namespace veltoro
