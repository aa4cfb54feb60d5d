#pragma once
// Rebinding one action: the controls screen asks for the next key (or gamepad button) with
// listen(); the input layer offers the next press to offer() instead of playing it. The press is
// set in Settings::current().bindings unless it belongs to another action (a clash), which is
// refused with the old binding kept; either way message() says what happened and serial() moves
// on, so the screen can show it. Escape (or the gamepad's back) cancels.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class BindingCapture {
public:
    enum class Device { Key, Pad };

    static void listen(std::string action, Device device);
    static bool listening();
    static const std::string& action();
    static Device device();
    static void cancel();
    // A key (ActionBindings key name) or a gamepad button pressed while listening; false (and
    // nothing done) when not listening for that device.
    static bool offer(Device device, std::string_view name);

    // The outcome of the last capture.
    static std::uint64_t serial();
    static const std::string& message();
    static bool accepted();
};

}  // namespace engine
