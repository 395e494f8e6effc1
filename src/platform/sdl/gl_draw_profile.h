#pragma once

#include <chrono>
#include <map>
#include <string>

namespace cc {

// Where the rasteriser's time goes, draw by draw: with CC_PROFILE_DRAWS=1 in the environment the
// renderers wait for GL after each draw (glFinish) and add its time, its submission included, to
// the draw's label; the table of milliseconds per frame goes to standard error at exit. Waiting
// after every draw slows the frame (each flush costs the rasteriser a little), so compare draws
// with each other, not the total with a normal run's frame. Off, it costs one branch per draw.
class GlDrawProfile {
public:
    static GlDrawProfile* active();  // nullptr unless profiling

    void frame() { ++frames_; }
    // A change a software rasteriser pays for at the next draw (it picks its compiled pixel code
    // again): a program, the blending, the face culling.
    enum class Change { Program, Blend, Cull, Count };
    void changed(Change c) { ++changes_[size_t(c)]; }
    void begin();
    // label: what was drawn (a material's name); variant: which program and state drew it.
    void end(const std::string& label, const char* variant, long triangles);
    ~GlDrawProfile();

private:
    struct Entry {
        double ms = 0, submitMs = 0;
        long draws = 0, triangles = 0;
    };
    std::map<std::string, Entry> entries_;
    std::chrono::steady_clock::time_point start_;
    long frames_ = 0;
    long changes_[size_t(Change::Count)] = {};
};

}  // namespace cc
