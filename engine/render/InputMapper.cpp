#include "engine/render/InputMapper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Inspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"

namespace engine {

namespace {

constexpr long long kMouse = -1;
constexpr Vec2 kDefaultSpot{210.0f, 200.0f};

bool usable(const Button& b) { return b.enabled() && b.interactable; }

// The button on show that takes this key: the lowest order first.
Button* hotkeyButton(Button::Hotkey key) {
    Button* best = nullptr;
    for (Button* b : scene::findObjectsOfType<Button>())
        if (b->hotkey == key && usable(*b) && (!best || b->hotkeyOrder < best->hotkeyOrder)) best = b;
    return best;
}

bool within(const GameObject& g, const GameObject* root) {
    return root && (&g == root || g.isDescendantOf(*root));
}

float stick(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

Vec2 deadZoned(Vec2 v, float dead) {
    const float len = glm::length(v);
    if (len < dead) return {0, 0};
    return v / len * std::min(1.0f, (len - dead) / (1.0f - dead));
}

}  // namespace

void InputMapper::setWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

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

JoystickView InputMapper::joystickView() const {
    JoystickView v;
    if (Joystick* js = held_.get(); js && js->isActiveAndEnabled()) {
        v.joystick = held_;
        v.held = true;
        v.base = base_;
        v.knob = knob_;
        return v;
    }
    if (Joystick* js = activeJoystick()) {
        v.joystick = Ref<Joystick>(js);
        v.base = restingSpot(*js);
        v.knob = v.base + Vec2(js->horizontal(), js->vertical()) * kJoystickRadius;
    }
    return v;
}

Joystick* InputMapper::activeJoystick() const {
    for (Joystick* js : scene::findObjectsOfType<Joystick>())
        if (js->isActiveAndEnabled()) return js;
    return nullptr;
}

InputField* InputMapper::focusedField() const {
    for (InputField* f : scene::findObjectsOfType<InputField>())
        if (f->focused && f->enabled()) return f;
    return nullptr;
}

bool InputMapper::lookAllowed() const {
    if (Time::timeScale() <= 0.0f) return false;
    if (activeJoystick()) return true;
    // A scene with a joystick that is switched off: a panel covers the play.
    return Engine::get().activeScene().findComponentsByTypeName("Joystick", true).empty();
}

void InputMapper::look(float yawDegrees, float pitchDegrees) {
    if (!std::isfinite(yawDegrees) || !std::isfinite(pitchDegrees) || !lookAllowed()) return;
    GameObject* body = lookBody();
    if (!body || body->destroyed()) return;
    if (yawDegrees != 0) {
        const Quat q = glm::angleAxis(glm::radians(yawDegrees), math::kUp) * body->transform().rotation();
        body->transform().setRotation(q);
        if (Rigidbody* rb = body->getComponent<Rigidbody>()) rb->moveRotation(q);
    }
    if (pitchDegrees != 0) {
        Camera* cam = body->getComponentInChildren<Camera>();
        if (!cam || &cam->gameObject() == body) return;
        Transform& t = cam->gameObject().transform();
        const Vec3 e = t.localEulerAngles();
        float pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
        pitch = std::clamp(pitch + pitchDegrees, -kMaxPitch, kMaxPitch);
        t.setLocalEulerAngles({pitch, e.y, e.z});
    }
}

bool InputMapper::pressAction() {
    Button* b = hotkeyButton(Button::Hotkey::Action);
    return b && b->click();
}

bool InputMapper::pressPause() {
    Button* b = hotkeyButton(Button::Hotkey::Back);
    return b && b->click();
}

GameObject* InputMapper::lookBody() const {
    if (Joystick* js = activeJoystick(); js && js->target) return js->target.get();
    for (Component* c : Engine::get().activeScene().findComponentsByTypeName("Joystick", true))
        if (auto* js = dynamic_cast<Joystick*>(c); js && js->target) return js->target.get();
    return nullptr;
}

void InputMapper::releaseAll() {
    for (Pointer& p : pointers_)
        if (Button* b = p.button.get()) b->pressed = false;
    pointers_.clear();
    if (Joystick* js = held_.get()) js->release();
    held_.reset();
    if (driving_)
        if (Joystick* js = activeJoystick()) js->release();
    driving_ = false;
    keyUp_ = keyDown_ = keyLeft_ = keyRight_ = false;
    rightLook_ = false;
    leftStick_ = rightStick_ = {0, 0};
}

void InputMapper::onFocusLost() {
    releaseAll();
    for (Button* b : scene::findObjectsOfType<Button>())
        if (b->clickOnFocusLoss && usable(*b)) {
            b->click();
            break;
        }
}

InputMapper::Pointer* InputMapper::pointer(long long id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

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

void InputMapper::focusFieldAt(Vec2 c) {
    InputField* hit = nullptr;
    const auto elements = Canvas::elementsInDrawOrder();
    for (auto it = elements.rbegin(); it != elements.rend() && !hit; ++it) {
        InputField* f = (*it)->getComponent<InputField>();
        if (f && f->enabled() && UiRect::rectOf(**it).contains(c.x, c.y)) hit = f;
    }
    for (InputField* f : scene::findObjectsOfType<InputField>()) f->focused = (f == hit);
}

void InputMapper::pointerDown(long long id, Vec2 c) {
    if (pointer(id)) pointerUp(id, c);
    Pointer p;
    p.id = id;
    p.start = p.last = c;
    if (inspector_ && inspector_->isOpen() && inspector_->press(c)) {
        p.role = Role::Inspector;
        pointers_.push_back(p);
        return;
    }
    focusFieldAt(c);
    Joystick* js = activeJoystick();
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
        base_ = knob_ = c;
        js->setInput(0, 0);
    } else {
        p.role = Role::Look;
    }
    pointers_.push_back(p);
}

void InputMapper::pointerMove(long long id, Vec2 c) {
    Pointer* p = pointer(id);
    if (!p) return;
    switch (p->role) {
        case Role::Button:
            if (Button* b = p->button.get()) b->pressed = Canvas::hitTest(c.x, c.y) == b;
            break;
        case Role::Joystick:
            if (Joystick* js = held_.get(); js && holder_ == id) {
                Vec2 off = (c - base_) / kJoystickRadius;
                const float len = glm::length(off);
                if (len > 1.0f) off /= len;
                js->setInput(off.x, off.y);
                knob_ = base_ + off * kJoystickRadius;
            }
            break;
        case Role::Look: {
            const Vec2 d = c - p->last;
            look(d.x * kDegreesPerUnit * sensitivity_, -d.y * kDegreesPerUnit * sensitivity_);
            break;
        }
        default: break;
    }
    p->last = c;
}

void InputMapper::pointerUp(long long id, Vec2 c) {
    Pointer* p = pointer(id);
    if (!p) return;
    const Pointer done = *p;
    std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });
    switch (done.role) {
        case Role::Button:
            if (Button* b = done.button.get()) {
                b->pressed = false;
                if (Canvas::hitTest(c.x, c.y) == b) b->click();
            }
            break;
        case Role::Joystick:
            if (holder_ == id) {
                if (Joystick* js = held_.get()) js->release();
                held_.reset();
            }
            break;
        default: break;
    }
}

