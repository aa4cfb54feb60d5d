/*
 * Plays one clip at a time from a list searched by name. play sets the name and rewinds the clock,
 * Update advances the clock and passes the clip's channels to poser_, and playing_ gates it all.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimClip* ClipPlayer::clip(std::string_view n) {
    for (AnimClip& c : clips)
        if (c.name == n) return &c;
    return nullptr;
}

const AnimClip* ClipPlayer::clip(std::string_view n) const {
    for (const AnimClip& c : clips)
        if (c.name == n) return &c;
    return nullptr;
}

bool ClipPlayer::play(std::string_view n) {
    if (!clip(n)) {
        Log::warn("animation: \"" + name() + "\" has no clip \"" + std::string(n) + "\"");
        return false;
    }
    // current_ keeps its name after a stop, so playing_ must be tested as well; otherwise a
    // finished clip could not be started again.
    if (playing_ && current_ == n) return true;
    current_ = std::string(n);
    time_ = 0;
    playing_ = true;
    return true;
}

void ClipPlayer::stop() { playing_ = false; }

bool ClipPlayer::isPlaying() const { return playing_; }

bool ClipPlayer::isPlaying(std::string_view n) const { return playing_ && current_ == n; }

void ClipPlayer::OnEnable() {
    if (defaultClip.empty()) return;
    playing_ = false;  // from its start, even when it was the one playing
    play(defaultClip);
}

void ClipPlayer::Update() {
    if (!playing_) return;
    const AnimClip* c = clip(current_);
    if (!c) {  // removed from the list while playing
        playing_ = false;
        return;
    }
    float dt = Time::deltaTime() * c->speed;
    if (!std::isfinite(dt)) dt = 0;
    const float length = std::max(c->length, 0.0f);
    time_ += dt;
    if (c->loop) {
        // floor also wraps a clip running backwards: with length 2, a time of -0.5 becomes 1.5.
        time_ = length > 0 ? time_ - std::floor(time_ / length) * length : 0.0f;
    } else if (time_ >= length || time_ < 0) {
        // Stops at whichever end was passed; the apply below still runs this frame, so the exact
        // end pose is written.
        time_ = std::clamp(time_, 0.0f, length);
        playing_ = false;
    }
    poser_.apply(gameObject(), c->channels, time_);
}

void ClipPlayer::reflect(Reflector& r) {
    r.field("defaultClip", defaultClip);
    r.operation("play", [this](std::string n) { play(n); });
    r.operation("stop", [this] { stop(); });
}

}  // namespace engine
