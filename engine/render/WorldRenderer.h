#pragma once
// The 3D pass: every active object with an enabled MeshRenderer, seen from a camera, flat shaded
// with the scene's sun and ambient light, up to kMaxLights point lights (the nearest to the
// camera), exponential fog and a sky gradient; particle effects as camera-facing billboards.
// Meshes go to the GL in world space through a MeshBatch, a few draws per lamp set: opaque ones
// front to back, see-through ones (colour alpha below 1) afterwards back to front. Needs a
// current GL context.
#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Scene;

class WorldRenderer {
public:
    static constexpr int kMaxLights = 8;

    struct Stats {
        int drawn = 0;      // mesh instances drawn
        int culled = 0;     // outside the view
        int drawCalls = 0;
        long triangles = 0;  // handed to the GL (the faces turned towards the eye)
        int particles = 0;
        int lights = 0;
    };

    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool init(std::string& error);
    // Clears to the sky colour of `lookScene` and draws the meshes of all `scenes` from `camera`
    // (nothing but the clear without a camera) into the bound framebuffer. Nothing is drawn in
    // the `covered` rectangles (x0, y0, x1, y1 in pixels from the top left), which something
    // opaque will be drawn over.
    void render(const Camera* camera, const Scene& lookScene, std::span<Scene* const> scenes, int width, int height,
                std::span<const Vec4> covered = {});
    const Stats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