void InputMapper::keyDown(const SDL_Event& e) {
    const SDL_Scancode sc = e.key.keysym.scancode;
    if (InputField* f = focusedField()) {
        if (sc == SDL_SCANCODE_BACKSPACE) f->backspace();
        else if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER || sc == SDL_SCANCODE_ESCAPE) f->focused = false;
        return;
    }
    switch (sc) {
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP: keyUp_ = true; break;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: keyDown_ = true; break;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: keyLeft_ = true; break;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: keyRight_ = true; break;
        default: break;
    }
    if (e.key.repeat) return;
    if (sc == SDL_SCANCODE_E) pressAction();
    else if (sc == SDL_SCANCODE_ESCAPE) pressPause();
    else if (sc == SDL_SCANCODE_F1 && inspector_) inspector_->toggle();
}

void InputMapper::keyUp(const SDL_Event& e) {
    switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP: keyUp_ = false; break;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: keyDown_ = false; break;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: keyLeft_ = false; break;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: keyRight_ = false; break;
        default: break;
    }
}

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
                const float perUnit = kDegreesPerUnit * sensitivity_ /
                                      Canvas::windowScale(static_cast<float>(width_), static_cast<float>(height_));
                look(static_cast<float>(e.motion.xrel) * perUnit, -static_cast<float>(e.motion.yrel) * perUnit);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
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
        case SDL_TEXTINPUT:
            if (InputField* f = focusedField()) f->type(e.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
                if (SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(gc);
            break;
        case SDL_CONTROLLERAXISMOTION:
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: leftStick_.x = stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_LEFTY: leftStick_.y = -stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: rightStick_.x = stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: rightStick_.y = -stick(e.caxis.value); break;
                default: break;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) pressAction();
            else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) pressPause();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) onFocusLost();
            break;
        case SDL_APP_WILLENTERBACKGROUND: onFocusLost(); break;
        default: break;
    }
}

void InputMapper::update(float realStep) {
    if (!std::isfinite(realStep) || realStep < 0) realStep = 0;
    // A held joystick that went away (scene change, switched off) lets go of its finger.
    if (held_.expired() || (held_.get() && !held_->isActiveAndEnabled())) {
        held_.reset();
        for (Pointer& p : pointers_)
            if (p.role == Role::Joystick) p.role = Role::None;
    }
    if (!held_.get()) {
        const Vec2 keys(static_cast<float>(keyRight_) - static_cast<float>(keyLeft_),
                        static_cast<float>(keyUp_) - static_cast<float>(keyDown_));
        Vec2 axes = keys + deadZoned(leftStick_, kStickDeadZone);
        const float len = glm::length(axes);
        if (len > 1.0f) axes /= len;
        if (len > 0.0f) {
            if (Joystick* js = activeJoystick()) js->setInput(axes.x, axes.y);
            driving_ = true;
        } else if (driving_) {
            if (Joystick* js = activeJoystick()) js->release();
            driving_ = false;
        }
    }
    const Vec2 r = deadZoned(rightStick_, kStickDeadZone);
    if (r.x != 0 || r.y != 0) {
        const float rate = kStickDegreesPerSecond * sensitivity_ * realStep;
        look(r.x * rate, -r.y * rate);
    }
}

}  // namespace engine
