#pragma once
#include <cstdint>

namespace veltoro {

// Counts heap allocations made by this thread while it lives (operator new is replaced in
// every program that links the headless support library and uses this class).
class AllocationCounter {
 public:
  AllocationCounter();
  // Allocations since construction.
  int64_t count() const;

 private:
  int64_t start_;
};

}  // namespace veltoro
