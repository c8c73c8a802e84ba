#pragma once
#include <cerrno>

namespace veltoro {

// Calls call() again for as long as it fails with EINTR (a signal came in during the call) and
// returns its first other result; errno is then as the call left it.
template <typename Call>
auto retry_on_eintr(Call call) {
  for (;;) {
    const auto result = call();
    if (!(result == -1 && errno == EINTR))
      return result;
  }
}

}  // namespace veltoro
