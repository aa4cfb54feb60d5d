#pragma once
// Where the on-screen joystick is drawn, in canvas units: the base under the thumb's first touch
// (or the joystick's resting spot) and the knob at the thumb.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Joystick;

struct JoystickView {
    Ref<Joystick> joystick;  // the joystick this view is about; empty: none held
    bool held = false;       // a finger (or the mouse) holds it
    Vec2 base{0, 0};
    Vec2 knob{0, 0};
};

}  // namespace engine
