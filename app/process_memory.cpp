/*
 * Reads the process's memory use from /proc and glibc, and tunes how glibc returns freed memory;
 * elsewhere each reading is empty.
 */
#include "app/process_memory.h"

#include "core/float_arena.h"

#include <fstream>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quendal_app {

std::optional<std::uint64_t> resident_memory_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    // statm gives sizes in pages, so 1000 resident pages of 4096 bytes give 4,096,000 bytes.
    if (!(statm >> size >> resident) || page <= 0) {
        return std::nullopt;
    }
    return resident * static_cast<std::uint64_t>(page);
}

std::optional<std::uint64_t> heap_in_use_bytes() {
#if defined(__GLIBC__) && !defined(TESSAVAL_SANITIZED) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
    const struct mallinfo2 m = mallinfo2();
    // uordblks counts arena bytes in use, and hblkhd counts bytes in separately mmapped blocks.
    return static_cast<std::uint64_t>(m.uordblks) + static_cast<std::uint64_t>(m.hblkhd);
#else
    return std::nullopt;
#endif
}

std::optional<std::uint64_t> allocated_bytes() {
    const std::optional<std::uint64_t> heap = heap_in_use_bytes();
    if (!heap) {
        return std::nullopt;
    }
    return *heap + quendal::mapped_float_arena_bytes();
}

void map_large_blocks_apart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void release_free_heap() {
#if defined(__GLIBC__)
    // With pad 0, no free space is kept at the heap's top.
    malloc_trim(0);
#endif
}

}  // namespace quendal_app
