#pragma once
// The race-wide enumerations. Their values are fixed: they appear in comparisons and in saved data.

#include <cstdint>

namespace cc {

enum class GameState : int32_t { MAIN_MENU = 0, PAUSED = 1, RUNNING = 2, STARTING = 3, FINISHED = 4 };
enum class GameMode : int32_t { SPRINT = 0, TIME_ATTACK = 1, RELAX = 2, DAILY = 3, POLICE = 4 };
enum class DifficultyMode : int32_t { TEK_YON = 0, CIFT_YON = 1 };  // one-way / two-way road
enum class Level : int32_t { SUBURB = 0, DESERT = 1, SNOW = 2, CITY_NIGHT = 3, RAINY = 4, AUTUMN = 5 };
enum class CarState : int32_t { BLINKING = 0, CRASHED = 1, GOING = 2 };
enum class CarHitState : int32_t { NONE = 0, TINY_HIT = 1, TINY_HIT_SIDE = 2, TINY_HIT_FROM_BACK = 3, TINY_HIT_TO_BACK = 4 };
enum class PoliceState : int32_t { IDLE = 0, ACTIVE = 1, DEAD = 2 };
enum class AIRandomState : int32_t { NONE = 0, START = 1, GOING_RIGHT = 2, GOING_LEFT = 3, START_LEFT = 4, START_RIGHT = 5 };
enum class ControllerMode : int32_t { ANALOG = 0, DIGITAL = 1, WHEEL = 2 };  // tilt, touch buttons, wheel
enum class AccelerationMode : int32_t { MANUAL = 0, AUTO = 1 };
enum class GfxQuality : int32_t { LOW = 0, HIGH = 1 };

}  // namespace cc
