#include "engine/base/memory.h"

#include <malloc.h>

namespace engine::Memory {
namespace {

/// Blocks of at least this size are mapped apart: the allocator's own starting value.
constexpr int kOwnMappingBytes = 128 << 10;
/// Free memory at the top of the heap that is kept for the next allocations rather than given back: enough
/// that a frame's passing allocations do not move the heap's end to and fro.
constexpr int kKeptAtTopBytes = 4 << 20;

}  // namespace

void KeepLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptAtTopBytes);
}

}  // namespace engine::Memory
