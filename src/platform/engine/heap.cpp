#include "platform/engine/heap.h"

#include <cstdlib>  // any C library header tells whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cc {

void returnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool canReturnFreedHeap() {
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}

void keepHeapCompact() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}

}  // namespace cc
