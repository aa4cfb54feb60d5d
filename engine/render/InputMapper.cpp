/*
 * Turns SDL events into joystick axes, view turns, taps and named key or button presses, which it
 * passes on to PlayerInput and ActionInput. Each finger, and the left mouse button, becomes a
 * Pointer whose role is chosen when it lands and decides what its moves and its lift do. Events
 * act at once on buttons and a held joystick, while stick positions and view turns are stored
 * until update() applies them once a frame. A finger on the joystick takes precedence over keys
 * and the gamepad's left stick. Positions are converted to canvas units first, so setWindowSize()
 * has to follow the real window.
 */
#include "engine/render/InputMapper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/config/ActionBindings.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/Inspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// The pointer id of the left mouse button, which shares the pointer list with the fingers.
constexpr long long kMouse = -1;
constexpr Vec2 kDefaultSpot{210.0f, 200.0f};

// True for the root itself and everything below it; a null root contains nothing.
bool within(const GameObject& g, const GameObject* root) {
    return root && (&g == root || g.isDescendantOf(*root));
}

// SDL's axis runs from -32768 to 32767, so the lowest value would come out just under -1 without
// the clamp.
float stick(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

// Rescales what lies beyond the dead zone so that the output starts at 0 instead of jumping. With
// dead 0.2, a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and lengths of 1 or more give 1. A zero
// vector returns before the division as long as dead is above 0.
Vec2 deadZoned(Vec2 v, float dead) {
    const float len = glm::length(v);
    if (len < dead) return {0, 0};
    return v / len * std::min(1.0f, (len - dead) / (1.0f - dead));
}

}  // namespace

// At least 1 each way, so that a minimised or empty window never puts a zero size into the canvas
// conversion.
void InputMapper::setWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

// A value that is not finite falls back to 1, since clamp would let NaN through into every later
// turn.
void InputMapper::setLookSensitivity(float sensitivity) {
    sensitivity_ = std::isfinite(sensitivity) ? std::clamp(sensitivity, 0.01f, 50.0f) : 1.0f;
}

Vec2 InputMapper::toCanvas(float px, float py) const {
    return Canvas::windowToCanvas(px, py, static_cast<float>(width_), static_cast<float>(height_));
}

