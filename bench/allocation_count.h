#pragma once

#include <cstddef>

namespace mirvalen::bench {

// How many times operator new has been called so far in this program.
std::size_t AllocationCount();

}  // namespace mirvalen::bench
