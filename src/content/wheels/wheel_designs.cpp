/*
 * Keeps the compile-time table of wheel finishes and proportions, and hands out read-only
 * references into it. A row's position is its wheel number, so moving or inserting a row changes
 * which wheel a stored number selects; new designs belong at the end, with kWheelDesignCount
 * raised to match. Surplus rows fail to compile, but missing ones are silently zero-filled,
 * leaving a null name and no spokes. Both accessors refer to the same static storage, so their
 * results stay valid for the whole run.
 */
#include "content/wheels/wheel_designs.h"

namespace cc {

namespace {

constexpr Color kSilver{0.78f, 0.79f, 0.82f};
constexpr Color kChrome{0.93f, 0.94f, 0.97f};
constexpr Color kGunmetal{0.30f, 0.32f, 0.35f};
constexpr Color kBlack{0.07f, 0.07f, 0.08f};
constexpr Color kMatteBlack{0.13f, 0.13f, 0.13f};
constexpr Color kGold{0.86f, 0.66f, 0.22f};
constexpr Color kBronze{0.58f, 0.40f, 0.20f};
constexpr Color kWhite{0.93f, 0.93f, 0.93f};
constexpr Color kRed{0.78f, 0.08f, 0.06f};
constexpr Color kBlue{0.10f, 0.32f, 0.85f};
constexpr Color kSand{0.78f, 0.68f, 0.46f};
constexpr Color kSteel{0.42f, 0.43f, 0.45f};

using S = WheelStyle;
using T = Tread;

// name, style, spokes, rim, accent, rimRatio, dish, spokeWidth, tread, twist
constexpr std::array<WheelDesign, kWheelDesignCount> kDesigns = {{
    {"five_spoke", S::Spokes, 5, kSilver, kSilver, 0.68f, 0.15f, 0.34f, T::Street, 0},
    {"steelie", S::Steelie, 8, kSteel, kChrome, 0.62f, 0.10f, 0.0f, T::Street, 0},
    {"ten_spoke", S::MultiSpoke, 10, kGunmetal, kSilver, 0.70f, 0.12f, 0.16f, T::Street, 0},
    {"split_five", S::SplitSpokes, 5, kSilver, kBlack, 0.70f, 0.18f, 0.13f, T::Street, 0},
    {"gold_mesh", S::Mesh, 8, kGold, kChrome, 0.72f, 0.20f, 0.10f, T::Slick, 0},
    {"chrome_deep_dish", S::DeepDish, 6, kBlack, kChrome, 0.72f, 0.60f, 0.22f, T::Street, 0},
    {"turbine", S::Turbine, 12, kSilver, kGunmetal, 0.70f, 0.14f, 0.12f, T::Street, 38},
    {"beadlock", S::OffRoad, 6, kMatteBlack, kSteel, 0.55f, 0.25f, 0.42f, T::Block, 0},
    {"bronze_star", S::Star, 5, kBronze, kBronze, 0.70f, 0.16f, 0.10f, T::Street, 0},
    {"aero_disc", S::Disc, 6, kWhite, kBlack, 0.68f, 0.05f, 0.0f, T::Slick, 0},
    {"chrome_wire", S::Wire, 24, kChrome, kGold, 0.64f, 0.30f, 0.035f, T::Whitewall, 0},
    {"red_lip_blade", S::Blade, 7, kBlack, kRed, 0.74f, 0.18f, 0.30f, T::Slick, 22},
    {"y_spoke", S::YSpoke, 5, kGunmetal, kGunmetal, 0.72f, 0.16f, 0.12f, T::Street, 0},
    {"red_deep_dish", S::DeepDish, 8, kRed, kChrome, 0.74f, 0.55f, 0.14f, T::Slick, 0},
    {"silver_mesh", S::Mesh, 10, kSilver, kSilver, 0.78f, 0.16f, 0.07f, T::Slick, 0},
    {"white_steelie", S::Steelie, 6, kWhite, kChrome, 0.60f, 0.08f, 0.0f, T::Whitewall, 0},
    {"gold_turbine", S::Turbine, 16, kGold, kBlack, 0.72f, 0.12f, 0.09f, T::Slick, 46},
    {"twenty_spoke", S::MultiSpoke, 20, kChrome, kChrome, 0.74f, 0.14f, 0.08f, T::Slick, 0},
    {"desert_beadlock", S::OffRoad, 8, kSand, kBlack, 0.56f, 0.22f, 0.30f, T::Block, 0},
    {"black_six", S::Spokes, 6, kMatteBlack, kMatteBlack, 0.70f, 0.20f, 0.28f, T::Street, 0},
    {"rally_holes", S::Holes, 4, kWhite, kWhite, 0.64f, 0.10f, 0.0f, T::Block, 0},
    {"bronze_split", S::SplitSpokes, 6, kBronze, kBlack, 0.72f, 0.22f, 0.11f, T::Slick, 0},
    {"white_blade", S::Blade, 10, kWhite, kWhite, 0.72f, 0.14f, 0.22f, T::Street, 30},
    {"red_star", S::Star, 6, kRed, kBlack, 0.72f, 0.14f, 0.09f, T::Slick, 0},
    {"three_spoke", S::Spokes, 3, kGunmetal, kRed, 0.66f, 0.12f, 0.50f, T::Slick, 0},
    {"gold_wire", S::Wire, 30, kGold, kChrome, 0.66f, 0.28f, 0.03f, T::Slick, 0},
    {"blue_turbine", S::Turbine, 10, kBlack, kBlue, 0.72f, 0.16f, 0.14f, T::Street, -34},
    {"chrome_y_spoke", S::YSpoke, 6, kChrome, kChrome, 0.74f, 0.20f, 0.10f, T::Slick, 0},
    {"red_off_road", S::OffRoad, 5, kRed, kBlack, 0.54f, 0.28f, 0.50f, T::Block, 0},
    {"gold_deep_dish", S::DeepDish, 12, kGold, kChrome, 0.74f, 0.50f, 0.08f, T::Slick, 0},
}};

}  // namespace

// Returned by reference, so walking the table copies no rows; index i here is the same design as
// wheelDesign(i) for 0..29.
const std::array<WheelDesign, kWheelDesignCount>& wheelDesigns() { return kDesigns; }

const WheelDesign& wheelDesign(int wheelNo) {
    // The range is tested on the signed number before the cast, since -1 as size_t would become a
    // huge index. So 29 gives gold_deep_dish, while 30 and -1 both give five_spoke, with no sign
    // to the caller that the number was replaced.
    return kDesigns[wheelNo >= 0 && wheelNo < kWheelDesignCount ? size_t(wheelNo) : 0];
}

}  // namespace cc