Vec2 InputMapper::restingSpot(const Joystick& joystick) {
    const GameObject& g = joystick.gameObject();
    if (g.getComponent<UiRect>()) {
        const Rect r = UiRect::rectOf(g);
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    return kDefaultSpot;
}

// While a finger holds the joystick, base and knob are where that finger put them. Otherwise the
// knob is derived from the joystick's current axes: 0.5 to the right draws it 55 units right of
// the resting spot. With no active joystick the view stays at its defaults.
JoystickView InputMapper::joystickView() const {
    JoystickView v;
    if (Joystick* js = held_.get(); js && js->isActiveAndEnabled()) {
        v.joystick = held_;
        v.held = true;
        v.base = base_;
        v.knob = knob_;
        return v;
    }
    if (Joystick* js = PlayerInput::activeJoystick()) {
        v.joystick = Ref<Joystick>(js);
        v.base = restingSpot(*js);
        v.knob = v.base + Vec2(js->horizontal(), js->vertical()) * kJoystickRadius;
    }
    return v;
}

// One NaN would spoil the whole frame's sum, so such a turn is dropped before it is added.
void InputMapper::look(float yawDegrees, float pitchDegrees) {
    if (!std::isfinite(yawDegrees) || !std::isfinite(pitchDegrees)) return;
    turn_ += Vec2(yawDegrees, pitchDegrees);
}

std::string InputMapper::keyName(int scancode) {
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    const auto known = ActionBindings::keyName(name ? name : "");
    return known ? std::string(*known) : std::string();
}

std::string InputMapper::padName(int button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    const auto known = ActionBindings::padName(name ? name : "");
    return known ? std::string(*known) : std::string();
}

// Buttons lose their pressed look without being clicked. The pointers are forgotten, so a later
// move or lift of a finger still down finds no entry and does nothing. The axes are zeroed only if
// a finger or update() was driving them, and a turn not yet applied is discarded.
void InputMapper::releaseAll() {
    for (Pointer& p : pointers_)
        if (Button* b = p.button.get()) b->pressed = false;
    pointers_.clear();
    if (held_.get()) PlayerInput::stick(0, 0);
    held_.reset();
    if (driving_) PlayerInput::stick(0, 0);
    driving_ = false;
    actions_.releaseAll();
    rightLook_ = false;
    leftStick_ = rightStick_ = {0, 0};
    turn_ = {0, 0};
}

// Input is let go first, so nothing is still held when PlayerInput reacts to the loss of focus.
void InputMapper::onFocusLost() {
    releaseAll();
    PlayerInput::focusLost();
}

// The result points into pointers_, so it is good only until an entry is added or erased.
InputMapper::Pointer* InputMapper::pointer(long long id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Walks the elements from the topmost down to find what a finger at c meets. The joystick's own
// parts end the search as not blocked, even with a panel beneath them; an enabled button or a
// touchable image with alpha of at least 0.1 blocks. Fainter touchable images are passed over and
// the search goes on below them.
bool InputMapper::blockedAt(Vec2 c, const Joystick* joystick) const {
    const GameObject* stickRoot = joystick ? &joystick->gameObject() : nullptr;
    const auto elements = Canvas::elementsInDrawOrder();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const GameObject& g = **it;
        bool takes = false;
        bool visible = false;
        if (const Button* b = g.getComponent<Button>(); b && b->enabled()) takes = visible = true;
        for (const Image* img : g.getComponents<Image>())
            if (img->enabled() && img->raycastTarget) {
                takes = true;
                visible = visible || img->color.a >= 0.1f;
            }
        if (!takes || !UiRect::rectOf(g).contains(c.x, c.y)) continue;
        if (within(g, stickRoot)) return false;
        if (visible) return true;
    }
    return false;
}

// Picks the role for the pointer's whole life, in order: inspector, button, blocking panel,
// joystick, look. The order matters, since a button on the left half must win over the joystick,
// and a panel must stop both the joystick and the view.
void InputMapper::pointerDown(long long id, Vec2 c) {
    // A second press with a known id first ends the earlier one as a lift at c, so an id never has
    // two entries.
    if (pointer(id)) pointerUp(id, c);
    Pointer p;
    p.id = id;
    p.start = p.last = c;
    // The inspector lies over the game, so a press it takes must not reach fields or buttons
    // below.
    if (inspector_ && inspector_->isOpen() && inspector_->press(c)) {
        p.role = Role::Inspector;
        pointers_.push_back(p);
        return;
    }
    PlayerInput::focusFieldAt(c.x, c.y);
    Joystick* js = PlayerInput::activeJoystick();
    if (Button* b = Canvas::hitTest(c.x, c.y)) {
        p.role = Role::Button;
        p.button = Ref<Button>(b);
        b->pressed = true;
    } else if (blockedAt(c, js)) {
        p.role = Role::None;
    } else if (js && c.x < Canvas::size().x * 0.5f && !held_.get()) {
        p.role = Role::Joystick;
        held_ = Ref<Joystick>(js);
        holder_ = id;
        // The joystick is centred where the finger lands, so it starts at zero offset; zeroing the
        // axes also clears what keys or a stick had set.
        base_ = knob_ = c;
        PlayerInput::stick(0, 0);
    } else {
        p.role = Role::Look;
    }
    pointers_.push_back(p);
}

// Does nothing for an unknown id, such as mouse motion without the left button down.
void InputMapper::pointerMove(long long id, Vec2 c) {
    Pointer* p = pointer(id);
    if (!p) return;
    switch (p->role) {
        case Role::Button:
            // The button shows released while the finger is off it and pressed again when it
            // returns; the role itself does not change.
            if (Button* b = p->button.get()) b->pressed = Canvas::hitTest(c.x, c.y) == b;
            break;
        case Role::Joystick:
            if (Joystick* js = held_.get(); js && holder_ == id) {
                // The offset is in radii: 55 units right gives 0.5, while 220 gives 2 and is cut
                // back to 1, which leaves the knob on the rim 110 units from the base.
                Vec2 off = (c - base_) / kJoystickRadius;
                const float len = glm::length(off);
                if (len > 1.0f) off /= len;
                if (js == PlayerInput::activeJoystick()) PlayerInput::stick(off.x, off.y);
                knob_ = base_ + off * kJoystickRadius;
            }
            break;
        case Role::Look: {
            const Vec2 d = c - p->last;
            // Canvas y grows upwards and a negative pitch looks up, hence the minus. At
            // sensitivity 1, a drag of 100 right and 50 up adds a yaw of 20 and a pitch of -10
            // degrees.
            look(d.x * kDegreesPerUnit * sensitivity_, -d.y * kDegreesPerUnit * sensitivity_);
            break;
        }
        default: break;
    }
    // Updated for every role, so that the next move measures only its own step.
    p->last = c;
}

void InputMapper::pointerUp(long long id, Vec2 c) {
    Pointer* p = pointer(id);
    if (!p) return;
    // Copied because erasing invalidates p. The entry is gone before the tap, so whatever the
    // click sets off no longer finds this pointer in the list.
    const Pointer done = *p;
    std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });
    switch (done.role) {
        case Role::Button:
            if (Button* b = done.button.get()) {
                b->pressed = false;
                // Clicks only when the finger lifts over the button it pressed; sliding off
                // cancels.
                if (Canvas::hitTest(c.x, c.y) == b) PlayerInput::tap(c.x, c.y);
            }
            break;
        case Role::Joystick:
            if (holder_ == id) {
                if (held_.get()) PlayerInput::stick(0, 0);
                held_.reset();
            }
            break;
        default: break;
    }
}

