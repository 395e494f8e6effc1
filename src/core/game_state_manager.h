#pragma once
// The race-wide state of the whole game and the car-stat formulas: a leaf every game folder may
// include (it includes only core/ and the engine layer).
//
// The static fields live for the whole process and survive every scene change: the menus hand the
// player's choices (mode, location, car, colour, settings) to the race through them, and the race
// components share the car, hit, police and game states through them.
//
// The component instance exists only in a race scene, where it assembles that scene: when it is
// created it loads and dresses the player's car and, in the police chase, the pool of five
// suspects; when the scene starts it arms the car and the lights. That half needs the car and
// lives above car/: its operations (awake, start, initCar, initAI, instantiateAI, summonAI, ...)
// are defined in assembly/game_state_manager.cpp. The declarations stay here so that car/ can
// call summonAI and every folder can name the class.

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

// The initial value of every GameStateManager static, written here once: a fresh process starts
// from these, and restoreInitialValues() puts them all back.
struct GameStateValues {
    // ---- constants and catalogue anchors ----
    int POLICE_ID = 26;                    // car ID of the police car
    int MAX_CAR_ID = 39;                   // car IDs run 1..MAX_CAR_ID
    int BRAKE_REMINDER_FREQUENCY = 2;      // raised by one each time the brake hint shows
    int openGarageWithCarOrder = -1;       // garage position to open at; -1 = none

    // ---- choices handed from the menus to the race ----
    GameMode gameMode = GameMode::SPRINT;
    DifficultyMode difficultyMode = DifficultyMode::TEK_YON;
    std::string gameModeStr;               // display name of the mode
    Level selectedLevel = Level::SUBURB;
    int selectedCarNo = 0;                 // car ID - 1; -1 in DAILY
    Color carColor{0, 0, 0, 0};            // body tint of cars without material variants
    int carMaterialNo = 1;                 // livery of cars with variants (the police car)
    int carWheelNo = 0;                    // wheel design 0..29
    int carVinylNo = 0;                    // side decal 0..30; 0 = none
    float carSpeed = 55;                   // speed rating (catalogue speed + 30)
    float carHandling = 100;               // handling rating
    float carBraking = 50;                 // braking rating
    bool carHasExtraLife = false;
    int trafficDensity = 0;                // RELAX only: traffic cars at once, 0..17
    std::string menuToLoad;                // "carselect_new", "menu", "game", "restart"
    bool isBackFromCarSelect = false;
    bool isBackFromGame = false;
    float money_top_right_panel_x = 0;     // screen position of the mode screen's cash panel
    float money_top_right_panel_y = 0;
    bool showFree100K = false;

    // ---- settings, loaded by the menus from storage ----
    ControllerMode controllerMode = ControllerMode::ANALOG;
    AccelerationMode accelerationMode = AccelerationMode::MANUAL;
    GfxQuality gfxQuality = GfxQuality::LOW;
    bool leftHandTrafficEnabled = false;   // mirrors the road
    bool hornEnabled = false;
    bool selektorEnabled = false;          // headlight flash
    float accOffset = 0;                   // accelerometer x at calibration, g
    bool replaysEnabled = false;
    bool canRecordVideo = false;

    // ---- race state ----
    GameState gameState = GameState::MAIN_MENU;
    CarState carState = CarState::BLINKING;
    CarHitState carHitState = CarHitState::NONE;
    CarState aiCarState = CarState::BLINKING;
    CarHitState aiCarHitState = CarHitState::NONE;
    PoliceState policeState = PoliceState::IDLE;
    bool leftExtraLife = false;            // the extra life is still to be spent
    bool crashedOnce = false;
    int timesCrashed = 0;                  // whole process
    int timesBrakePressed = 0;             // whole process, during RUNNING
    int lastPlayedMusicNo = 0;
    bool graphicsWarmedUp = false;
    float timesGamePlayedAfterVideoOffer = 0;

    // ---- suspect pool (police chase) ----
    static constexpr int AI_POOL_SIZE = 5;
    // Scene objects of the current race scene; cleared when that scene's GameStateManager goes, so
    // no later scene reads a destroyed car.
    GameObject* aiCars[AI_POOL_SIZE] = {};
    int curAINo = 0;                       // suspects summoned so far this race
    GameObject* activeAICar = nullptr;
    CarMover* activeAIMover = nullptr;
};

class GameStateManager : public Component {
    static inline GameStateValues values_{};

public:
    static constexpr int POLICE_GARAGE_LOCATION = 32;  // garage position that shows the police car
    static constexpr int AI_POOL_SIZE = GameStateValues::AI_POOL_SIZE;

    // The race drives on a two-way road (oncoming traffic in the left lanes).
    static bool twoWayRoad() { return values_.difficultyMode == DifficultyMode::CIFT_YON; }

