#pragma once
// Draws a UiBatch over the bound framebuffer: one instanced draw per run of shapes that share a
// texture. Needs a current GL context.
#include <memory>
#include <string>

namespace engine {

class UiBatch;

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init(std::string& error);
    void draw(const UiBatch& batch, int width, int height);
    int drawCalls() const { return drawCalls_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int drawCalls_ = 0;
};

}  // namespace engine
