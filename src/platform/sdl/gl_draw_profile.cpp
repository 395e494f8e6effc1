/*
 * Times the GL work between begin() and end() and sums it per label and variant until the
 * destructor prints averages per frame. The two calls share one start_, so they must come in pairs
 * and not nest, and glFinish needs a current GL context. Without a counted frame() nothing is
 * printed.
 */
#include "platform/sdl/gl_draw_profile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>

namespace cc {

namespace {
double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

GlDrawProfile* GlDrawProfile::active() {
    // Destroyed at exit, which prints the table.
    static const std::unique_ptr<GlDrawProfile> profile = [] {
        const char* on = std::getenv("CC_PROFILE_DRAWS");
        // Unset, empty or starting with 0 means off; the answer is settled on the first call.
        return on && *on && *on != '0' ? std::make_unique<GlDrawProfile>() : nullptr;
    }();
    return profile.get();
}

void GlDrawProfile::begin() {
    // Drains earlier work first, so its cost is not charged to this draw.
    glFinish();
    start_ = std::chrono::steady_clock::now();
}

void GlDrawProfile::end(const std::string& label, const char* variant, long triangles) {
    // Read before glFinish, so it covers only handing the draw over; ms below includes it too.
    const double submitted = msSince(start_);
    glFinish();
    Entry& e = entries_[label + " " + variant];
    e.ms += msSince(start_);
    e.submitMs += submitted;
    ++e.draws;
    e.triangles += triangles;
}

GlDrawProfile::~GlDrawProfile() {
    if (frames_ <= 0) return;
    std::vector<std::pair<double, const std::string*>> rows;
    double total = 0;
    for (const auto& [name, e] : entries_) {
        // Points at the map's own keys, which stay put because the map is not changed here.
        rows.push_back({e.ms / double(frames_), &name});
        total += e.ms / double(frames_);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::fprintf(stderr,
                 "draw profile: %ld frames, %.2f ms a frame in all (ms a frame, of it submission, draws and triangles a frame)\n",
                 frames_, total);
    const double f = double(frames_);
    std::fprintf(stderr, "state changes a frame: programs %.1f, blending %.1f, culling %.1f\n",
                 double(changes_[size_t(Change::Program)]) / f, double(changes_[size_t(Change::Blend)]) / f,
                 double(changes_[size_t(Change::Cull)]) / f);
    for (const auto& [ms, name] : rows) {
        const Entry& e = entries_.at(*name);
        std::fprintf(stderr, "%8.2f %6.2f %5.1f %7.0f  %s\n", ms, e.submitMs / double(frames_), double(e.draws) / double(frames_),
                     double(e.triangles) / double(frames_), name->c_str());
    }
}

}  // namespace cc