// A focused field takes the whole keyboard: the characters arrive as SDL_TEXTINPUT, and game keys,
// F1 included, do nothing until typing ends.
void InputMapper::keyDown(const SDL_Event& e) {
    const SDL_Scancode sc = e.key.keysym.scancode;
    if (PlayerInput::focusedField()) {
        if (sc == SDL_SCANCODE_BACKSPACE) PlayerInput::backspace();
        else if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER || sc == SDL_SCANCODE_ESCAPE) PlayerInput::endTyping();
        return;
    }
    if (sc == SDL_SCANCODE_F1) {
        // Key repeat is ignored, or holding F1 would flip the inspector open and shut.
        if (!e.key.repeat && inspector_) inspector_->toggle();
        return;
    }
    if (const std::string name = keyName(sc); !name.empty()) actions_.keyDown(name, e.key.repeat != 0);
}

// Unlike keyDown(), this does not look at the focused field: a key held when typing began must
// still be released.
void InputMapper::keyUp(const SDL_Event& e) {
    if (const std::string name = keyName(e.key.keysym.scancode); !name.empty()) actions_.keyUp(name);
}

// Sends one SDL event to its handler. Mouse positions come in window units, while finger positions
// are fractions of the window from 0 to 1 and are scaled by its size before the conversion.
void InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            if (e.button.button == SDL_BUTTON_LEFT)
                pointerDown(kMouse, toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else if (e.button.button == SDL_BUTTON_RIGHT)
                rightLook_ = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT)
                pointerUp(kMouse, toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else if (e.button.button == SDL_BUTTON_RIGHT)
                rightLook_ = false;
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointerMove(kMouse, toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            if (rightLook_) {
                // xrel and yrel are window units; dividing by the window scale makes them canvas
                // units, so the same share of the window turns the view equally at any window
                // size.
                const float perUnit = kDegreesPerUnit * sensitivity_ /
                                      Canvas::windowScale(static_cast<float>(width_), static_cast<float>(height_));
                // The mouse up (yrel < 0) looks up, as a finger dragged up does.
                look(static_cast<float>(e.motion.xrel) * perUnit, static_cast<float>(e.motion.yrel) * perUnit);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // The wheel has no use outside the inspector. The pointer's position decides which of
            // its panels scrolls.
            if (inspector_ && inspector_->isOpen()) {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                inspector_->scroll(static_cast<float>(e.wheel.y), toCanvas(static_cast<float>(mx), static_cast<float>(my)));
            }
            break;
        case SDL_FINGERDOWN:
            pointerDown(static_cast<long long>(e.tfinger.fingerId),
                        toCanvas(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)));
            break;
        case SDL_FINGERMOTION:
            pointerMove(static_cast<long long>(e.tfinger.fingerId),
                        toCanvas(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)));
            break;
        case SDL_FINGERUP:
            pointerUp(static_cast<long long>(e.tfinger.fingerId),
                      toCanvas(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)));
            break;
        case SDL_KEYDOWN: keyDown(e); break;
        case SDL_KEYUP: keyUp(e); break;
        case SDL_TEXTINPUT: PlayerInput::typeText(e.text.text); break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL reports axes and buttons only for controllers that have been opened. The events
            // are not told apart by device, so all controllers feed the same two sticks.
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
                if (SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(gc);
            break;
        case SDL_CONTROLLERAXISMOTION:
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: leftStick_.x = stick(e.caxis.value); break;
                // SDL's stick axes grow downwards; the sign is turned so that up is positive, as
                // on the canvas.
                case SDL_CONTROLLER_AXIS_LEFTY: leftStick_.y = -stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: rightStick_.x = stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: rightStick_.y = -stick(e.caxis.value); break;
                default: break;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (const std::string name = padName(e.cbutton.button); !name.empty()) actions_.padDown(name);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const std::string name = padName(e.cbutton.button); !name.empty()) actions_.padUp(name);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) onFocusLost();
            break;
        case SDL_APP_WILLENTERBACKGROUND: onFocusLost(); break;
        default: break;
    }
}

