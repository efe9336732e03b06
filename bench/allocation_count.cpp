#include "bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

// Replacing the global operator new is the one way to see every allocation, so the count is
// global too; the benchmarks run on one thread.
std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace mirvalen::bench {

std::size_t AllocationCount() {
  return allocations;
}

}  // namespace mirvalen::bench
