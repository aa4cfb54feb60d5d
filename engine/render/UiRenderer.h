#pragma once
// Draws a UiBatch over the bound framebuffer: one instanced draw per run of shapes that share a
// program and a texture. Large rectangles, circles and every text have programs of their own,
// the rest (icon pieces, radial fills) one general program. Needs a current GL context.
#include <memory>
#include <string>

namespace engine {

class UiBatch;
struct UiPrimitive;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    static constexpr int kGeneral = 0, kRectProgram = 1, kCircleProgram = 2, kTextureProgram = 3, kPrograms = 4;
    // A shape covering at least this many pixels is worth a program (and a draw) of its own.
    static constexpr float kOwnProgramArea = 64.0f * 64.0f;
    // The program `p` is drawn with.
    static int programFor(const UiPrimitive& p);

    bool init(std::string& error);
    void draw(const UiBatch& batch, int width, int height);
    int drawCalls() const { return drawCalls_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int drawCalls_ = 0;
};

}  // namespace engine
