/*
 * Feeds house text to HouseLoader, either compiled in or read from disk, and handles what goes
 * wrong. Each build first records the source path under the scene's name, where a later F5 looks
 * it up. A reload checks the file, notes the player's place, raises a flag that makes buildNamed
 * prefer the file, loads the scene again and puts the player back. Failed reads and failed builds
 * end alike: the scene is emptied, a notice is posted and the menu is loaded.
 */
#include "scenes/houses/HouseScene.h"

#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerNotice.h"
#include "engine/visual/Camera.h"
#include "game/Names.h"
#include "scenes/houses/HouseFiles.h"
#include "scenes/kit/HouseLoader.h"
#include "scenes/practice/PracticeSandbox.h"

namespace scenes {

using engine::Log;
using kit::HouseLoader;
using kit::HouseProblems;

namespace {

// Scene name -> the file its house reloads from.
std::map<std::string, std::filesystem::path, std::less<>>& sources() {
    static std::map<std::string, std::filesystem::path, std::less<>> s;
    return s;
}
// Set while F5 rebuilds a compiled-in house: read its file instead.
bool reloadingFromFile = false;

// Returns the whole file, or nothing with the reason in `why`. The size is asked first, so a file
// over the loader's limit is turned away before its text is read into memory.
std::optional<std::string> readFile(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > HouseLoader::kMaxFileSize) {
        why = file.string() + " is larger than " + std::to_string(HouseLoader::kMaxFileSize) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves the stream failed without eof, so it is reported here
    // and not taken for an empty house.
    if (!in && !in.eof()) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    return text;
}

// Builds the text; a house with a problem leaves the scene empty and sends the player to the menu.
void buildText(engine::Scene& s, std::string_view text, const std::string& fileName) {
    const HouseProblems problems = HouseLoader::build(s, text, fileName);
    if (problems.empty()) return;
    for (const kit::HouseProblem& p : problems.sorted()) Log::error(Log::printable(p.text()));
    s.unloadAll();
    const std::string first = problems.sorted().front().text();
    engine::PlayerNotice::post(fileName + " cannot be played (" + std::to_string(problems.size()) +
                               (problems.size() == 1 ? " problem: " : " problems, the first: ") + first + ")");
    engine::Engine::get().loadScene(game::days::Menu);
}

// For text that could not be had at all, so there is no problem list: `why` serves as both log
// line and notice.
void refuse(engine::Scene& s, const std::string& why) {
    Log::error(Log::printable(why));
    s.unloadAll();
    engine::PlayerNotice::post(why);
    engine::Engine::get().loadScene(game::days::Menu);
}

}  // namespace

void HouseScene::buildNamed(engine::Scene& s, std::string_view house) {
    const std::string fileName = std::string(house) + ".toml";
    const std::filesystem::path source = HouseFiles::sourceOf(house);
    // Written even when the path is empty, so F5 finds no file for a scene whose source is gone.
    sources()[s.name()] = source;
    // Outside a reload the compiled-in text is used even if its file has been edited since; during
    // one, a missing source also falls through to it.
    if (reloadingFromFile && !source.empty()) {
        std::string why;
        if (const auto text = readFile(source, why)) buildText(s, *text, fileName);
        else refuse(s, why);
        return;
    }
    const EmbeddedFile* file = HouseFiles::find(house);
    if (!file) {
        refuse(s, "the house " + fileName + " is not in this build");
        return;
    }
    buildText(s, file->text, fileName);
}

int HouseScene::addFile(engine::Engine& engine, const std::filesystem::path& file) {
    // Made absolute now, as the build function runs later and a relative path would then depend on
    // the working folder.
    const std::filesystem::path path = std::filesystem::absolute(file);
    return engine.addExtraScene({kFileSceneName, [path](engine::Scene& s) {
                                     // The file is read at each build, so a reload sees edits
                                     // without the flag that buildNamed needs.
                                     sources()[s.name()] = path;
                                     // A house tried out books nothing in the player's saved state.
                                     s.createObject("Practice_sandbox").addComponent<PracticeSandbox>();
                                     std::string why;
                                     if (const auto text = readFile(path, why)) buildText(s, *text, path.filename().string());
                                     else refuse(s, why);
                                 }});
}

std::string HouseScene::checkFile(const std::filesystem::path& file) {
    std::string why;
    const auto text = readFile(file, why);
    // The newline gives a read failure the form of a problem line, since reloadActive counts
    // problems by their newlines.
    if (!text) return why + "\n";
    return HouseLoader::check(*text, file.filename().string()).text();
}

std::filesystem::path HouseScene::sourceOfActive() {
    const engine::Scene& s = engine::Engine::get().activeScene();
    const auto it = sources().find(s.name());
    return it == sources().end() ? std::filesystem::path() : it->second;
}

std::string HouseScene::reloadActive() {
    engine::Engine& engine = engine::Engine::get();
    engine::Scene& scene = engine.activeScene();
    const std::filesystem::path file = sourceOfActive();
    if (file.empty()) return "F5: this scene has no house file to reload";
    // The file is tried without touching the scene, so a problem found here ends the reload with
    // the running house intact.
    const std::string problems = checkFile(file);
    if (!problems.empty()) {
        // Two problem lines give a count of 2; `end` marks the first newline, so the message
        // quotes the first line alone.
        std::size_t count = 0, end = problems.find('\n');
        for (char c : problems) count += c == '\n';
        for (std::size_t from = 0, nl; (nl = problems.find('\n', from)) != std::string::npos; from = nl + 1)
            Log::error(Log::printable(problems.substr(from, nl - from)));
        return "F5: " + file.filename().string() + " not reloaded (" + std::to_string(count) +
               (count == 1 ? " problem: " : " problems, the first: ") + problems.substr(0, end) + ")";
    }

    // Where the player stands, faces and looks.
    struct Place {
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Quat gaze;
    };
    std::optional<Place> place;
    if (engine::GameObject* body = scene.findAny(game::objects::Player)) {
        place = Place{body->transform().position(), body->transform().rotation(), {}};
        if (engine::GameObject* eyes = body->findChild(game::objects::Eyes)) place->gaze = eyes->transform().localRotation();
        else place->gaze = engine::Quat(1, 0, 0, 0);
    }

    // The day starts afresh, unpaused, wherever it stood.
    engine::Time::setTimeScale(1.0f);
    // Raised only around loadSceneNow, which runs the scene's build before it returns; left up, it
    // would make later ordinary loads read files too.
    reloadingFromFile = true;
    const bool loaded = engine.loadSceneNow(scene.buildIndex());
    reloadingFromFile = false;
    if (!loaded) return "F5: the scene could not be loaded again";
    engine::Scene& fresh = engine.activeScene();
    if (engine::GameObject* body = fresh.findAny(game::objects::Player); body && place) {
        body->transform().setPosition(place->position);
        body->transform().setRotation(place->rotation);
        // The body gets the rotation as well as the transform and loses any speed, so physics
        // starts from the restored heading.
        if (auto* rb = body->getComponent<engine::Rigidbody>()) {
            rb->setVelocity({0, 0, 0});
            rb->moveRotation(place->rotation);
        }
        if (engine::GameObject* eyes = body->findChild(game::objects::Eyes)) eyes->transform().setLocalRotation(place->gaze);
    }
    Log::info("reloaded " + file.string());
    return "F5: reloaded " + file.filename().string();
}

}  // namespace scenes
