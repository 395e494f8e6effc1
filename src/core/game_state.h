#pragma once
// The race core's chief header: the enumerations and the process-wide state every Part shares.

#include "core/game_enums.h"
#include "core/game_state_manager.h"
#include "core/globals.h"
