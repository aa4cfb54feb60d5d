/*
 * Runs one rebinding at a time through shared state: listen opens it, then offer or cancel closes
 * it through finish. finish stores the message and outcome and raises the serial, so a caller can
 * compare serials to notice a new result. Calling listen again replaces the awaited action without
 * producing a result.
 */
#include "engine/input/BindingCapture.h"

#include "engine/config/Settings.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

struct CaptureState {
    bool listening = false;
    std::string action;
    BindingCapture::Device device = BindingCapture::Device::Key;
    std::uint64_t serial = 0;
    std::string message;
    bool accepted = false;
};

CaptureState& state() {
    static CaptureState s;
    return s;
}

// Replaces the whole state, so the serial starts again from 0.
const Statics::Registration resetCapture([] { state() = {}; });

void finish(std::string message, bool accepted) {
    CaptureState& s = state();
    s.listening = false;
    s.message = std::move(message);
    s.accepted = accepted;
    ++s.serial;
}

}  // namespace

void BindingCapture::listen(std::string action, Device device) {
    CaptureState& s = state();
    s.listening = true;
    s.action = std::move(action);
    s.device = device;
}

bool BindingCapture::listening() { return state().listening; }
const std::string& BindingCapture::action() { return state().action; }
BindingCapture::Device BindingCapture::device() { return state().device; }

void BindingCapture::cancel() {
    // Without a capture in progress, the last message and serial stay untouched.
    if (!state().listening) return;
    // The action may have no entry in the table, so a neutral message stands in for its caption.
    const ActionBinding* b = Settings::current().bindings.find(state().action);
    finish(b ? b->caption + " keeps " +
                   (state().device == Device::Key ? ActionBindings::keysText(*b)
                                                  : (b->pad.empty() ? std::string("no button") : "pad " + b->pad))
             : std::string("Nothing changed"),
           false);
}

bool BindingCapture::offer(Device device, std::string_view name) {
    CaptureState& s = state();
    // A press from the other device leaves the capture open.
    if (!s.listening || device != s.device) return false;
    ActionBindings& table = Settings::current().bindings;
    std::string message;
    // The table decides and fills in the message, which must happen before finish moves it away.
    const bool ok = device == Device::Key ? table.setKey(s.action, name, &message) : table.setPad(s.action, name, &message);
    finish(std::move(message), ok);
    // True means the press was used up, even if the table turned it down; accepted() tells the
    // outcome.
    return true;
}

std::uint64_t BindingCapture::serial() { return state().serial; }
const std::string& BindingCapture::message() { return state().message; }
bool BindingCapture::accepted() { return state().accepted; }

}  // namespace engine
