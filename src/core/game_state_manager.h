#pragma once
// The race-wide state of the whole game, and the race scene's assembler.
//
// The static fields live for the whole process and survive every scene change: the menus hand the
// player's choices (mode, location, car, colour, settings) to the race through them, and the race
// components share the car, hit, police and game states through them. The component instance
// exists only in a race scene: when it is created it loads and dresses the player's car and, in the
// police chase, the pool of five suspects; when the scene starts it arms the car and the lights.

#include <memory>
#include <string>

#include "core/game_enums.h"
#include "core/globals.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"
#include "platform/engine/mesh.h"

namespace cc {

class CarMover;
class Light;
class World;

class GameStateManager : public Component {
public:
    // ---- constants and catalogue anchors ----
    static inline int POLICE_ID = 26;                    // car ID of the police car
    static constexpr int POLICE_GARAGE_LOCATION = 32;    // garage position that shows the police car
    static inline int MAX_CAR_ID = 39;                   // car IDs run 1..MAX_CAR_ID
    static inline int BRAKE_REMINDER_FREQUENCY = 2;      // raised by one each time the brake hint shows
    static inline int openGarageWithCarOrder = -1;       // garage position to open at; -1 = none

    // ---- choices handed from the menus to the race ----
    static inline GameMode gameMode = GameMode::SPRINT;
    static inline DifficultyMode difficultyMode = DifficultyMode::TEK_YON;
    static inline std::string gameModeStr;               // display name of the mode
    static inline Level selectedLevel = Level::SUBURB;
    static inline int selectedCarNo = 0;                 // car ID - 1; -1 in DAILY
    static inline Color carColor{0, 0, 0, 0};            // body tint of cars without material variants
    static inline int carMaterialNo = 1;                 // livery of cars with variants (the police car)
    static inline int carWheelNo = 0;                    // wheel design 0..29
    static inline int carVinylNo = 0;                    // side decal 0..30; 0 = none
    static inline float carSpeed = 55;                   // speed rating (catalogue speed + 30)
    static inline float carHandling = 100;               // handling rating
    static inline float carBraking = 50;                 // braking rating
    static inline bool carHasExtraLife = false;
    static inline int trafficDensity = 0;                // RELAX only: traffic cars at once, 0..17
    static inline std::string menuToLoad;                // "carselect_new", "menu", "game", "restart"
    static inline bool isBackFromCarSelect = false;
    static inline bool isBackFromGame = false;
    static inline float money_top_right_panel_x = 0;     // screen position of the mode screen's cash panel
    static inline float money_top_right_panel_y = 0;
    static inline bool showFree100K = false;

    // ---- settings, loaded by the menus from storage ----
    static inline ControllerMode controllerMode = ControllerMode::ANALOG;
    static inline AccelerationMode accelerationMode = AccelerationMode::MANUAL;
    static inline GfxQuality gfxQuality = GfxQuality::LOW;
    static inline bool leftHandTrafficEnabled = false;   // mirrors the road
    static inline bool hornEnabled = false;
    static inline bool selektorEnabled = false;          // headlight flash
    static inline float accOffset = 0;                   // accelerometer x at calibration, g
    static inline bool replaysEnabled = false;
    static inline bool canRecordVideo = false;

    // ---- race state ----
    static inline GameState gameState = GameState::MAIN_MENU;
    static inline CarState carState = CarState::BLINKING;
    static inline CarHitState carHitState = CarHitState::NONE;
    static inline CarState aiCarState = CarState::BLINKING;
    static inline CarHitState aiCarHitState = CarHitState::NONE;
    static inline PoliceState policeState = PoliceState::IDLE;
    static inline bool leftExtraLife = false;            // the extra life is still to be spent
    static inline bool crashedOnce = false;
    static inline int timesCrashed = 0;                  // whole process
    static inline int timesBrakePressed = 0;             // whole process, during RUNNING
    static inline int lastPlayedMusicNo = 0;
    static inline bool graphicsWarmedUp = false;
    static inline float timesGamePlayedAfterVideoOffer = 0;

    // ---- suspect pool (police chase) ----
    static constexpr int AI_POOL_SIZE = 5;
    // Scene objects of the current race scene; cleared when that scene's GameStateManager goes, so
    // no later scene reads a destroyed car.
    static inline GameObject* aiCars[AI_POOL_SIZE] = {};
    static inline int curAINo = 0;                       // suspects summoned so far this race
    static inline GameObject* activeAICar = nullptr;
    static inline CarMover* activeAIMover = nullptr;

    // ---- car-stat formulas ----
    static float getMaxSpeed();         // speed units: carSpeed × 1.7 + 9
    static float getBaseStrafeSpeed();  // carHandling × 2.95 + 710
    static float getBraking();          // speed units per second: carBraking × 1.35 + 40
    static std::string getSelectedLevelName();  // "lvl1_yeni".."lvl6_yeni"; lvl1 for unknown levels
    static bool canShowFlares();        // RAINY at HIGH quality
    // CITY_NIGHT or canShowFlares(): headlights, light pools and far lights are on.
    static bool darkRace();
    // CITY_NIGHT or RAINY: the cars wear their night materials.
    static bool nightMaterials();
    static bool drivesPoliceCar() { return selectedCarNo + 1 == POLICE_ID; }

    // ---- suspect pool ----
    // Loads "aiCars/aiCar<aiNo>" at z = -5000 × aiNo into aiCars[aiNo], in night materials in the
    // dark locations, tinted with its model's aiColor.
    static void instantiateAI(World& world, int aiNo);
    // Brings the next suspect of the pool (reused in turn) to z = initPosZ in the given state.
    static void summonAI(float initPosZ, PoliceState state);

    // A fresh process's values; tests and the developer start-ups begin from them.
    static void restoreInitialValues();

    // ---- the race scene's instance ----
    GameObject* ourCar = nullptr;         // the loaded player car
    GameObject* carBody = nullptr;        // its object tagged "body"
    CarMover* carMover = nullptr;
    std::shared_ptr<Mesh> loadedTekerMesh;
    MaterialPtr loadedTekerMat;
    GameObject* lightGroundObj = nullptr; // "light_ground"
    GameObject* farLightsObj = nullptr;   // "far_lights"
    Light* spotLight = nullptr;           // the light of "Spotlight"

    void awake() override;   // race scene creation: the car and the suspect pool
    void start() override;   // race scene start: arm the car, the states and the lights
    void onDestroy() override;

    void initCar();
    void initAI();
    void changeTekerV2(const char* tekerTag);
    void setTekerMaterialV2(GameObject& teker);
    void changeVinyl();
    // "_daily1" in DAILY, else selectedCarNo in decimal.
    static std::string carKey();
};

}  // namespace cc
