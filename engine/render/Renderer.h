#pragma once
// Draws one frame of the game into the bound framebuffer: the world of the active scene (and of
// the scene kept across loads) from the main camera, then every active canvas, then the
// inspector when it is open. Needs a current OpenGL 3.3 core context.
#include <memory>
#include <string>

#include "engine/render/JoystickView.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

class Inspector;
class TextCache;
class UiBatch;

class Renderer {
public:
    struct Overlay {
        JoystickView joystick;
        Inspector* inspector = nullptr;
        double seconds = 0;  // real time (the caret blinks by it)
        std::string notice;  // a line for the player in a band at the top (empty: none)
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the shaders do not build. A missing font is not fatal: `warning` says so and
    // texts are left out.
    bool init(std::string& error, std::string& warning);
    void render(int width, int height, const Overlay& overlay);

    TextCache& text();
    const UiBatch& lastUi() const;
    const WorldRenderer::Stats& worldStats() const;
    int uiDrawCalls() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
