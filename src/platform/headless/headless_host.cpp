/*
 * Stands in for a window: each poll advances a frame counter that serves as the clock and feeds
 * scripted input, and rendering only updates visibility.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/render/render_registry.h"
#include "platform/render/visibility.h"

namespace cc {

void HeadlessHost::scheduleInput(int64_t frame, std::function<void(InputState&)> fn) {
    scheduled_.push_back({frame, std::move(fn)});
    // The stable sort keeps entries for the same frame in the order they were scheduled.
    std::stable_sort(scheduled_.begin(), scheduled_.end(), [](const Scheduled& a, const Scheduled& b) { return a.frame < b.frame; });
}

void HeadlessHost::pollInput(InputState& input) {
    ++frame_;
    input.beginFrame();
    size_t done = 0;
    while (done < scheduled_.size() && scheduled_[done].frame <= frame_) {
        scheduled_[done].fn(input);
        ++done;
    }
    if (done) scheduled_.erase(scheduled_.begin(), scheduled_.begin() + std::ptrdiff_t(done));
    // The driver runs after the scheduled entries, so it sees and can override what they set.
    if (driver_) driver_(input);
}

void HeadlessHost::render(World& world) {
    RenderRegistry* registry = RenderRegistry::find(world);
    if (!registry) return;
    // The height is raised to at least 1 so an empty screen cannot divide by zero.
    if (Camera* cam = registry->mainCamera())
        updateVisibility(*registry, *cam, float(screen_.width) / float(std::max(screen_.height, 1)));
}

bool HeadlessHost::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) return false;
    openedUrls.emplace_back(url);
    return true;
}

}  // namespace cc
