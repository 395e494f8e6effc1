#pragma once
// The process heap's free pages. glibc keeps the pages of freed blocks in its heaps and counts them
// resident until a later allocation reuses them; after a scene load (whose building work is
// freed at once) or a large clip made in the background, they are handed back instead.

namespace cc {

// Returns the free pages of every heap to the system (glibc's malloc_trim; nothing elsewhere).
void returnFreedHeap();

}  // namespace cc