    // The statics, by their names (their initial values and meanings are in GameStateValues).
    static inline int& POLICE_ID = values_.POLICE_ID;
    static inline int& MAX_CAR_ID = values_.MAX_CAR_ID;
    static inline int& BRAKE_REMINDER_FREQUENCY = values_.BRAKE_REMINDER_FREQUENCY;
    static inline int& openGarageWithCarOrder = values_.openGarageWithCarOrder;
    static inline GameMode& gameMode = values_.gameMode;
    static inline DifficultyMode& difficultyMode = values_.difficultyMode;
    static inline std::string& gameModeStr = values_.gameModeStr;
    static inline Level& selectedLevel = values_.selectedLevel;
    static inline int& selectedCarNo = values_.selectedCarNo;
    static inline Color& carColor = values_.carColor;
    static inline int& carMaterialNo = values_.carMaterialNo;
    static inline int& carWheelNo = values_.carWheelNo;
    static inline int& carVinylNo = values_.carVinylNo;
    static inline float& carSpeed = values_.carSpeed;
    static inline float& carHandling = values_.carHandling;
    static inline float& carBraking = values_.carBraking;
    static inline bool& carHasExtraLife = values_.carHasExtraLife;
    static inline int& trafficDensity = values_.trafficDensity;
    static inline std::string& menuToLoad = values_.menuToLoad;
    static inline bool& isBackFromCarSelect = values_.isBackFromCarSelect;
    static inline bool& isBackFromGame = values_.isBackFromGame;
    static inline float& money_top_right_panel_x = values_.money_top_right_panel_x;
    static inline float& money_top_right_panel_y = values_.money_top_right_panel_y;
    static inline bool& showFree100K = values_.showFree100K;
    static inline ControllerMode& controllerMode = values_.controllerMode;
    static inline AccelerationMode& accelerationMode = values_.accelerationMode;
    static inline GfxQuality& gfxQuality = values_.gfxQuality;
    static inline bool& leftHandTrafficEnabled = values_.leftHandTrafficEnabled;
    static inline bool& hornEnabled = values_.hornEnabled;
    static inline bool& selektorEnabled = values_.selektorEnabled;
    static inline float& accOffset = values_.accOffset;
    static inline bool& replaysEnabled = values_.replaysEnabled;
    static inline bool& canRecordVideo = values_.canRecordVideo;
    static inline GameState& gameState = values_.gameState;
    static inline CarState& carState = values_.carState;
    static inline CarHitState& carHitState = values_.carHitState;
    static inline CarState& aiCarState = values_.aiCarState;
    static inline CarHitState& aiCarHitState = values_.aiCarHitState;
    static inline PoliceState& policeState = values_.policeState;
    static inline bool& leftExtraLife = values_.leftExtraLife;
    static inline bool& crashedOnce = values_.crashedOnce;
    static inline int& timesCrashed = values_.timesCrashed;
    static inline int& timesBrakePressed = values_.timesBrakePressed;
    static inline int& lastPlayedMusicNo = values_.lastPlayedMusicNo;
    static inline bool& graphicsWarmedUp = values_.graphicsWarmedUp;
    static inline float& timesGamePlayedAfterVideoOffer = values_.timesGamePlayedAfterVideoOffer;
    static inline GameObject* (&aiCars)[AI_POOL_SIZE] = values_.aiCars;
    static inline int& curAINo = values_.curAINo;
    static inline GameObject*& activeAICar = values_.activeAICar;
    static inline CarMover*& activeAIMover = values_.activeAIMover;

    // ---- car-stat formulas ----
    static float getMaxSpeed();         // speed units: carSpeed × 1.7 + 9
    static float getBaseStrafeSpeed();  // carHandling × 2.95 + 710
    static float getBraking();          // speed units per second: carBraking × 1.35 + 40
    // "lvl<level + 1>_yeni" (levelSceneName); "lvl1_yeni" for a level no location has.
    static std::string getSelectedLevelName();
    // The selected level's weather and night, from its location entry (all false for a level no
    // location has): SNOW snows, RAINY rains, CITY_NIGHT is the night.
    static bool snowingLevel();
    static bool rainyLevel();
    static bool nightLevel();
    static bool canShowFlares();        // rain at HIGH quality (RAINY)
    // The night or canShowFlares(): headlights, light pools and far lights are on.
    static bool darkRace();
    // The night or the rain (CITY_NIGHT, RAINY): the cars wear their night materials.
    static bool nightMaterials();
    static bool drivesPoliceCar() { return selectedCarNo + 1 == POLICE_ID; }

    // ---- suspect pool (assembly/) ----
    // Loads "aiCars/aiCar<aiNo>" at z = -5000 × aiNo into aiCars[aiNo], in night materials in the
    // dark locations, tinted with its model's aiColor.
    static void instantiateAI(World& world, int aiNo);
    // Brings the next suspect of the pool (reused in turn) to z = initPosZ in the given state.
    static void summonAI(float initPosZ, PoliceState state);

    // Puts every static back to its GameStateValues initial value (resetProcessState() of
    // assembly/process_state.h calls it with every other holder of process-wide state).
    static void restoreInitialValues();

    // ---- the race scene's instance (assembly/) ----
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
