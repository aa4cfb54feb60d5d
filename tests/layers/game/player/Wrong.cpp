#include <string>

#include <SDL.h>
#include "scenes/kit/House.h"
