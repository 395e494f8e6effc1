#pragma once
// A location as data: everything the race scene builder needs to dress one level scene, from the
// road sets and their pieces to the light, the weather, the parked cars and the scenery palette.
// Each location's recipe lives in its own file in this folder (see locations.h and README.md).

#include <array>
#include <vector>

#include "core/game_enums.h"
#include "core/location_entry.h"
#include "platform/engine/math.h"
#include "content/toolkit/props/prop_palette.h"
#include "platform/render/render_settings.h"

namespace cc {

// The landmark a road piece carries besides the location's roadside scenery.
enum class PieceKind : uint8_t {
    PLAIN,        // the location's roadside scenery only
    JUNCTION,     // a side road crossing the carriageway, zebra stripes and signals
    BRIDGE,       // the road on a deck over water (or ice), with railings and piers
    OVERPASS,     // a road bridge spanning high over the carriageway
    GAS_STATION,  // a canopy, pumps and a kiosk on the right, a tall price sign
    VILLAGE,      // a cluster of the location's houses close to the road on both sides
    PLAZA,        // an open square with a fountain and lamps between two blocks (city)
};

struct PieceRecipe {
    PieceKind kind = PieceKind::PLAIN;
    int variant = 0;  // picks the scatter and the landmark's details, so pieces differ
};

// One road set: its pieces laid end to end, and how many passes through it before the next set.
struct RoadSetRecipe {
    const char* name;                  // scene object name of the set ("yol_plain")
    int repeats;                       // the set's yolRepeats entry
    std::vector<PieceRecipe> pieces;   // rearmost first
};

// What lines the carriageway between the road edge and the roadside.
enum class EdgeKind : uint8_t {
    GUARD_RAIL,  // steel rail on posts over a grass verge
    SNOW_BANK,   // ploughed snow heaped along both edges
    SAND_DRIFT,  // sand blown over the shoulder in tongues, low marker posts
    KERB,        // kerb, parking strip and sidewalk of a city street
    LEAF_VERGE,  // low wooden rail, fallen leaves piled on the verge
};

struct RoadLook {
    Color asphalt, asphaltPatch;   // carriageway; repairs, cracks, puddles or dust patches
    Color line, centreLine;        // lane lines; the centre line (two yellow lines)
    Color shoulder, ground, groundFar;  // hard shoulder; ground next to the road; far ground
    EdgeKind edge = EdgeKind::GUARD_RAIL;
    Color edgeColor;               // rail, snow, sand, kerb or leaf colour
    Color water{0.12f, 0.25f, 0.32f};  // under a bridge (ice in the snow)
    bool wet = false;              // lights mirrored on the asphalt (WetRoadShine), puddles
    bool heatHaze = false;         // a mirage on the road ahead, blowing sand, sand over the shoulders
    bool snowyEdge = false;        // snow crust over the outer lane lines and tyre tracks
    // The street lamps' pools painted into the ground they light (opaque, in the glow layer)
    // rather than blended over it. The ground under them is then painted in the scene's usual
    // light: a lightning flash or the headlamps brighten the ground around a pool, not in it.
    bool lampLightInGround = false;
    float shadowLength = 0;        // baked shadows of props, as a multiple of their height (0: none)
};

// Roadside props. Rules scatter them along both sides of every piece.
enum class PropKind : uint8_t {
    ROUND_TREE, PINE, SNOWY_PINE, CACTUS, SCRUB, ROCK, MESA, DUNE, HOUSE, CHALET, FARM_BARN, TOWER,
    SHOP_ROW, LAMP, POLE, FENCE, FIELD, LEAF_LITTER, HAY_BALE, BILLBOARD,
};

struct PropRule {
    PropKind kind;
    float xMin, xMax;       // distance out from the centre line, on both sides
    float spacing;          // mean distance along the road between two of them
    float scaleMin = 1, scaleMax = 1;
};


struct ParkedCarsRecipe {
    bool enabled = false;               // only where isNight is set
    float kerbX = 58;                   // distance of a parked car's centre from the centre line
    std::vector<int> models;            // traffic table rows used as parked cars
    int rowsPerSide = 4;                // candidate rows per side; one per side is shown at a time
};

// The level, name, price and income (LocationEntry) come first: they are what the rest of the game
// offers; the race scene is levelSceneName(level).
struct LocationRecipe : LocationEntry {
    std::array<float, 4> lanes;         // lane centres, lanes 0..3
    float pieceLength = 200;            // yollarArasiFark
    float passMargin = 60;              // yolFarkToPass = pieceLength + passMargin
    std::vector<RoadSetRecipe> roadSets;

    Color sky;                          // the camera's clear colour above the far fog
    RenderSettings light;               // ambient, sun, fog, night
    // snowOn, rainOn and isNight are the entry's: the car, the traffic and the sound read them too.
    ParkedCarsRecipe parkedCars;

    RoadLook road;
    PropPalette palette;
    std::vector<PropRule> roadside;     // the scenery of every piece
    PropKind villageBuilding = PropKind::HOUSE;  // what a VILLAGE piece is built of
    std::vector<int> traffic;           // traffic table rows in the spawner's order (empty: all)
};

}  // namespace cc
