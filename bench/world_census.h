#pragma once
// Where the world's triangles go at the race camera: every triangle a frame submits, sorted into
// what becomes of it. A triangle is off the screen (outside the view, though its piece is drawn),
// faces away (the rasteriser culls it after shading its corners), covers no pixel centre, is
// hidden behind other opaque triangles at every pixel it covers, shows only beyond the fog's end
// (where it comes out in the fog's colour whatever it is), or shows. The verdicts come from a
// small depth-buffered rasteriser of the world's own triangles at the screen's size (cars and
// particles in front of the world are not counted as hiding it).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

class WorldCensus {
public:
    enum Verdict : uint8_t { OFF_SCREEN, BACK_FACING, SUB_PIXEL, HIDDEN, FOGGED, SHOWN, kVerdicts };
    static const char* verdictName(Verdict v);

    struct Tally {
        double triangles = 0, vertices = 0;
        double verdicts[kVerdicts] = {};
        double pixels = 0;  // pixels where its triangles show
        void add(const Tally& o);
    };

    WorldCensus(int width, int height) : width_(width), height_(height) {}

    // A new frame seen through viewProj from eye, looking along forward (unit); beyond fogEnd
    // along forward everything is the fog's colour.
    void beginFrame(const Mat4& viewProj, const Vec3& eye, const Vec3& forward, float fogEnd);
    // One triangle in world coordinates, its front facing `normal`; opaque ones hide what lies
    // behind them. `part` and `band` say which rows it is counted in.
    void add(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal, bool opaque, const std::string& part,
             const std::string& band);
    // Vertices the frame submits for a part's triangles (three a triangle, fewer where corners
    // are shared).
    void addVertices(const std::string& part, const std::string& band, double n);
    // Rasterises the frame's triangles and counts them into the rows.
    void endFrame();

    // Rows by part (what a triangle was built for) and by band (the piece's distance), summed
    // over the frames.
    const std::map<std::string, Tally>& byPart() const { return byPart_; }
    const std::map<std::string, Tally>& byBand() const { return byBand_; }
    Tally total() const;
    int frames() const { return frames_; }

    // The rows as a table, a frame's average, for a person to read.
    std::string table(const std::string& title) const;

private:
    struct Tri {
        Vec4 clip[3];
        bool opaque;
        Verdict verdict;
        const std::string* part;
        const std::string* band;
    };
    // The pixel centres the triangle covers: calls fn(index, 1/w) for each.
    template <class Fn>
    void rasterise(const Tri& t, Fn&& fn) const;
    Tally& row(std::map<std::string, Tally>& rows, const std::string& key) { return rows[key]; }

    int width_, height_;
    Mat4 viewProj_{1};
    Vec3 eye_{0}, forward_{0, 0, 1};
    float fogEnd_ = 1e9f;
    std::vector<Tri> tris_;
    std::vector<float> depth_;  // 1 / w of the nearest opaque triangle at each pixel
    std::map<std::string, Tally> byPart_, byBand_;
    int frames_ = 0;
};

}  // namespace cc
