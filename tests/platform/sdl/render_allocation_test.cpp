// Drawing a steady scene allocates nothing: the renderer's lists and GPU buffers keep their
// capacity from frame to frame.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/scenes/sandbox_scene.h"
#include "platform/engine/world.h"
#include "platform/sdl/gl_test_host.h"
#include "platform/sdl/sdl_host.h"

namespace {
// Off until the test opens the gate, so start-up, scene loading and the warm-up frames go
// uncounted. Both variables are atomic because operator new can run on any thread, and an
// allocation made on another thread while the gate is open counts too.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// The shared body of every operator new below. It reports failure as null, which the throwing
// forms pass through orThrow and the nothrow forms return as it is.
void* counted(std::size_t n, std::size_t align = 0) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // operator new has to return a non-null pointer even for zero bytes, while malloc(0) may
    // return null, which orThrow would turn into bad_alloc.
    if (n == 0) n = 1;
    // The size is rounded up to a multiple of the alignment, as aligned_alloc requires: 100 bytes
    // at alignment 64 become 163 / 64 * 64 = 128. Smaller alignments are already met by malloc.
    if (align > alignof(std::max_align_t)) return std::aligned_alloc(align, (n + align - 1) / align * align);
    return std::malloc(n);
}
void* orThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

// A counting replacement of every form of the global allocator, malloc / free underneath, so that
// memory allocated by one form and freed by another (libraries do that) still pairs up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return orThrow(counted(n)); }
void* operator new[](std::size_t n) { return orThrow(counted(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new(std::size_t n, std::align_val_t a) { return orThrow(counted(n, std::size_t(a))); }
void* operator new[](std::size_t n, std::align_val_t a) { return orThrow(counted(n, std::size_t(a))); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return counted(n, std::size_t(a)); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return counted(n, std::size_t(a)); }
// free takes memory from both malloc and aligned_alloc, so this and the other delete forms can
// ignore size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace cc {
namespace {

TEST(RenderAllocations, SteadySandboxFramesAllocateNothingInTheRenderer) {
    std::string error;
    auto host = test::makeGlTestHost(320, 180, error);
    if (!host) CC_MISSING("gl", "no OpenGL ES 3 context: " << error);
    World world(*host, 1);
    registerSandboxScene(world);
    world.scenes().loadScene("sandbox");
    world.scenes().applyPendingLoad(world);
    for (int i = 0; i < 90; ++i) world.frame(1.0 / 60.0);  // particles reach their steady count
    g_allocations = 0;
    g_counting = true;
    // Calls render directly instead of world.frame, so the simulation step stays out of the count
    // and the same scene is drawn each time.
    for (int i = 0; i < 30; ++i) host->render(world);
    // Closed before the expectation, so that nothing the check itself allocates is counted.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace cc
