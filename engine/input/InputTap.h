#pragma once
// What the player's input did to the game, told as it happens (PlayerInput calls it): a recorder
// listens here, so what it writes is exactly what reached the game, whatever the device.
#include <string>

namespace engine {

class InputTap {
public:
    virtual ~InputTap() = default;
    virtual void stick(float horizontal, float vertical) = 0;
    virtual void turn(float yawDegrees, float pitchDegrees) = 0;
    virtual void tap(float canvasX, float canvasY) = 0;
    virtual void hotkey(const std::string& action) = 0;
    virtual void focusLost() = 0;
    virtual void fieldFocus(float canvasX, float canvasY) = 0;
    virtual void fieldType(const std::string& utf8) = 0;
    virtual void fieldBackspace() = 0;
    virtual void fieldDone() = 0;
};

}  // namespace engine
