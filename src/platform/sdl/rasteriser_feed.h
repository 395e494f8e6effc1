#pragma once
// Hands a software rasteriser the frame in pieces, so that it fills tiles while the main thread
// goes on submitting. On Mesa's llvmpipe the main thread shades vertices and bins triangles; the
// rasteriser threads start on a scene only when it is flushed, and a flush queues it and returns
// at once. Left to the swap, a frame costs its whole submission plus its whole fill; fed every
// few thousand triangles, the fill of what is already binned runs under the submission of the
// rest, and a frame costs little more than the larger of the two.
//
// Only for software rasterisers: a tiling GPU may resolve and reload its tiles at every flush.

#include <GLES3/gl3.h>

#include <cstdint>

namespace cc {

class RasteriserFeed {
public:
    // A scene handed over costs the rasteriser threads a pass over their tiles: pieces of about
    // this many triangles keep that small beside the work they carry.
    static constexpr int64_t kTrianglesPerPiece = 1500;

    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // After each draw: hands the rasteriser what is binned once it holds a piece's worth. True
    // when it did.
    bool drew(int64_t triangles) {
        if (!enabled_) return false;
        pending_ += triangles > 0 ? triangles : 1;
        return pending_ >= kTrianglesPerPiece && handOver();
    }
    // At the end of a pass: whatever is binned goes, so the rest of the frame's submission (the
    // next pass, the interface) runs beside its fill. True when something went.
    bool handOver() {
        if (!enabled_ || pending_ == 0) return false;
        glFlush();
        pending_ = 0;
        return true;
    }

private:
    bool enabled_ = false;
    int64_t pending_ = 0;
};

}  // namespace cc
