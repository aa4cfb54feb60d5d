#pragma once
// Writes a game as it is played as a scenario (docs/scenarios.md) that replays it frame for
// frame: a fresh start (the settings, the saved state, the random seed, the wall clock and the
// canvas as they were), then every effect of the player's input as it reached the game
// (PlayerInput tells it, as an InputTap) between the frames and their steps, and at the end the
// outcome the game reports (setOutcome) as expect lines.
//
// The client calls begin() before it loads the start scene, frame() once a frame just before
// the engine's tick, with a step exactStep() gave (the one the file can say exactly), canvas()
// and clockAdvance() when those change, and end() after the last frame. save() writes
// the file whole: to a temporary beside it, then renamed over it, so a crash mid-write leaves the
// old file or none, never half of one.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputTap.h"

namespace engine {

class ScenarioRecorder : public InputTap {
public:
    // The lines that check the outcome of the game played so far ("expect ...", "store expect
    // ..."), asked for by end(); the game supplies them.
    using Outcome = std::function<std::vector<std::string>()>;
    static void setOutcome(Outcome outcome);

    // `startScene` by name (as `load now` takes it); `header` goes first as comment lines.
    void begin(std::string_view startScene, std::uint64_t seed, std::chrono::system_clock::time_point clock,
               int windowWidth, int windowHeight, std::string_view header = {});
    // A real step as the file can say it exactly: rounded to 1/10000 s, at least that, at most 1.
    static float exactStep(float realStep);
    // A frame about to run with that step (one exactStep gave).
    void frame(float step);
    void canvas(int windowWidth, int windowHeight);
    void clockAdvance(std::chrono::seconds by);
    void end();

    const std::string& text() const { return text_; }
    long framesRecorded() const { return frames_; }
    // Refused (false, `error` says why) for an empty path or one that is a folder, or when the
    // file cannot be written; the file is then left as it was.
    bool save(const std::filesystem::path& file, std::string* error = nullptr) const;

    // A word of the scenario language for any text: quoted, with \" \\ \n and \xHH escapes.
    static std::string quote(std::string_view text);
    // A float as a number that reads back to exactly that float.
    static std::string number(float v);

    // InputTap
    void stick(float horizontal, float vertical) override;
    void turn(float yawDegrees, float pitchDegrees) override;
    void tap(float canvasX, float canvasY) override;
    void hotkey(const std::string& action) override;
    void focusLost() override;
    void fieldFocus(float canvasX, float canvasY) override;
    void fieldType(const std::string& utf8) override;
    void fieldBackspace() override;
    void fieldDone() override;

private:
    void line(const std::string& command);
    void flushFrames();
    void flushStick();

    std::string text_;
    std::string stepText_;  // the step the file is at ("" before the first frame)
    long pendingFrames_ = 0;
    long frames_ = 0;
    bool stickPending_ = false;
    float stickX_ = 0, stickY_ = 0;
    int canvasW_ = 0, canvasH_ = 0;
    bool ended_ = false;
};

}  // namespace engine
