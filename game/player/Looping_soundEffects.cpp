/*
 * Starts and stops two audio loops, either of which may be unset. Both starts go through
 * startLoop, which mutes the opposite loop, and all stops go through stopLoop. The same six
 * operations are also offered by name through reflect.
 */
#include "game/player/Looping_soundEffects.h"

#include "engine/core/Log.h"

namespace game {

namespace {
// Starts `loop` unless it already plays (muted or not), and silences the other one.
void startLoop(engine::AudioSource* loop, engine::AudioSource* other) {
    if (!loop || loop->isPlaying()) return;
    loop->play();
    // The loop may still be muted from an earlier start of the other one, and play() comes without
    // a mute change of its own here.
    loop->mute = false;
    if (other) other->mute = true;
}
void stopLoop(engine::AudioSource* loop) {
    if (loop) loop->stop();
}
}  // namespace

void Looping_soundEffects::PlayRun() { startLoop(runningAudioSource.get(), walkAudioSource.get()); }
void Looping_soundEffects::Play_Walk() { startLoop(walkAudioSource.get(), runningAudioSource.get()); }

void Looping_soundEffects::PausSound() {
    stopLoop(runningAudioSource.get());
    stopLoop(walkAudioSource.get());
}

// Stops the running loop as well as the walking one, just as PausSound does.
void Looping_soundEffects::NoWalking() { PausSound(); }

void Looping_soundEffects::Stop_Walking_Sound() {
    stopLoop(walkAudioSource.get());
    engine::Log::info("Stoping walking sound");
}

void Looping_soundEffects::Stop_Running_Sound() {
    stopLoop(runningAudioSource.get());
    engine::Log::info("Stoping running sound");
}

void Looping_soundEffects::reflect(engine::Reflector& r) {
    r.field("runningAudioSource", runningAudioSource);
    r.field("walkAudioSource", walkAudioSource);
    r.operation("PlayRun", [this] { PlayRun(); });
    r.operation("Play_Walk", [this] { Play_Walk(); });
    r.operation("PausSound", [this] { PausSound(); });
    r.operation("NoWalking", [this] { NoWalking(); });
    r.operation("Stop_Walking_Sound", [this] { Stop_Walking_Sound(); });
    r.operation("Stop_Running_Sound", [this] { Stop_Running_Sound(); });
}

}  // namespace game
