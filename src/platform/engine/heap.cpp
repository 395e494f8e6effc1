#include "platform/engine/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cc {

void returnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace cc
