// The geometric vinyl kinds (stripes, numbers, checks, lines, chevrons, bands, pixels) and the
// dispatch over every kind.

#include "content/vinyls/vinyl_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/vinyls/vinyl_shapes.h"

namespace cc {

namespace {

using namespace vinylshapes;

// A horizontal band from the front to the rear, its front end raked back.
void band(VinylCanvas& c, float v0, float v1, float u0, float u1, float rake, const Color& col) {
    // The upper edge starts rake further along than the lower one and the far end leans by half of
    // that: 0.2 to 7.8 with a rake of 0.3 gives corners at 0.5 and 7.8 above, 7.65 and 0.2 below.
    // A rake of 0 gives a plain rectangle.
    const std::array<Vec2, 4> q = {Vec2(u0 + rake, v0), Vec2(u1, v0), Vec2(u1 - rake * 0.5f, v1), Vec2(u0, v1)};
    c.polygon(q, col);
}

void roundel(VinylCanvas& c, Vec2 at, float radius, int number, const Color& disc, const Color& digits, const Color& edge) {
    c.circle(at, radius, disc);
    c.ring(at, radius - 0.025f, 0.05f, edge);
    const std::string text = std::to_string(number);
    c.number(text, at, radius * 1.05f, radius * 0.2f, digits);
}

void racingStripes(VinylCanvas& c, const VinylDesign& d) {
    band(c, 0.26f, 0.4f, 0.2f, 7.8f, 0.3f, d.a);
    band(c, 0.5f, 0.64f, 0.2f, 7.8f, 0.3f, d.a);
    band(c, 0.72f, 0.76f, 0.3f, 7.7f, 0.2f, d.a);
    // A number of 0 or less leaves the stripes without a disc; the Roundel kind in paintVinyl has
    // no such test and draws its number whatever it is.
    if (d.number > 0) roundel(c, {4.0f, 0.5f}, 0.44f, d.number, d.b, d.a, d.a);
}

void pinstripe(VinylCanvas& c, const VinylDesign& d) {
    const std::array<Vec2, 5> wedge = {Vec2(0.3f, 0.38f), Vec2(5.5f, 0.44f), Vec2(7.7f, 0.5f), Vec2(5.5f, 0.56f),
                                       Vec2(0.3f, 0.62f)};
    c.polygon(wedge, d.a);
    for (float v : {0.3f, 0.7f}) {
        // The lines close in on the wedge towards the rear: v = 0.3 ends at 0.5 - 0.2 * 0.3 =
        // 0.44, and 0.7 ends at 0.56.
        const std::array<Vec2, 2> line = {Vec2(0.3f, v), Vec2(7.4f, 0.5f + (v - 0.5f) * 0.3f)};
        ribbon(c, line, [](float t) { return 0.022f * (1 - t * 0.7f); }, d.b);
    }
}

void numberBox(VinylCanvas& c, const VinylDesign& d) {
    c.rect(3.2f, 0.12f, 1.6f, 0.76f, d.c);
    // Inset by 0.06 on each side, so that much of the rectangle beneath stays visible as a frame;
    // the order of the two calls matters.
    c.rect(3.26f, 0.18f, 1.48f, 0.64f, d.a);
    c.number(std::to_string(d.number), {4.0f, 0.5f}, 0.46f, 0.1f, d.b);
    // The two bands stop 0.1 short of the box, at 3.1 and 4.9 against its edges at 3.2 and 4.8.
    band(c, 0.42f, 0.58f, 0.4f, 3.1f, 0.25f, d.b);
    band(c, 0.42f, 0.58f, 4.9f, 7.6f, 0.0f, d.b);
}

void checkeredBand(VinylCanvas& c, const VinylDesign& d) {
    const float cell = 0.1f, top = 0.35f;
    c.rect(0.3f, top - 0.05f, 7.4f, 0.03f, d.a);
    // The checks fill 0.35 to 0.65, so this trim at 0.67 mirrors the upper one, which ends at
    // 0.33: a gap of 0.02 on both sides.
    c.rect(0.3f, top + 3 * cell + 0.02f, 7.4f, 0.03f, d.a);
    // 74 cells of 0.1 make the 7.4 length of the trim lines; change one and the other must follow.
    for (int col = 0; col < 74; ++col)
        for (int row = 0; row < 3; ++row)
            c.rect(0.3f + float(col) * cell, top + float(row) * cell, cell, cell, (col + row) % 2 ? d.a : d.b);
}

void checkerFade(VinylCanvas& c, const VinylDesign& d) {
    const float cell = 0.125f;
    for (int col = 0; col < 64; ++col)
        for (int row = 1; row < 7; ++row) {
            if ((col + row) % 2) continue;
            const float u = float(col) * cell;
            // Squares keep their full size up to u = 0.6, then shrink evenly and would reach
            // nothing at 6.6. The cut-off below ends them sooner: column 45 (u = 5.625) still gets
            // about 0.0203, column 46 is dropped.
            const float s = cell * std::clamp(1.1f - u / 6.0f, 0.0f, 1.0f);
            if (s < 0.02f) continue;
            const float cx = u + cell * 0.5f, cy = float(row) * cell + cell * 0.5f;
            c.rect(cx - s * 0.5f, cy - s * 0.5f, s, s, d.a);
        }
}

void honeycomb(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    // Spacing for hexagons with a corner pointing along u: columns 1.5 radii apart, rows root 3
    // radii apart, and odd columns moved down half a row so that the cells interlock.
    const float r = 0.1f, dx = r * 1.5f, dy = r * std::sqrt(3.0f);
    for (int col = 0; col < 52; ++col)
        for (int row = 0; row < 6; ++row) {
            const Vec2 at(0.3f + float(col) * dx, 0.16f + float(row) * dy + (col % 2 ? dy * 0.5f : 0));
            // The chance of keeping a cell falls with x: certain at 0.3, about 0.55 at 3.75, none
            // in the last column. Cells too low are rejected before a random number is drawn, so
            // reordering the two tests changes the pattern for a given seed.
            if (at.y > 0.9f || rng.next() > 1.05f - at.x / 7.5f) continue;
            std::array<Vec2, 6> hex;
            // Corners 60 degrees apart (1.0472 radians); the factor 0.92 keeps neighbouring
            // outlines from falling on the same edge.
            for (int k = 0; k < 6; ++k) hex[size_t(k)] = at + Vec2(std::cos(float(k) * 1.0472f), std::sin(float(k) * 1.0472f)) * (r * 0.92f);
            if (rng.next() < 0.2f) c.polygon(hex, d.b);
            for (int k = 0; k < 6; ++k) c.line(hex[size_t(k)], hex[size_t((k + 1) % 6)], 0.018f, d.a);
        }
}

void speedLines(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    for (int i = 0; i < 10; ++i) {
        const float v = 0.2f + 0.6f * float(i) / 9;
        // The upper limit of the length depends on u0, so no line runs past 7.2. The latest start
        // is 1.1, which still leaves 6.1, well above the minimum of 2.5.
        const float u0 = 0.3f + rng.range(0, 0.8f), length = rng.range(2.5f, 7.2f - u0);
        const float w = rng.range(0.02f, 0.05f);
        const std::array<Vec2, 2> line = {Vec2(u0, v), Vec2(u0 + length, v)};
        ribbon(c, line, [w](float t) { return w * (1 - t) + 0.003f; }, i % 3 ? d.a : d.b);
    }
}

void chevrons(VinylCanvas& c, const VinylDesign& d) {
    for (int i = 0; i < 6; ++i) {
        const float u = 1.2f + float(i) * 1.0f;
        // The wider pass goes down first in d.b; the narrower one over it leaves a border showing
        // round the whole arrow.
        for (int pass = 0; pass < 2; ++pass) {
            const float w = pass == 0 ? 0.17f : 0.11f;
            const Color col = pass == 0 ? d.b : d.a;
            c.line({u + 0.4f, 0.2f}, {u, 0.5f}, w, col);
            c.line({u, 0.5f}, {u + 0.4f, 0.8f}, w, col);
            // Rounds off the tip, where two separate line ends meet at an angle and would leave a
            // notch.
            c.circle({u, 0.5f}, w * 0.5f, col);
        }
    }
}

void pixelCamo(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    const float cell = 0.1f;
    // coarse random field, two levels, so the pixels cluster into patches
    std::array<float, 12 * 4> coarse;
    for (float& f : coarse) f = rng.next();
    for (int col = 2; col < 78; ++col)
        for (int row = 1; row < 9; ++row) {
            // Each coarse value covers 7 columns by 3 rows. Columns 2 to 77 give cx 0 to 11 and
            // rows 1 to 8 give cy 0 to 2, which stays inside the 12 by 4 array; widening the loops
            // past column 83 would not.
            const int cx = col / 7, cy = row / 3;
            // The patch decides 70 per cent and the pixel itself 30, which frays the patch edges:
            // a coarse value of 0.5 gives 0.35 to 0.65, so d.b or d.c. From 0.72 up the pixel is
            // left unpainted.
            const float f = coarse[size_t(cy * 12 + cx)] * 0.7f + rng.next() * 0.3f;
            const Color* colour = f < 0.3f ? &d.a : f < 0.55f ? &d.b : f < 0.72f ? &d.c : nullptr;
            if (colour) c.rect(float(col) * cell, float(row) * cell, cell, cell, *colour);
        }
}

void diagonalBand(VinylCanvas& c, const VinylDesign& d) {
    const std::array<Vec2, 4> wide = {Vec2(2.3f, 0.05f), Vec2(3.4f, 0.05f), Vec2(2.6f, 0.95f), Vec2(1.5f, 0.95f)};
    const std::array<Vec2, 4> thin = {Vec2(3.55f, 0.05f), Vec2(3.85f, 0.05f), Vec2(3.05f, 0.95f), Vec2(2.75f, 0.95f)};
    c.polygon(wide, d.a);
    c.polygon(thin, d.c);
    band(c, 0.56f, 0.7f, 2.9f, 7.7f, 0.0f, d.a);
    band(c, 0.72f, 0.76f, 2.7f, 7.7f, 0.0f, d.c);
    // Fills exactly the slanted gap between the wide and thin bands, 3.4 to 3.55 at the top and
    // 2.6 to 2.75 at the bottom. It comes last so that it also covers the level bands where they
    // cross it.
    const std::array<Vec2, 4> white = {Vec2(3.4f, 0.05f), Vec2(3.55f, 0.05f), Vec2(2.75f, 0.95f), Vec2(2.6f, 0.95f)};
    c.polygon(white, d.b);
}

void circuit(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    for (int i = 0; i < 11; ++i) {
        Vec2 p(0.3f + rng.range(0, 0.6f), 0.15f + 0.7f * float(i) / 10);
        c.circle(p, 0.055f, d.b);
        // Gives 3 to 5 steps, and 6 only when the draw is exactly 1, which Rng::next can return.
        const int steps = 3 + int(rng.range(0, 3));
        for (int k = 0; k < steps; ++k) {
            Vec2 q = p + Vec2(rng.range(0.6f, 1.6f), 0);
            // Odd steps are diagonals: v moves by up to 0.12, held within 0.1 to 0.9, and u
            // advances by the same distance, which makes 45 degrees. This replaces the level end
            // point worked out above, whose random draw is still used up.
            if (k % 2) q.y = std::clamp(p.y + (rng.next() < 0.5f ? -0.12f : 0.12f), 0.1f, 0.9f), q.x = p.x + std::abs(q.y - p.y);
            c.line(p, q, 0.04f, d.a);
            p = q;
        }
        c.ring(p, 0.06f, 0.03f, d.a);
    }
}

void pixelFade(VinylCanvas& c, const VinylDesign& d) {
    const float cell = 0.125f;
    for (int col = 0; col < 64; ++col)
        for (int row = 1; row < 7; ++row) {
            const float u = float(col) * cell;
            // The remainder, 0 to 4, takes off up to 0.24 in a fixed pattern, so neighbours differ
            // in size without any random source. At u = 0 the least value is 1.06, so the first
            // column is at full size.
            const float s = cell * 0.85f * std::clamp(1.3f - u / 7.5f - 0.06f * float((col * 7 + row * 3) % 5), 0.0f, 1.0f);
            if (s < 0.025f) continue;
            const Color col0 = lerp(d.a, d.b, u / 8);
            c.rect(u + (cell - s) * 0.5f, float(row) * cell + (cell - s) * 0.5f, s, s, row == 3 || row == 4 ? lerp(col0, d.c, 0.5f) : col0);
        }
}

}  // namespace

void paintVinyl(VinylCanvas& c, const VinylDesign& d) {
    // There is no default case, so a kind not listed here paints nothing. Kinds that scatter their
    // shapes here seed a fresh Rng from d.seed, so painting the same design again gives the same
    // layout.
    switch (d.kind) {
        case VinylKind::RacingStripes: racingStripes(c, d); break;
        case VinylKind::Pinstripe: pinstripe(c, d); break;
        case VinylKind::Flames: paintFlames(c, d); break;
        case VinylKind::Roundel:
            band(c, 0.44f, 0.56f, 0.4f, 7.6f, 0.2f, d.b);
            roundel(c, {4.0f, 0.5f}, 0.44f, d.number, d.a, d.b, d.c);
            break;
        case VinylKind::Tribal: paintTribal(c, d); break;
        case VinylKind::Camouflage: paintCamouflage(c, d); break;
        case VinylKind::CheckeredBand: checkeredBand(c, d); break;
        case VinylKind::Splashes: paintSplashes(c, d, false); break;
        case VinylKind::Lightning: paintLightning(c, d); break;
        case VinylKind::Swoosh: paintSwoosh(c, d); break;
        case VinylKind::NumberBox: numberBox(c, d); break;
        case VinylKind::CheckerFade: checkerFade(c, d); break;
        case VinylKind::Splatter: paintSplashes(c, d, true); break;
        case VinylKind::TigerStripes: paintTiger(c, d); break;
        case VinylKind::Honeycomb: honeycomb(c, d); break;
        case VinylKind::SpeedLines: speedLines(c, d); break;
        case VinylKind::Chevrons: chevrons(c, d); break;
        case VinylKind::Stars: paintStars(c, d); break;
        case VinylKind::PixelCamo: pixelCamo(c, d); break;
        case VinylKind::DiagonalBand: diagonalBand(c, d); break;
        case VinylKind::Circuit: circuit(c, d); break;
        case VinylKind::RetroSweep: paintRetroSweep(c, d); break;
        case VinylKind::PixelFade: pixelFade(c, d); break;
    }
}

}  // namespace cc
