/*
 * Applies player input to the scene: joystick axes, body yaw and camera pitch, button clicks and
 * text typed into a field. The mutating calls share one shape: find the target by searching the
 * scene, return false when there is none, tell the tap, then act on the target. The stick differs,
 * since it must set the axes first to learn whether they moved. No scene pointer is kept between
 * calls, so objects may come and go freely; the tap pointer is the one piece of state here.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputTap.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"

namespace engine {

namespace {
// Dereferenced whenever it is non-null, so a listener has to be unset with setTap(nullptr) before
// it is deleted.
InputTap* gTap = nullptr;
}  // namespace

void PlayerInput::setTap(InputTap* tap) { gTap = tap; }
InputTap* PlayerInput::currentTap() { return gTap; }

Joystick* PlayerInput::activeJoystick() {
    for (Joystick* js : scene::findObjectsOfType<Joystick>())
        if (js->isActiveAndEnabled()) return js;
    return nullptr;
}

InputField* PlayerInput::focusedField() {
    for (InputField* f : scene::findObjectsOfType<InputField>())
        if (f->focused && f->enabled()) return f;
    return nullptr;
}

GameObject* PlayerInput::lookBody() {
    if (Joystick* js = activeJoystick(); js && js->target) return js->target.get();
    // Falls back to a joystick that has a target but is not active, so the body can still be found
    // then; turn() asks lookAllowed() separately.
    for (Component* c : Engine::get().activeScene().findComponentsByTypeName("Joystick", true))
        if (auto* js = dynamic_cast<Joystick*>(c); js && js->target) return js->target.get();
    return nullptr;
}

bool PlayerInput::lookAllowed() {
    if (Time::timeScale() <= 0.0f) return false;
    if (activeJoystick()) return true;
    // A scene with a joystick that is switched off: a panel covers the play.
    return Engine::get().activeScene().findComponentsByTypeName("Joystick", true).empty();
}

bool PlayerInput::stick(float horizontal, float vertical) {
    Joystick* js = activeJoystick();
    if (!js) return false;
    // The axes are compared before and after, because setInput clamps: pushing further on an axis
    // already at its limit leaves the same values and is not recorded.
    const float h = js->horizontal(), v = js->vertical();
    js->setInput(horizontal, vertical);
    if (js->horizontal() == h && js->vertical() == v) return false;
    if (gTap) gTap->stick(horizontal, vertical);  // as given: the joystick clamps it the same way again
    return true;
}

bool PlayerInput::turn(float yawDegrees, float pitchDegrees) {
    // A NaN or infinity would end up in the rotation and stay there, because later turns build on
    // the current one.
    if (!std::isfinite(yawDegrees) || !std::isfinite(pitchDegrees) || !lookAllowed()) return false;
    if (yawDegrees == 0 && pitchDegrees == 0) return false;
    GameObject* body = lookBody();
    if (!body || body->destroyed()) return false;
    if (gTap) gTap->turn(yawDegrees, pitchDegrees);
    if (yawDegrees != 0) {
        // Multiplying on the left turns about the world's up axis even if the body is tilted; on
        // the right it would be the body's own axis.
        const Quat q = glm::angleAxis(glm::radians(yawDegrees), math::kUp) * body->transform().rotation();
        body->transform().setRotation(q);
        if (Rigidbody* rb = body->getComponent<Rigidbody>()) rb->moveRotation(q);
    }
    if (pitchDegrees != 0) {
        Camera* cam = body->getComponentInChildren<Camera>();
        // A camera on the body itself is left alone, since pitching it would tilt the whole body.
        if (!cam || &cam->gameObject() == body) return true;
        Transform& t = cam->gameObject().transform();
        const Vec3 e = t.localEulerAngles();
        // Brings the angle into a signed range before the clamp: 350 becomes -10, and a pitch of
        // -55 then gives -65, clamped to -60. Left at 350, it would clamp to +60.
        float pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
        pitch = std::clamp(pitch + pitchDegrees, -kMaxPitch, kMaxPitch);
        t.setLocalEulerAngles({pitch, e.y, e.z});
    }
    return true;
}

bool PlayerInput::tap(float x, float y) {
    Button* b = Canvas::hitTest(x, y);
    if (!b) return false;
    // Told before the click, so the tap hears of the press ahead of whatever the button's handlers
    // set off.
    if (gTap) gTap->tap(x, y);
    return b->click();
}

bool PlayerInput::pressHotkey(std::string_view action) {
    Button* b = Button::forHotkey(action);
    if (!b) return false;
    if (gTap) gTap->hotkey(std::string(action));
    return b->click();
}

bool PlayerInput::focusLost() {
    for (Button* b : scene::findObjectsOfType<Button>())
        if (b->clickOnFocusLoss && b->enabled() && b->interactable) {
            if (gTap) gTap->focusLost();
            b->click();
            // Stops at the first match, so one loss of focus clicks one button, and the list is
            // not walked on after handlers have run.
            return true;
        }
    return false;
}

bool PlayerInput::focusFieldAt(float x, float y) {
    InputField* hit = nullptr;
    const auto elements = Canvas::elementsInDrawOrder();
    // Walks from the last drawn element to the first, so where fields overlap the one on top wins.
    for (auto it = elements.rbegin(); it != elements.rend() && !hit; ++it) {
        InputField* f = (*it)->getComponent<InputField>();
        if (f && f->enabled() && UiRect::rectOf(**it).contains(x, y)) hit = f;
    }
    bool changed = false;
    const auto fields = scene::findObjectsOfType<InputField>();
    // Compares the focus flags with what they should become: a tap on the field already focused,
    // or on empty space with none focused, changes nothing and is not recorded.
    for (InputField* f : fields) changed = changed || f->focused != (f == hit);
    if (!changed) return false;
    if (gTap) gTap->fieldFocus(x, y);
    // Writes the flag on the whole list, which leaves one field focused, or none when hit is null.
    for (InputField* f : fields) f->focused = (f == hit);
    return true;
}

bool PlayerInput::typeText(std::string_view utf8) {
    InputField* f = focusedField();
    if (!f || utf8.empty()) return false;
    if (gTap) gTap->fieldType(std::string(utf8));
    f->type(utf8);
    return true;
}

bool PlayerInput::backspace() {
    InputField* f = focusedField();
    if (!f) return false;
    if (gTap) gTap->fieldBackspace();
    f->backspace();
    return true;
}

bool PlayerInput::endTyping() {
    InputField* f = focusedField();
    if (!f) return false;
    if (gTap) gTap->fieldDone();
    f->focused = false;
    return true;
}

}  // namespace engine
