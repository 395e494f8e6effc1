#pragma once
// The process heap's free pages. glibc keeps the pages of freed blocks in its heaps and counts them
// resident until a later allocation reuses them; after a scene load (whose building work is
// freed at once) or a large clip made in the background, they are handed back instead.

namespace cc {

// Returns the free pages of every heap to the system (glibc's malloc_trim; nothing elsewhere).
void returnFreedHeap();
// Whether returnFreedHeap gives anything back in this build (a glibc system).
bool canReturnFreedHeap();

// For the whole process, from its start: every thread allocates from the one heap, blocks of 512 KB
// and more are mapped on their own and given back when freed, and the heap gives back its free top
// past 2 MB. glibc otherwise gives threads heaps of their own whose free top returnFreedHeap can
// never give back (the sounds made on workers left megabytes in each), and raises both limits each
// time a large block is freed.
void keepHeapCompact();

}  // namespace cc
