#pragma once

#include <cstddef>

namespace gulpo::test {

/// How often this thread has asked the heap for memory, whether with `new` or inside a C library.
/// Only the difference between two readings has a meaning.
std::size_t AllocationCount();

} // namespace gulpo::test
