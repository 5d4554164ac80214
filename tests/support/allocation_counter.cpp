#include "support/allocation_counter.h"

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has an allocator of its own, which calls this for every block.
void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    ++allocations;
}

#else

// A program's own definitions take the place of the C library's, in every library that it loads.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier)

std::size_t gulpo::test::AllocationCount() {
    return allocations;
}
