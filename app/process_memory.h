// The memory this process holds, and how what it frees goes back to the
// system: the solve's memory gate counts on both.
#pragma once

#include <cstdint>
#include <optional>

namespace quendal_app {

// The process's resident size in bytes; nothing where it cannot be read.
std::optional<std::uint64_t> resident_memory_bytes();

// The bytes the allocator hands out and has not had back: its arenas' blocks
// in use and the blocks it maps apart. Nothing where it cannot be read (or
// where a sanitizer's allocator stands in for it).
std::optional<std::uint64_t> heap_in_use_bytes();

// What the process has allocated and not freed: the heap in use and the
// solver's arrays, which are mapped apart from it. Nothing where the heap in
// use cannot be read.
std::optional<std::uint64_t> allocated_bytes();

// Blocks of 128 KiB and more are mapped on their own and unmapped when freed,
// whatever was freed before. (The allocator otherwise raises that threshold
// after a large block is freed, and the next solve's blocks then come from a
// heap that keeps the last solve's freed memory and grows past it.)
void map_large_blocks_apart();

// Hands the free pages of every heap back to the system.
void release_free_heap();

}  // namespace quendal_app
