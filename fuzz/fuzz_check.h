#pragma once
// What every fuzzer does when an invariant breaks: says which, and aborts so libFuzzer keeps the
// input.
#include <cstdio>
#include <cstdlib>

namespace veltoro {

// Aborts with what when ok is false.
inline void fuzz_check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace veltoro
