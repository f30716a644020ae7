#pragma once

/// How the program takes memory from the system and gives it back.
namespace engine::Memory {

/// Left to itself, the allocator raises the size from which a block gets a mapping of its own to that of the
/// largest block freed so far, and lets the heap keep twice as much free: a few pictures on their way to the
/// graphics side leave it holding megabytes that nothing uses. This fixes both limits, so that large blocks
/// go back to the system as soon as they are freed. Called once, before anything large is allocated.
void KeepLargeBlocksApart();

}  // namespace engine::Memory
