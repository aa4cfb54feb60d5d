#pragma once
// The game's window: an SDL2 window with the context HostSystem::glContext names (OpenGL 3.3 core
// through libepoxy on the desktop, OpenGL ES 3.0 in a browser),
// resizable, optionally full screen, vsync on unless asked otherwise. Offscreen, it draws into a
// framebuffer of a fixed size instead (screenshots and measurements; the window stays hidden).
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
    std::string title = "Tiptoe";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool offscreen = false;
};

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts SDL's video (and game controllers), opens the window and its context.
    bool open(const WindowOptions& options, std::string& error);
    void close();
    bool isOpen() const;
    // Full screen (the desktop's size) or windowed; nothing offscreen. False when SDL refuses.
    bool setFullscreen(bool on);

    // What is drawn, in pixels (the offscreen target's size when offscreen).
    int drawableWidth() const;
    int drawableHeight() const;
    // The window in the units of mouse and touch positions.
    int width() const;
    int height() const;

    void beginFrame();  // binds the target framebuffer
    void present();     // shows the frame (nothing offscreen)
    void finish();      // waits until the frame is drawn
    // The last frame drawn, RGBA, top row first.
    std::vector<unsigned char> readPixels() const;
    std::string glDescription() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
