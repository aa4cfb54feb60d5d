#pragma once
// What differs between the desktop and a browser, in one place: the GL context and the first
// lines of every shader, who drives the main loop, where the save lives and when it must be
// flushed, the font files, and what only a desktop can do (start other programs, write
// screenshots). Everything above the engine calls these and never asks which one it runs on.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class HostSystem {
public:
    struct GlContext {
        int major = 3;
        int minor = 3;
        bool es = false;  // OpenGL ES (WebGL 2) instead of the core profile
    };

    // True in a browser build.
    static bool browser();

    // The context the window asks for: 3.3 core on the desktop, ES 3.0 in a browser.
    static GlContext glContext();
    // The lines every shader starts with: the version, and the default precisions on ES.
    static const std::string& shaderPrefix();

    // Runs `frame` once per displayed frame until it returns false. On the desktop this returns
    // when the loop ends; in a browser the page calls `frame` and this never returns to its caller
    // (the caller's locals stay alive, its code after the call never runs).
    static void runMainLoop(std::function<bool()> frame);

    // A write to the save folder has finished. In a browser this starts copying the folder to the
    // page's lasting storage (one copy at a time; writes during a copy queue one more); on the
    // desktop the file system already keeps it.
    static void savedFilesChanged();

    // The font files to try in turn (regular or bold): the system's folders on the desktop, the
    // font packed with the page in a browser.
    static std::vector<std::filesystem::path> fontFiles(bool bold);

    // Starts a program with these arguments (argv[0] looked up on PATH, no shell) and lets it run
    // on its own. False with `error` set when it cannot be started, always so in a browser.
    static bool spawnDetached(const std::vector<std::string>& argv, std::string& error);
    // Opens a web address outside the game: in a new browser tab on the web, through "xdg-open"
    // on the desktop. The address has been checked by the caller.
    static bool openInBrowser(const std::string& url, std::string& error);

    // Whether frames can be read back into image files (desktop only).
    static bool screenshots();
};

}  // namespace engine
