#include "engine/core/Math.h"
#include "game/player/Game_controller.h"
