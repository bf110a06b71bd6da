/*
 * Allocates and frees the zero-filled float block behind FloatArena. On Linux, blocks of at least
 * 2 MiB come from an anonymous mmap with a huge-page hint, and all others come from calloc. bytes_
 * records the mapped size and is 0 for heap blocks, which tells release whether to munmap or free.
 * A process-wide atomic counter sums the mapped bytes so mapped_float_arena_bytes can report
 * memory that heap statistics miss.
 */
#include "core/float_arena.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quendal {

namespace {

#if defined(__linux__)
constexpr std::size_t kHugePage = std::size_t{2} << 20;
#endif

std::atomic<std::size_t> mapped_bytes{0};

}  // namespace

FloatArena::FloatArena(std::size_t count) : size_(count) {
    if (count == 0) {
        return;
    }
    // Above this bound count * sizeof(float) would overflow size_t, so the request fails as an
    // allocation error instead of wrapping to a small size.
    if (count > static_cast<std::size_t>(-1) / sizeof(float)) {
        throw std::bad_alloc();
    }
    const std::size_t bytes = count * sizeof(float);
#if defined(__linux__)
    if (bytes >= kHugePage) {
        // Anonymous pages come zeroed and are touched only when used.
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        madvise(p, bytes, MADV_HUGEPAGE);  // a hint; without it the block still serves
        data_ = static_cast<float*>(p);
        bytes_ = bytes;
        mapped_bytes.fetch_add(bytes, std::memory_order_relaxed);
        return;
    }
#endif
    // calloc zeroes the block, matching the mmap path; on non-Linux builds it serves every size.
    data_ = static_cast<float*>(std::calloc(count, sizeof(float)));
    if (data_ == nullptr) {
        throw std::bad_alloc();
    }
}

FloatArena::~FloatArena() {
    release();
}

FloatArena::FloatArena(FloatArena&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      bytes_(std::exchange(other.bytes_, 0)) {}

FloatArena& FloatArena::operator=(FloatArena&& other) noexcept {
    // Self-move changes nothing. Otherwise the held block is freed before other's is taken, and
    // other is left empty.
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void FloatArena::release() noexcept {
    if (data_ == nullptr) {
        return;
    }
#if defined(__linux__)
    if (bytes_ != 0) {
        munmap(data_, bytes_);
        mapped_bytes.fetch_sub(bytes_, std::memory_order_relaxed);
    } else {
        std::free(data_);
    }
#else
    std::free(data_);
#endif
    // Resetting the fields makes a later release, such as the destructor's after a move, do
    // nothing.
    data_ = nullptr;
    size_ = 0;
    bytes_ = 0;
}

std::size_t mapped_float_arena_bytes() {
    return mapped_bytes.load(std::memory_order_relaxed);
}

}  // namespace quendal
