/*
 * Owns an SDL window with its OpenGL context, either visible or hidden with an offscreen
 * framebuffer as the drawing target. open builds everything in order and calls close on a later
 * failure, so a half-made window does not linger. A frame runs from beginFrame, which binds the
 * target, through drawing to present; readPixels fetches the picture from that same target. The
 * size queries and present branch on the offscreen flag.
 */
#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/HostSystem.h"
#include "engine/render/Gl.h"

namespace engine {

struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    int fboW = 0, fboH = 0;
    // A zero fbo is OpenGL's default framebuffer, so binding this field works for both modes.
    GLuint fbo = 0, color = 0, depth = 0;
    // Set only when this object started the video subsystem, so that close does not shut down one
    // that was already running.
    bool startedVideo = false;
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() { close(); }

bool GameWindow::open(const WindowOptions& o, std::string& error) {
    Impl& m = *impl_;
    // Releases an earlier window first, which makes a second open a replacement.
    close();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        m.startedVideo = true;
    }
    // The result is ignored: without controller support the window still opens.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // optional
    const HostSystem::GlContext want = HostSystem::glContext();
    const std::string wanted = std::string(want.es ? "OpenGL ES " : "OpenGL ") + std::to_string(want.major) + "." +
                               std::to_string(want.minor) + (want.es ? "" : " core");
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, want.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, want.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, want.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int w = std::clamp(o.width, 64, 16384), h = std::clamp(o.height, 64, 16384);
    // A browser page scales the canvas to the screen itself: there the window keeps its pixels.
    const bool ownSize = !HostSystem::browser();
    Uint32 flags = SDL_WINDOW_OPENGL | (ownSize ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    if (o.offscreen) flags |= SDL_WINDOW_HIDDEN;
    else {
        if (ownSize) flags |= SDL_WINDOW_RESIZABLE;
        if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // An offscreen window is never shown, so it is kept to at most 640 by 360; the framebuffer
    // below has the full requested size.
    m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.offscreen ? std::min(w, 640) : w, o.offscreen ? std::min(h, 360) : h, flags);
    if (!m.window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        close();
        return false;
    }
    m.context = SDL_GL_CreateContext(m.window);
    if (!m.context) {
        error = "cannot get an " + wanted + " context: " + SDL_GetError();
        close();
        return false;
    }
    SDL_GL_MakeCurrent(m.window, m.context);
    // Versions are compared as major * 10 + minor, so 3.3 is 33 and a 4.1 context, 41, satisfies
    // it.
    if (const int have = gl::contextVersion(); have < want.major * 10 + want.minor) {
        error = wanted + " is needed, this machine offers " + std::to_string(have / 10) + "." +
                std::to_string(have % 10);
        close();
        return false;
    }
    // Waiting for the display's refresh would only slow offscreen rendering down.
    SDL_GL_SetSwapInterval(o.vsync && !o.offscreen ? 1 : 0);
    m.offscreen = o.offscreen;
    if (m.offscreen) {
        m.fboW = w;
        m.fboH = h;
        glGenFramebuffers(1, &m.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
        glGenRenderbuffers(1, &m.color);
        glBindRenderbuffer(GL_RENDERBUFFER, m.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.color);
        glGenRenderbuffers(1, &m.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "cannot make an offscreen framebuffer of " + std::to_string(w) + "x" + std::to_string(h);
            close();
            return false;
        }
    }
    return true;
}

// Tears down in reverse order: GL objects need the context, and the context needs its window.
// Handles are reset afterwards, so a repeated call, such as the destructor's, finds nothing left
// to free.
void GameWindow::close() {
    Impl& m = *impl_;
    if (m.context) {
        if (m.fbo) glDeleteFramebuffers(1, &m.fbo);
        GLuint rb[2] = {m.color, m.depth};
        // OpenGL ignores zero names, so this also works when no renderbuffers were made.
        glDeleteRenderbuffers(2, rb);
        SDL_GL_DeleteContext(m.context);
    }
    m.fbo = m.color = m.depth = 0;
    m.context = nullptr;
    if (m.window) SDL_DestroyWindow(m.window);
    m.window = nullptr;
    if (m.startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m.startedVideo = false;
}

bool GameWindow::isOpen() const { return impl_->window && impl_->context; }

bool GameWindow::setFullscreen(bool on) {
    if (!impl_->window || impl_->offscreen) return false;
    return SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

int GameWindow::drawableWidth() const {
    // The hidden window can be smaller than the framebuffer, so its own size would be wrong here.
    if (impl_->offscreen) return impl_->fboW;
    int w = 0, h = 0;
    if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}

int GameWindow::drawableHeight() const {
    if (impl_->offscreen) return impl_->fboH;
    int w = 0, h = 0;
    if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

// Measured in window units, which can differ from drawable pixels: on a high-density screen, a
// window 1280 wide may have 2560 pixels across.
int GameWindow::width() const {
    if (impl_->offscreen) return impl_->fboW;
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return w;
}

int GameWindow::height() const {
    if (impl_->offscreen) return impl_->fboH;
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return h;
}

void GameWindow::beginFrame() { glBindFramebuffer(GL_FRAMEBUFFER, impl_->fbo); }

// Offscreen there is nothing to swap, so the queued commands are just sent on without waiting for
// them.
void GameWindow::present() {
    if (impl_->offscreen) {
        glFlush();
        return;
    }
    SDL_GL_SwapWindow(impl_->window);
}

// Blocks until the GPU has completed all earlier commands, unlike the flush in present().
void GameWindow::finish() {
    if (impl_->context) glFinish();
}

std::vector<unsigned char> GameWindow::readPixels() const {
    const int w = drawableWidth(), h = drawableHeight();
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    // A zero width or height returns before any GL call is made.
    if (px.empty()) return px;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->fbo);
    // Reads the back buffer, so a visible window must be read before present(): a swap leaves its
    // contents undefined.
    if (!impl_->offscreen) glReadBuffer(GL_BACK);
    // Asks for rows without padding, as the row arithmetic below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL reads bottom row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<unsigned char> tmp(row);
    // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle row stays.
    for (int y = 0; y < h / 2; ++y) {
        unsigned char* a = px.data() + static_cast<std::size_t>(y) * row;
        unsigned char* b = px.data() + static_cast<std::size_t>(h - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the frame is opaque
    return px;
}

std::string GameWindow::glDescription() const {
    if (!impl_->context) return {};
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString may return null, which must not reach the string, so a question mark takes its
    // place.
    return std::string(r ? r : "?") + ", OpenGL " + (v ? v : "?");
}

}  // namespace engine
