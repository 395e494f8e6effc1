#include "content/cars/car_catalogue.h"

#include <vector>

namespace cc {

namespace {

// Flags of a row.
constexpr unsigned kAvailable = 1, kPremium = 2, kFreeOffer = 4, kPriceDrop = 8, kExtraLife = 16, kNew = 32;

struct Row {
    int carID, garagePosition;
    const char* name;
    const char* style;
    float cost, offerCost;
    float speed, handling, braking;                     // base ratings
    float speedLevels, handlingLevels, brakingLevels;   // max upgrade levels
    int baseUpgradeCost, paintCost;
    float costMultiplier;
    float openableFarAngle;
    unsigned flags;
    CarRecipe model;
};

using S = BodyStyle;
using L = LampStyle;
using W = WingStyle;

// The catalogue, in garage order. The numbers follow one curve along the garage position
// p = 0..38 (t = p / 38), then a small nudge per body style (vans and SUVs slower and softer,
// muscle cars faster and worse in corners, roadsters and sports cars sharper):
//   cost      6000 × 1.135^(p − 1), rounded (to 500 below 20,000, 1000 below 100,000, else 5000);
//             the first car is owned from the start
//   speed     25 + 70 × t^0.85      handling 60 + 45 × t^0.9      braking 40 + 55 × t
//   levels    speed 3 + 4t, handling 3 + 2t, braking 3 + 3t, each cut so that the fully upgraded
//             rating stays within 131 (5 per level)
//   upgrades  first level 500 × (1 + 5 t^1.5), paint 1000 × (1 + 4t), customisation × (1 + 1.5t)
// The race turns speed s into a top speed of (s + 30) × 1.7 + 9: 102.5 for the first car, 226.6
// for the last. The police car (ID 26, position 32) is off the curve: priced for the police chase
// at 120,000, with the speed to run down the first six suspects unupgraded (top speed 182.4).
// Cars 7 and 11 cost new players 60,000 and 80,000 whatever their row says.
//
// Progression, from the bot's headless 100 s timed runs (seed 4): the first car earns about
// 2,000 a run, the middle of the garage 2,400 to 3,000, the fastest cars 3,100 to 3,600. So the
// first purchase (7,000 to 14,500, positions 2 to 8) takes three to seven runs, the cars of
// 16,500 to 67,000 (positions 9 to 20) seven to twenty-five runs each, those of 76,000 to 270,000
// (21 to 31) twenty-five to eighty-five, and the last six (345,000 to 650,000) a hundred to two
// hundred runs each: the last car after a long career.
constexpr Row kRows[] = {
    { 1,  0, "Pip", "hatchback", 0, 0, 25, 60, 40, 3, 3, 3, 500, 1000, 1.0f, 0, kAvailable,
     {S::HATCHBACK, 1.00f, 1.00f, {0.80f, 0.10f, 0.08f}, {0.78f, 0.78f, 0.80f}, L::ROUND, W::NONE, 0, 1}},
    { 2,  1, "Button", "micro", 6000, 6000, 26, 65, 41, 3, 3, 3, 500, 1000, 1.04f, 0, kPremium,
     {S::MICRO, 1.00f, 1.00f, {0.55f, 0.85f, 0.70f}, {0.95f, 0.95f, 0.95f}, L::ROUND, W::NONE, 0, 1}},
    { 3,  2, "Wren", "hatchback", 7000, 7000, 31, 63, 43, 3, 3, 3, 500, 1000, 1.08f, 0, 0,
     {S::HATCHBACK, 1.05f, 0.96f, {0.45f, 0.70f, 0.95f}, {0.78f, 0.78f, 0.80f}, L::RECT, W::NONE, 0, 1}},
    { 4,  3, "Civet", "sedan", 7500, 5000, 33, 65, 46, 3, 3, 3, 600, 1500, 1.12f, 0, kPriceDrop,
     {S::SEDAN, 1.00f, 1.00f, {0.70f, 0.72f, 0.75f}, {0.78f, 0.78f, 0.80f}, L::RECT, W::NONE, 0, 2}},
    { 5,  4, "Dot", "micro", 9000, 9000, 33, 69, 46, 3, 3, 3, 600, 1500, 1.16f, 0, kFreeOffer,
     {S::MICRO, 0.94f, 1.06f, {0.95f, 0.78f, 0.10f}, {0.95f, 0.95f, 0.95f}, L::ROUND, W::NONE, kRoofRack, 1}},
    { 6,  5, "Ferret Wagon", "estate", 10000, 10000, 36, 66, 49, 4, 3, 3, 600, 1500, 1.2f, 0, 0,
     {S::ESTATE, 1.00f, 1.00f, {0.20f, 0.55f, 0.25f}, {0.78f, 0.78f, 0.80f}, L::RECT, W::NONE, kRoofRack, 2}},
    { 8,  6, "Yellowjacket GTi", "hatchback", 11500, 11500, 40, 69, 49, 4, 3, 3, 700, 1500, 1.24f, 0, 0,
     {S::HATCHBACK, 0.98f, 0.95f, {0.95f, 0.78f, 0.10f}, {0.12f, 0.12f, 0.13f}, L::SLIM, W::LIP, kTwinExhaust | kVents, 2}},
    { 9,  7, "Mule", "van", 13000, 13000, 37, 63, 47, 4, 3, 4, 700, 1500, 1.28f, 0, kExtraLife,
     {S::VAN, 1.00f, 1.00f, {0.92f, 0.92f, 0.90f}, {0.78f, 0.78f, 0.80f}, L::RECT, W::NONE, kRoofRack, 1}},
    {10,  8, "Gannet", "sedan", 14500, 14500, 44, 71, 54, 4, 3, 4, 700, 2000, 1.32f, 0, 0,
     {S::SEDAN, 1.03f, 0.98f, {0.08f, 0.12f, 0.35f}, {0.78f, 0.78f, 0.80f}, L::SLIM, W::NONE, 0, 3}},
    {12,  9, "Linnet Coupe", "coupe", 16500, 11500, 48, 74, 53, 4, 3, 4, 800, 2000, 1.36f, 0, kPriceDrop,
     {S::COUPE, 1.00f, 1.00f, {0.95f, 0.45f, 0.05f}, {0.78f, 0.78f, 0.80f}, L::ROUND, W::LIP, 0, 2}},
    {13, 10, "Ox", "pickup", 19000, 19000, 45, 68, 52, 4, 4, 4, 800, 2000, 1.39f, 0, kExtraLife,
     {S::PICKUP, 1.00f, 1.00f, {0.45f, 0.28f, 0.15f}, {0.78f, 0.78f, 0.80f}, L::RECT, W::NONE, kBullBar, 3}},
    {14, 11, "Heron Touring", "estate", 21000, 21000, 48, 74, 58, 4, 4, 4, 900, 2000, 1.43f, 0, 0,
     {S::ESTATE, 1.04f, 0.98f, {0.45f, 0.05f, 0.10f}, {0.78f, 0.78f, 0.80f}, L::SLIM, W::NONE, kRoofRack, 3}},
    {15, 12, "Badger", "suv", 24000, 24000, 47, 71, 57, 4, 4, 4, 900, 2500, 1.47f, 0, kFreeOffer,
     {S::SUV, 1.00f, 1.00f, {0.05f, 0.55f, 0.55f}, {0.12f, 0.12f, 0.13f}, L::RECT, W::NONE, kBullBar | kRoofRack, 3}},
    {16, 13, "Tern", "coupe", 27000, 27000, 55, 79, 59, 4, 4, 4, 1000, 2500, 1.51f, 0, 0,
     {S::COUPE, 1.02f, 0.96f, {0.45f, 0.15f, 0.60f}, {0.78f, 0.78f, 0.80f}, L::SLIM, W::LIP, 0, 3}},
    {17, 14, "Pike S", "sedan", 31000, 31000, 55, 78, 62, 4, 4, 4, 1100, 2500, 1.55f, 0, 0,
     {S::SEDAN, 1.05f, 0.95f, {0.10f, 0.10f, 0.11f}, {0.80f, 0.12f, 0.10f}, L::SLIM, W::LIP, kTwinExhaust, 3}},
    {18, 15, "Bison XT", "pickup", 35000, 24500, 54, 73, 60, 5, 4, 4, 1100, 2500, 1.59f, 0, kPriceDrop,
     {S::PICKUP, 1.04f, 1.02f, {0.80f, 0.10f, 0.08f}, {0.12f, 0.12f, 0.13f}, L::RECT, W::NONE, kBullBar | kLightBar, 4}},
    {19, 16, "Martlet", "roadster", 40000, 40000, 58, 87, 65, 5, 4, 4, 1200, 2500, 1.63f, 0, 0,
     {S::ROADSTER, 0.98f, 1.00f, {0.45f, 0.70f, 0.95f}, {0.78f, 0.78f, 0.80f}, L::ROUND, W::NONE, 0, 2}},
    {20, 17, "Grizzly", "suv", 46000, 46000, 56, 77, 65, 5, 4, 4, 1200, 3000, 1.67f, 0, kExtraLife,
     {S::SUV, 1.06f, 1.04f, {0.28f, 0.30f, 0.33f}, {0.60f, 0.42f, 0.22f}, L::RECT, W::NONE, kRoofRack, 3}},
    {21, 18, "Thunderhoof", "muscle", 52000, 52000, 67, 77, 62, 5, 4, 4, 1300, 3000, 1.71f, 0, 0,
     {S::MUSCLE, 1.00f, 1.00f, {0.95f, 0.45f, 0.05f}, {0.12f, 0.12f, 0.13f}, L::RECT, W::LIP, kScoop | kTwinExhaust, 4}},
    { 7, 19, "Kestrel", "sports", 59000, 59000, 66, 87, 71, 5, 4, 5, 1400, 3000, 1.75f, 0, 0,
     {S::SPORTS, 1.00f, 1.00f, {0.12f, 0.30f, 0.75f}, {0.78f, 0.78f, 0.80f}, L::SLIM, W::WING, kVents, 6}},
    {22, 20, "Drifter", "van", 67000, 67000, 61, 78, 66, 5, 4, 5, 1500, 3000, 1.79f, 0, 0,
     {S::VAN, 1.02f, 0.94f, {0.10f, 0.10f, 0.11f}, {0.85f, 0.70f, 0.30f}, L::SLIM, W::LIP, kTwinExhaust, 3}},
    {11, 21, "Sorrel", "roadster", 76000, 76000, 66, 92, 72, 5, 4, 5, 1500, 3000, 1.83f, 0, 0,
     {S::ROADSTER, 1.03f, 1.00f, {0.93f, 0.88f, 0.72f}, {0.85f, 0.70f, 0.30f}, L::ROUND, W::NONE, 0, 5}},
    {23, 22, "Ironclad", "muscle", 86000, 86000, 74, 82, 68, 5, 4, 5, 1600, 3500, 1.87f, 0, 0,
     {S::MUSCLE, 1.05f, 1.02f, {0.20f, 0.55f, 0.25f}, {0.12f, 0.12f, 0.13f}, L::RECT, W::LIP, kScoop | kSidePipes, 4}},
    {24, 23, "Vexa", "sports", 97000, 97000, 73, 92, 76, 5, 4, 5, 1700, 3500, 1.91f, 50, 0,
     {S::SPORTS, 1.00f, 1.00f, {0.60f, 0.85f, 0.10f}, {0.12f, 0.12f, 0.13f}, L::POPUP, W::WING, kVents, 6}},
    {25, 24, "Ursa R", "suv", 110000, 110000, 68, 85, 75, 6, 4, 5, 1800, 3500, 1.95f, 0, kExtraLife,
     {S::SUV, 1.04f, 0.98f, {0.92f, 0.92f, 0.90f}, {0.12f, 0.12f, 0.13f}, L::SLIM, W::LIP, kTwinExhaust | kVents, 4}},
    {27, 25, "Albatross GT", "coupe", 125000, 125000, 76, 93, 76, 6, 4, 5, 1800, 3500, 1.99f, 0, 0,
     {S::COUPE, 1.06f, 0.98f, {0.70f, 0.72f, 0.75f}, {0.78f, 0.78f, 0.80f}, L::SLIM, W::LIP, kTwinExhaust, 5}},
    {28, 26, "Tigerfish", "sports", 140000, 140000, 78, 95, 81, 6, 4, 5, 1900, 3500, 2.03f, 0, 0,
     {S::SPORTS, 1.02f, 0.96f, {0.05f, 0.55f, 0.55f}, {0.95f, 0.95f, 0.95f}, L::SLIM, W::WING, kVents, 6}},
    {29, 27, "Stampede", "muscle", 160000, 160000, 82, 87, 75, 6, 4, 5, 2000, 4000, 2.07f, 0, 0,
     {S::MUSCLE, 1.04f, 1.00f, {0.95f, 0.78f, 0.10f}, {0.12f, 0.12f, 0.13f}, L::RECT, W::WING, kScoop | kTwinExhaust, 4}},
    {30, 28, "Harmattan", "roadster", 185000, 185000, 78, 100, 83, 6, 4, 5, 2100, 4000, 2.11f, 60, kNew,
     {S::ROADSTER, 1.00f, 1.00f, {0.45f, 0.05f, 0.10f}, {0.85f, 0.70f, 0.30f}, L::POPUP, W::NONE, 0, 5}},
    {31, 29, "Obsidian", "supercar", 210000, 210000, 84, 97, 85, 6, 5, 5, 2200, 4000, 2.14f, 0, 0,
     {S::SUPERCAR, 1.00f, 1.00f, {0.10f, 0.10f, 0.11f}, {0.85f, 0.70f, 0.30f}, L::SLIM, W::WING, kVents | kTwinExhaust, 5}},
    {32, 30, "Quicksilver", "sports", 235000, 235000, 84, 99, 86, 6, 5, 5, 2300, 4000, 2.18f, 0, 0,
     {S::SPORTS, 1.03f, 0.96f, {0.70f, 0.72f, 0.75f}, {0.12f, 0.12f, 0.13f}, L::SLIM, W::LIP, kVents, 6}},
    {33, 31, "Maelstrom", "supercar", 270000, 270000, 87, 99, 88, 6, 5, 5, 2300, 4500, 2.22f, 0, 0,
     {S::SUPERCAR, 1.02f, 1.00f, {0.95f, 0.45f, 0.05f}, {0.12f, 0.12f, 0.13f}, L::SLIM, W::TALL, kVents | kScoop, 5}},
    {26, 32, "Patrol Guardian", "police", 120000, 120000, 72, 92, 85, 5, 4, 4, 1500, 2000, 1.5f, 0, 0,
     {S::POLICE, 1.00f, 1.00f, {0.92f, 0.92f, 0.90f}, {0.78f, 0.78f, 0.80f}, L::RECT, W::NONE, kLightBar | kBullBar, 4}},
    {34, 33, "Nightjar", "supercar", 345000, 345000, 90, 102, 91, 6, 5, 6, 2500, 4500, 2.3f, 45, 0,
     {S::SUPERCAR, 0.98f, 1.00f, {0.90f, 0.40f, 0.60f}, {0.95f, 0.95f, 0.95f}, L::POPUP, W::WING, kVents, 5}},
    {35, 34, "Saker", "sports", 390000, 390000, 91, 104, 92, 7, 5, 6, 2600, 4500, 2.34f, 0, 0,
     {S::SPORTS, 1.04f, 0.98f, {0.08f, 0.12f, 0.35f}, {0.85f, 0.70f, 0.30f}, L::SLIM, W::WING, kVents | kTwinExhaust, 6}},
    {36, 35, "Ember", "supercar", 445000, 445000, 93, 104, 94, 7, 5, 6, 2700, 4500, 2.38f, 0, 0,
     {S::SUPERCAR, 1.00f, 0.97f, {0.80f, 0.10f, 0.08f}, {0.12f, 0.12f, 0.13f}, L::SLIM, W::TALL, kVents | kScoop, 5}},
    {37, 36, "Goliath", "muscle", 505000, 505000, 97, 97, 88, 6, 5, 6, 2800, 5000, 2.42f, 0, kNew,
     {S::MUSCLE, 1.08f, 1.04f, {0.10f, 0.10f, 0.11f}, {0.80f, 0.12f, 0.10f}, L::RECT, W::WING, kScoop | kSidePipes | kTwinExhaust, 4}},
    {38, 37, "Zenith X", "supercar", 575000, 575000, 96, 106, 97, 7, 5, 6, 2900, 5000, 2.46f, 0, kNew,
     {S::SUPERCAR, 1.02f, 0.95f, {0.45f, 0.15f, 0.60f}, {0.85f, 0.70f, 0.30f}, L::SLIM, W::TALL, kVents | kTwinExhaust, 5}},
    {39, 38, "Apex One", "supercar", 650000, 650000, 98, 107, 98, 6, 4, 6, 3000, 5000, 2.5f, 0, kNew,
     {S::SUPERCAR, 1.06f, 0.94f, {0.80f, 0.65f, 0.25f}, {0.12f, 0.12f, 0.13f}, L::SLIM, W::TALL, kVents | kScoop | kTwinExhaust, 5}},
};

CarTraits traitsOf(const Row& r) {
    CarTraits s;
    s.carID = r.carID;
    s.garagePosition = r.garagePosition;
    s.name = r.name;
    s.bodyStyle = r.style;
    s.cost = r.cost;
    s.offerCost = r.offerCost;
    s.baseSpeed = r.speed;
    s.baseHandling = r.handling;
    s.baseBraking = r.braking;
    s.maxSpeedUpgradeLevel = r.speedLevels;
    s.maxHandlingUpgradeLevel = r.handlingLevels;
    s.maxBrakingUpgradeLevel = r.brakingLevels;
    s.baseUpgradeCost = r.baseUpgradeCost;
    s.paintCost = r.paintCost;
    s.generalCostMultiplier = r.costMultiplier;
    s.openableFarAngle = r.openableFarAngle;
    s.available = r.flags & kAvailable;
    s.isPremium = r.flags & kPremium;
    s.hasFreeOffer = r.flags & kFreeOffer;
    s.hasPriceDrop = r.flags & kPriceDrop;
    s.extraLife = r.flags & kExtraLife;
    s.newCar = r.flags & kNew;
    return s;
}

}  // namespace

std::span<const CatalogueCar> carCatalogue() {
    static const std::vector<CatalogueCar> cars = [] {
        std::vector<CatalogueCar> out;
        for (const Row& r : kRows) out.push_back({traitsOf(r), r.model});
        return out;
    }();
    return cars;
}

const CatalogueCar* catalogueCar(int carID) {
    for (const CatalogueCar& c : carCatalogue())
        if (c.traits.carID == carID) return &c;
    return nullptr;
}

}  // namespace cc
