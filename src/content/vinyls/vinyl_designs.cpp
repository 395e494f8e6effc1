/*
 * Holds the fixed table of vinyl designs and looks rows up by vinyl number. The painting code
 * takes a row's kind, colours, racing number and seed from here, so a vinyl's look is changed by
 * editing its row. The table is constant data, and both accessors return references that stay
 * valid for the whole run.
 */
#include "content/vinyls/vinyl_designs.h"

namespace cc {

namespace {

constexpr Color kWhite{0.96f, 0.96f, 0.96f};
constexpr Color kBlack{0.06f, 0.06f, 0.07f};
constexpr Color kRed{0.86f, 0.1f, 0.08f};
constexpr Color kOrange{1.0f, 0.5f, 0.05f};
constexpr Color kYellow{1.0f, 0.86f, 0.12f};
constexpr Color kBlue{0.1f, 0.4f, 0.95f};
constexpr Color kCyan{0.1f, 0.85f, 0.95f};
constexpr Color kPink{1.0f, 0.2f, 0.65f};
constexpr Color kGreen{0.2f, 0.85f, 0.2f};
constexpr Color kLime{0.65f, 1.0f, 0.1f};
constexpr Color kGold{0.92f, 0.72f, 0.25f};
constexpr Color kSilver{0.75f, 0.77f, 0.8f};
constexpr Color kPurple{0.55f, 0.2f, 0.85f};
constexpr Color kOlive{0.33f, 0.38f, 0.18f};
constexpr Color kForest{0.16f, 0.26f, 0.12f};
constexpr Color kBrown{0.4f, 0.28f, 0.15f};
constexpr Color kSand{0.85f, 0.75f, 0.52f};
constexpr Color kTan{0.68f, 0.55f, 0.36f};
constexpr Color kGrey{0.45f, 0.46f, 0.48f};
constexpr Color kDarkGrey{0.22f, 0.23f, 0.25f};

using K = VinylKind;

// The position of a row is its vinyl number minus one, so inserting or reordering rows changes
// which picture a number shows. The array length is fixed by kVinylCount: a row too many does not
// compile, but a missing one would leave an empty entry with a null name at the end. Seeds set
// apart vinyls of the same scattered kind; the three Flames rows use 3, 11 and 21 and so get
// different tongues.
constexpr std::array<VinylDesign, kVinylCount> kDesigns = {{
    {"twin_stripes", K::RacingStripes, kWhite, kWhite, kBlack, 0, 1},
    {"pinstripe", K::Pinstripe, kBlack, kRed, kBlack, 0, 2},
    {"hot_flames", K::Flames, kRed, kOrange, kYellow, 0, 3},
    {"roundel_7", K::Roundel, kWhite, kBlack, kBlack, 7, 4},
    {"tribal", K::Tribal, kBlack, kBlack, kBlack, 0, 5},
    {"woodland_camo", K::Camouflage, kOlive, kForest, kBrown, 0, 6},
    {"checkered_band", K::CheckeredBand, kBlack, kWhite, kBlack, 0, 7},
    {"paint_splash", K::Splashes, kPink, kCyan, kYellow, 0, 8},
    {"lightning", K::Lightning, kYellow, kBlack, kWhite, 0, 9},
    {"swoosh", K::Swoosh, kBlue, kCyan, kWhite, 0, 10},
    {"blue_flames", K::Flames, kBlue, kCyan, kWhite, 0, 11},
    {"box_23", K::NumberBox, kWhite, kRed, kBlack, 23, 12},
    {"red_tribal", K::Tribal, kRed, kRed, kBlack, 0, 13},
    {"desert_camo", K::Camouflage, kSand, kTan, kBrown, 0, 14},
    {"checker_fade", K::CheckerFade, kBlack, kBlack, kWhite, 0, 15},
    {"ink_splatter", K::Splatter, kBlack, kBlack, kDarkGrey, 0, 16},
    {"tiger", K::TigerStripes, kBlack, kOrange, kBlack, 0, 17},
    {"honeycomb", K::Honeycomb, kSilver, kDarkGrey, kWhite, 0, 18},
    {"speed_lines", K::SpeedLines, kWhite, kBlack, kWhite, 0, 19},
    {"chevrons", K::Chevrons, kYellow, kBlack, kYellow, 0, 20},
    {"toxic_flames", K::Flames, kGreen, kLime, kYellow, 0, 21},
    {"stripe_99", K::RacingStripes, kRed, kWhite, kWhite, 99, 22},
    {"stars", K::Stars, kWhite, kYellow, kWhite, 0, 23},
    {"urban_camo", K::PixelCamo, kGrey, kDarkGrey, kSilver, 0, 24},
    {"livery_band", K::DiagonalBand, kBlue, kWhite, kRed, 0, 25},
    {"circuit", K::Circuit, kCyan, kWhite, kBlue, 0, 26},
    {"neon_splash", K::Splashes, kLime, kPurple, kCyan, 0, 27},
    {"gold_tribal", K::Tribal, kGold, kGold, kBlack, 0, 28},
    {"retro_sweep", K::RetroSweep, kOrange, kRed, kYellow, 0, 29},
    {"pixel_fade", K::PixelFade, kPurple, kPink, kBlue, 0, 30},
}};

}  // namespace

// Indexed from 0, so vinyl 7 is element 6, unlike vinylDesign, which takes the number itself.
const std::array<VinylDesign, kVinylCount>& vinylDesigns() { return kDesigns; }

// Vinyl 30 reads row 29. Numbers outside the range, 0 included, give the first row, so a caller
// that means "no vinyl" by 0 has to test for it before asking.
const VinylDesign& vinylDesign(int vinylNo) {
    return kDesigns[vinylNo >= 1 && vinylNo <= kVinylCount ? size_t(vinylNo - 1) : 0];
}

}  // namespace cc
