/*
 * Builds a script of a running game, one command per line, in text_. begin() clears it and writes
 * the starting state, frame() counts the frames, and the input calls add what happened between
 * them. Frames stay a bare count until line() has a command to write; it puts the count down
 * first, which keeps frames and commands in order. The stick is held back in the same way, and its
 * latest value goes out ahead of the next frame. end() closes the text with checks on the result,
 * and save() puts it on disk.
 */
#include "engine/scenario/ScenarioRecorder.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <system_error>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/HostSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/core/Reflection.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/store/StoredTime.h"

namespace engine {

namespace {
// One callback for the whole process, shared by all recorders and empty until setOutcome() fills
// it. As a local static it is built on first use, whichever file's static set-up comes first.
ScenarioRecorder::Outcome& outcome() {
    static ScenarioRecorder::Outcome o;
    return o;
}
}  // namespace

void ScenarioRecorder::setOutcome(Outcome o) { outcome() = std::move(o); }

std::string ScenarioRecorder::quote(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Unsigned, because where char is signed a UTF-8 byte such as 0xC3 would be negative, pass
        // the c < 0x20 test and be escaped.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\x{:02X}", c);
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// The shortest text of the float's exact value as a double: read as a double and narrowed, it is
// that float again.
std::string ScenarioRecorder::number(float v) { return fmt::format("{}", static_cast<double>(v)); }

void ScenarioRecorder::line(const std::string& command) {
    flushFrames();
    text_ += command;
    text_ += '\n';
}

void ScenarioRecorder::flushFrames() {
    if (pendingFrames_ == 0) return;
    const long n = pendingFrames_;
    pendingFrames_ = 0;
    text_ += fmt::format("frames {}\n", n);
}

void ScenarioRecorder::flushStick() {
    // Two stick() calls between frames, (0.2, 0.1) and then (0.5, 0.25), give the single line
    // "stick 0.5 0.25", since the later pair overwrites the held one.
    if (!stickPending_) return;
    stickPending_ = false;
    line("stick " + number(stickX_) + " " + number(stickY_));
}

void ScenarioRecorder::begin(std::string_view startScene, std::uint64_t seed, std::chrono::system_clock::time_point clock,
                             int windowWidth, int windowHeight, std::string_view header) {
    text_.clear();
    stepText_.clear();
    pendingFrames_ = frames_ = 0;
    stickPending_ = ended_ = false;
    for (std::size_t from = 0; from < header.size();) {
        // The last line has no newline, so find() gives npos and min() cuts it to the size. For
        // "a\nb" the ends are 1 and 3, and from goes 0, 2, 4, which stops the loop.
        const std::size_t nl = std::min(header.find('\n', from), header.size());
        text_ += "# " + std::string(header.substr(from, nl - from)) + "\n";
        from = nl + 1;
    }
    line("store memory");  // a replay never touches a saved game: not even the scene it ends here
    line("reset");
    line("store clear");  // what that scene wrote as it ended
    line("settings " + quote(Settings::current().toToml()));
    // Whole numbers and texts use different commands so that a text such as "12" comes back as a
    // text.
    for (const auto& [key, value] : Prefs::current().entries()) {
        if (const int* i = std::get_if<int>(&value)) line("store set " + quote(key) + " " + std::to_string(*i));
        else line("store set_text " + quote(key) + " " + quote(std::get<std::string>(value)));
    }
    line("seed " + std::to_string(seed));
    line("clock set " + quote(StoredTime::format(clock)));
    canvas(windowWidth, windowHeight);
    // Last, so that the scene starts with the settings, store, seed and clock already in place.
    line("load now " + quote(startScene));
}

namespace {
// Counts in units of 1/10000: 0.016667 becomes 167 and then "0.0167". Zero, negative and
// non-finite steps end up as "0.0001", so a step is never written as zero.
std::string stepText(float realStep) {
    if (!std::isfinite(realStep)) realStep = 0;
    const long tenths = std::lround(std::clamp(static_cast<double>(realStep), 0.0, 1.0) * 10000.0);
    return fmt::format("{:.4f}", static_cast<double>(std::max(tenths, 1L)) / 10000.0);
}
}  // namespace

float ScenarioRecorder::exactStep(float realStep) {
    return static_cast<float>(reflect_detail::parseDouble(stepText(realStep)).value_or(1.0 / 60.0));
}

void ScenarioRecorder::frame(float step) {
    flushStick();
    const std::string text = stepText(step);
    // Steps of 0.0167, 0.0167 and 0.0170 give "step 0.0167", "frames 2", "step 0.0170", with the
    // third frame left pending.
    if (text != stepText_) {
        line("step " + text);
        stepText_ = text;
    }
    ++pendingFrames_;
    ++frames_;
}

void ScenarioRecorder::canvas(int w, int h) {
    if (w == canvasW_ && h == canvasH_) return;
    canvasW_ = w;
    canvasH_ = h;
    line(fmt::format("canvas {} {}", w, h));
}

void ScenarioRecorder::clockAdvance(std::chrono::seconds by) {
    if (by.count() != 0) line(fmt::format("clock advance {}s", by.count()));
}

void ScenarioRecorder::end() {
    if (ended_) return;
    ended_ = true;
    // Needed here because the next text is added directly, not through line(), and would otherwise
    // land before the last frames.
    flushFrames();
    text_ += "# the outcome\n";
    if (const GameObject* body = PlayerInput::lookBody(); body && !body->destroyed()) {
        const Vec3 p = body->transform().position();
        // The three coordinates are quoted together because the command takes them as one word.
        line("expect position " + quote(body->name()) + " " +
             quote(number(p.x) + " " + number(p.y) + " " + number(p.z)) + " within 0.001");
    }
    // An empty std::function throws when called, hence the test.
    if (outcome())
        for (const std::string& l : outcome()()) line(l);
}

bool ScenarioRecorder::save(const std::filesystem::path& file, std::string* error) const {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (file.empty()) return fail("no file named to record to");
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return fail(file.string() + " is a folder");
    const std::filesystem::path temp = file.string() + ".part";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return fail("cannot write " + temp.string());
        out << text_;
        if (!ended_) out << "# (the game was still being played when this was written)\n";
        // Pushes buffered text out now, so that a full disk shows up in good() and not after the
        // check.
        out.flush();
        if (!out.good()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return fail("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot replace " + file.string() + ": " + ec.message());
    }
    HostSystem::savedFilesChanged();
    return true;
}

void ScenarioRecorder::stick(float horizontal, float vertical) {
    stickPending_ = true;
    stickX_ = horizontal;
    stickY_ = vertical;
}

void ScenarioRecorder::turn(float yaw, float pitch) {
    flushStick();
    line("turn " + number(yaw) + " " + number(pitch));
}

void ScenarioRecorder::tap(float x, float y) {
    flushStick();
    line("tap " + number(x) + " " + number(y));
}

void ScenarioRecorder::hotkey(const std::string& action) {
    flushStick();
    line("hotkey " + quote(action));
}

void ScenarioRecorder::focusLost() {
    flushStick();
    line("focus lost");
}

void ScenarioRecorder::fieldFocus(float x, float y) {
    flushStick();
    line("field focus " + number(x) + " " + number(y));
}

void ScenarioRecorder::fieldType(const std::string& utf8) { line("field type " + quote(utf8)); }
void ScenarioRecorder::fieldBackspace() { line("field backspace"); }
void ScenarioRecorder::fieldDone() { line("field done"); }

}  // namespace engine