// Call it after the frame's events. A step that is negative or not finite counts as 0, which stops
// the right stick for the frame but not turns already added by drags.
void InputMapper::update(float realStep) {
    if (!std::isfinite(realStep) || realStep < 0) realStep = 0;
    // A held joystick that went away (scene change, switched off) lets go of its finger.
    if (held_.expired() || (held_.get() && !held_->isActiveAndEnabled())) {
        held_.reset();
        // The finger may still be down, but without a role it neither steers nor turns the view
        // until it lands again.
        for (Pointer& p : pointers_)
            if (p.role == Role::Joystick) p.role = Role::None;
    }
    if (!held_.get()) {
        // Keys and stick add up and are capped at length 1: a key right plus the stick fully up
        // gives (1, 1), which becomes about (0.71, 0.71), so diagonals are no faster.
        Vec2 axes = actions_.moveAxes() + deadZoned(leftStick_, kStickDeadZone);
        const float len = glm::length(axes);
        if (len > 1.0f) axes /= len;
        if (len > 0.0f) {
            PlayerInput::stick(axes.x, axes.y);
            driving_ = true;
        } else if (driving_) {
            // The zero is sent once, when the input stops. Sending it every idle frame would
            // overwrite axes set by other callers.
            PlayerInput::stick(0, 0);
            driving_ = false;
        }
    }
    Vec2 r = deadZoned(rightStick_, kStickDeadZone) + actions_.lookAxes();
    if (const float len = glm::length(r); len > 1.0f) r /= len;
    if (r.x != 0 || r.y != 0) {
        // The stick gives a speed, so it is scaled by time: full tilt at sensitivity 1 over a 1/60
        // s step turns 2.5 degrees.
        const float rate = kStickDegreesPerSecond * sensitivity_ * realStep;
        look(r.x * rate, -r.y * rate);
    }
    // One turn a frame, however many events made it: the game sees (and a recording keeps) the
    // frame's whole turn at once.
    if (turn_.x != 0 || turn_.y != 0) actions_.turn(turn_.x, turn_.y);
    // Cleared each frame, or the same turn would be applied again in the next.
    turn_ = {0, 0};
}

}  // namespace engine
