// Scatters the location's roadside props along both sides of a piece by its rules. The scatter is
// a function of the location, the piece's variant and the rule, so a piece looks the same every
// run and two variants of the same set differ.

#include <cmath>

#include "content/road/road_piece_builder.h"
#include "content/toolkit/props/props.h"

namespace cc {

namespace {

using scenery::hash01;
using scenery::hashRange;

// Only the prop's centre is tested, so a zone has to allow for the prop's width. Zones hold
// absolute distances, hence the abs, and both ends count as inside: with xMin 60, xMax 90 and side
// -1, x = -70 is cleared at a z in range and x = 70 is not.
bool cleared(const PiecePlan& plan, float x, float z) {
    const float ax = std::abs(x);
    const int side = x < 0 ? -1 : 1;
    for (const ClearZone& c : plan.clear)
        if ((c.side == 0 || c.side == side) && ax >= c.xMin && ax <= c.xMax && z >= c.z0 && z <= c.z1) return true;
    return false;
}

// There is no default case, so a new kind needs a line here and in partName, or it places nothing.
void place(SceneryLayers& L, const LocationRecipe& loc, PropKind kind, const props::Site& s) {
    const PropPalette& p = loc.palette;
    switch (kind) {
        case PropKind::ROUND_TREE: props::roundTree(L, p, s); break;
        case PropKind::PINE: props::pine(L, p, s, false); break;
        case PropKind::SNOWY_PINE: props::pine(L, p, s, true); break;
        case PropKind::CACTUS: props::cactus(L, p, s); break;
        case PropKind::SCRUB: props::scrub(L, p, s); break;
        case PropKind::ROCK: props::rock(L, p, s); break;
        case PropKind::MESA: props::mesa(L, p, s); break;
        case PropKind::DUNE: props::dune(L, p, s, loc.road.ground); break;
        case PropKind::HOUSE: props::house(L, p, s); break;
        case PropKind::CHALET: props::chalet(L, p, s); break;
        case PropKind::FARM_BARN: props::barn(L, p, s); break;
        case PropKind::TOWER: props::tower(L, p, s); break;
        case PropKind::SHOP_ROW: props::shopRow(L, p, s); break;
        case PropKind::LAMP: props::lamp(L, p, s); break;
        case PropKind::POLE: props::pole(L, p, s); break;
        case PropKind::FIELD: props::field(L, p, s); break;
        case PropKind::LEAF_LITTER: props::leafLitter(L, p, s); break;
        case PropKind::HAY_BALE: props::hayBale(L, p, s); break;
        case PropKind::BILLBOARD: props::billboard(L, p, s); break;
        case PropKind::FENCE: break;  // runs, below
    }
}

const char* partName(PropKind k) {
    switch (k) {
        case PropKind::ROUND_TREE: return "round trees";
        case PropKind::PINE: return "pines";
        case PropKind::SNOWY_PINE: return "snowy pines";
        case PropKind::CACTUS: return "cacti";
        case PropKind::SCRUB: return "scrub";
        case PropKind::ROCK: return "rocks";
        case PropKind::MESA: return "mesas";
        case PropKind::DUNE: return "dunes";
        case PropKind::HOUSE: return "houses";
        case PropKind::CHALET: return "chalets";
        case PropKind::FARM_BARN: return "barns";
        case PropKind::TOWER: return "towers";
        case PropKind::SHOP_ROW: return "shop rows";
        case PropKind::LAMP: return "lamps";
        case PropKind::POLE: return "poles";
        case PropKind::FENCE: return "fences";
        case PropKind::FIELD: return "fields";
        case PropKind::LEAF_LITTER: return "leaf litter";
        case PropKind::HAY_BALE: return "hay bales";
        case PropKind::BILLBOARD: return "billboards";
    }
    return "props";
}

// Props a few pixels big beyond a piece or two: drawn only near the camera.
bool small(PropKind k) {
    return k == PropKind::SCRUB || k == PropKind::ROCK || k == PropKind::LEAF_LITTER || k == PropKind::HAY_BALE;
}

// Street furniture stands in a regular rhythm; everything else is scattered.
bool regular(PropKind k) { return k == PropKind::LAMP || k == PropKind::POLE; }

}  // namespace

void scatterRoadside(SceneryLayers& L, const LocationRecipe& loc, const PieceRecipe& piece, const PiecePlan& plan) {
    const float len = loc.pieceLength;
    for (size_t ri = 0; ri < loc.roadside.size(); ++ri) {
        const PropRule& rule = loc.roadside[ri];
        L.beginPart(partName(rule.kind));
        for (float side : {-1.0f, 1.0f}) {
            // The rule's index is part of the seed, so reordering or inserting rules reshuffles
            // the scatter of those that move. The 31 keeps the two sides from mirroring each
            // other.
            const uint32_t seed = uint32_t(int(loc.level) * 100003 + piece.variant * 7907 + int(ri) * 613 + (side > 0 ? 31 : 0));
            if (rule.kind == PropKind::FENCE) {
                // A fence runs the length of the piece at xMin, and spacing, xMax and scale play
                // no part. The run is split at the clear zones in list order, so they need to come
                // in ascending z. With len 200 and one zone from 80 to 120, the fences are 6 to 76
                // and 124 to 194.
                const float x = side * rule.xMin;
                float z0 = 6;
                for (const ClearZone& c : plan.clear) {
                    if ((c.side != 0 && c.side != int(side)) || rule.xMin < c.xMin || rule.xMin > c.xMax) continue;
                    if (c.z0 - 4 > z0) props::fence(L, loc.palette, x, z0, c.z0 - 4);
                    // The max keeps the start from moving back when a zone ends inside an earlier
                    // one.
                    z0 = std::max(z0, c.z1 + 4);
                }
                if (len - 6 > z0) props::fence(L, loc.palette, x, z0, len - 6);
                continue;
            }
            const float expected = len / std::max(rule.spacing, 1.0f);
            // Adding the hash before truncating settles the fraction per seed: for 2.5 expected
            // props a hash of 0.3 gives 2 and one of 0.7 gives 3.
            const int count = int(expected + hash01(seed, 1));
            for (int k = 0; k < count; ++k) {
                // Each prop draws with key, key + 1 and key + 2, so the step of 5 keeps
                // neighbours' draws apart, and starting at 2 keeps clear of index 1, used for the
                // count.
                const uint32_t key = uint32_t(k) * 5 + 2;
                float z, x;
                if (regular(rule.kind)) {
                    z = rule.spacing * (float(k) + 0.5f);
                    x = side * rule.xMin;
                } else {
                    // Each prop has its own equal slot of the piece and stays off the slot's ends,
                    // so props spread out without clumping. With len 200 and 4 props, k = 1 lands
                    // between 55 and 95.
                    z = len * (float(k) + hashRange(seed, key, 0.1f, 0.9f)) / float(std::max(count, 1));
                    x = side * hashRange(seed, key + 1, rule.xMin, rule.xMax);
                }
                // A cleared prop is dropped, not drawn again elsewhere, so the others stay where
                // they would be without the zone.
                if (cleared(plan, x, z)) continue;
                const props::Site s{x, z, side, hashRange(seed, key + 2, rule.scaleMin, rule.scaleMax), seed * 31 + key};
                if (small(rule.kind)) {
                    SceneryLayers::SmallProps detail(L);
                    place(L, loc, rule.kind, s);
                } else {
                    place(L, loc, rule.kind, s);
                }
            }
        }
    }
}

}  // namespace cc
