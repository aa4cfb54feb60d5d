/*
 * Implements the platform differences twice and compiles one set, chosen by __EMSCRIPTEN__. In the
 * browser half, runMainLoop stores the frame function and browserFrame calls it until it returns
 * false, then cancels the loop and tells the page. In the desktop half the loop is a plain while,
 * and openInBrowser goes through spawnDetached.
 */
#include "engine/core/HostSystem.h"

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

// The process's own environment, handed to posix_spawnp so that started programs inherit it.
extern char** environ;
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// Emscripten's main loop takes a plain function pointer without data, so the frame function is
// kept in a static where browserFrame can reach it.
std::function<bool()>& loopFrame() {
    static std::function<bool()> f;
    return f;
}

void browserFrame() {
    // An empty function counts as a finished loop, which avoids calling it.
    if (!loopFrame() || !loopFrame()()) {
        emscripten_cancel_main_loop();
        EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });  // the page says so (web/index.html)
        return;
    }
    EM_ASM({ Module.tiptoeFrameShown(); });  // web/pre.js
}

}  // namespace

bool HostSystem::browser() { return true; }

HostSystem::GlContext HostSystem::glContext() { return {3, 0, true}; }

const std::string& HostSystem::shaderPrefix() {
    // GLSL wants the version line before any other code, and ES fragment shaders have no default
    // float precision, so both stand in this prefix.
    static const std::string p =
        "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    return p;
}

void HostSystem::runMainLoop(std::function<bool()> frame) {
    loopFrame() = std::move(frame);
    // A rate of 0 leaves the pace to the browser's animation frames. The 1 asks for an endless
    // loop, which leaves this function without returning.
    emscripten_set_main_loop(browserFrame, 0, 1);
}

void HostSystem::savedFilesChanged() {
    EM_ASM({ Module.tiptoeSaveChanged(); });  // web/pre.js
}

std::vector<std::filesystem::path> HostSystem::fontFiles(bool bold) {
    return {bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf"};
}

bool HostSystem::spawnDetached(const std::vector<std::string>& argv, std::string& error) {
    error = "a browser page cannot start " + (argv.empty() ? std::string("programs") : argv[0]);
    return false;
}

bool HostSystem::openInBrowser(const std::string& url, std::string& error) {
    const int opened = EM_ASM_INT({ return window.open(UTF8ToString($0), '_blank', 'noopener') ? 1 : 0; }, url.c_str());
    if (!opened) error = "the browser did not open a new tab";
    return opened != 0;
}

bool HostSystem::screenshots() { return false; }

#else

bool HostSystem::browser() { return false; }

HostSystem::GlContext HostSystem::glContext() { return {3, 3, false}; }

const std::string& HostSystem::shaderPrefix() {
    static const std::string p = "#version 330 core\n";
    return p;
}

void HostSystem::runMainLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

void HostSystem::savedFilesChanged() {}

std::vector<std::filesystem::path> HostSystem::fontFiles(bool bold) {
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::filesystem::path> out;
    // Linux distributions keep this font in different folders. Whether a file exists is not
    // checked here, so the caller must try each path.
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"})
        out.push_back(std::filesystem::path(folder) / name);
    return out;
}

bool HostSystem::spawnDetached(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "no program named";
        return false;
    }
    std::vector<char*> argv;
    // The cast only satisfies the C signature. The pointers refer to strings in args, which
    // outlives the spawn call.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno, so rc itself goes to
    // strerror.
    const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        error = "could not start " + args[0] + ": " + std::strerror(rc);
        return false;
    }
    // Reap the program when it ends, without holding up the caller.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait with EINTR, so it is repeated. Without a completed wait
        // the ended program would remain as a zombie process.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool HostSystem::openInBrowser(const std::string& url, std::string& error) {
    return spawnDetached({"xdg-open", url}, error);
}

bool HostSystem::screenshots() { return true; }

#endif

}  // namespace engine
