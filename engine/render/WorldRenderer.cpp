#include "engine/render/WorldRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshLibrary.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"

namespace engine {

namespace {

constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iRow0;  // the rows of the mesh's affine matrix
layout(location = 3) in vec4 iRow1;
layout(location = 4) in vec4 iRow2;
layout(location = 5) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out float vDepth;
flat out vec4 vLit;
#if LIGHTS > 0
out vec3 vWorld;
flat out vec3 vNormal;
flat out vec3 vBase;
#endif
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec4 w = vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
    vDepth = dot(w.xyz - uCameraPos, uCameraForward);
    // Normals by the cofactors of the linear part (the inverse transpose up to scale), so that a
    // mesh needs no normal matrix of its own; a mirroring scale flips them back.
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x), c1 = vec3(iRow0.y, iRow1.y, iRow2.y), c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 k0 = cross(c1, c2);
    vec3 n = normalize(mat3(k0, cross(c2, c0), cross(c0, c1)) * aNormal) * sign(dot(c0, k0));
    bool emissive = iColor.a >= 2.0;
    vec3 base = iColor.rgb * iColor.rgb;  // to linear light (gamma 2)
#if LIGHTS > 0
    vWorld = w.xyz;
    vNormal = n;
    vBase = emissive ? vec3(0.0) : iColor.rgb;
#endif
    // The faces are flat, so sun and sky light are the same all over a face: lit once per vertex
    // in linear light and handed on in display values. Sky light comes from above, a touch less
    // on the X faces so that box edges read.
    float hemi = (0.78 + 0.22 * n.y) * (1.0 - 0.08 * abs(n.x));
    vec3 light = uAmbient * (1.8 * hemi) + uSunColor * max(dot(n, -uSunDir), 0.0);
    vec3 lit = emissive ? base : base * min(light, vec3(1.15));
    vLit = vec4(sqrt(lit), emissive ? iColor.a - 2.0 : iColor.a);
    gl_Position = uViewProj * w;
}
)";

// The light count is fixed per program (LIGHTS, 0, 2, 4 or 8): llvmpipe runs a loop of a
// constant count several times faster than one that reads its count from a uniform.
constexpr const char* kMeshFs = R"(
in float vDepth;
flat in vec4 vLit;
#if LIGHTS > 0
in vec3 vWorld;
flat in vec3 vNormal;
flat in vec3 vBase;
#endif
uniform vec3 uFogColor;
uniform float uFogRate;  // fog density x log2(e)
#if LIGHTS > 0
uniform vec4 uLightPos[LIGHTS];    // position, range
uniform vec3 uLightColor[LIGHTS];  // colour x intensity
#endif
out vec4 fragColor;
void main() {
    vec3 col = vLit.rgb;
#if LIGHTS > 0
    vec3 extra = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 d = uLightPos[i].xyz - vWorld;
        float dd = dot(d, d);
        float f = clamp(1.0 - dd / (uLightPos[i].w * uLightPos[i].w), 0.0, 1.0);
        float wrap = clamp(dot(vNormal, d) * inversesqrt(max(dd, 1e-8)) * 0.85 + 0.15, 0.0, 1.0);
        extra += uLightColor[i] * (f * f * wrap);
    }
    col = max(col, min(col + vBase * extra, vBase * 1.25));
#endif
    fragColor = vec4(mix(uFogColor, col, exp2(-uFogRate * max(vDepth, 0.0))), vLit.a);
}
)";

constexpr const char* kSkyVs = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPos;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFs = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vRay);
    float t = smoothstep(-0.08, 0.55, d.y);
    vec3 col = mix(uHorizon, uSky, t);
    float g = pow(max(dot(d, -uSunDir), 0.0), 12.0);
    float disc = g * g;        // ^24
    disc *= disc;              // ^48
    disc *= disc;              // ^96
    disc *= disc;              // ^192
    disc *= disc;              // ^384: the sun itself
    col += uSunColor * (disc * 0.9 + g * 0.12);
    // A little noise against banding in the wide gradient.
    float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    fragColor = vec4(col + (n - 0.5) / 255.0, 1.0);
}
)";

constexpr const char* kParticleVs = R"(#version 330 core
layout(location = 0) in vec4 iPosSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 c = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, (gl_VertexID & 2) == 2 ? 1.0 : -1.0);
    vCorner = c;
    vColor = iColor;
    vec3 w = iPosSize.xyz + (uRight * c.x + uUp * c.y) * iPosSize.w;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

constexpr const char* kParticleFs = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (a <= 0.003) discard;
    fragColor = vec4(vColor.rgb * (1.15 - 0.3 * r), a);
}
)";

struct Instance {
    float rows[12];  // the affine matrix, row by row
    float color[4];  // alpha + 2 for emissive meshes
};
static_assert(sizeof(Instance) == 16 * sizeof(float));

struct Item {
    Instance data;
    float depth;
    int shape;
    unsigned lamps;  // bits: the selected lamps that light it (at most kLampsPerMesh)
    Vec3 centre;
    float radius;         // of the bounding sphere; negative: lamps leave it alone
    glm::mat3 toLocal;    // world directions into the shape's units (for distances to lamps)
    glm::mat3 linear;
    Vec3 half;
};

struct ParticleInstance {
    float posSize[4];
    float color[4];
};

struct PointLight {
    Vec3 position;
    float range;
    Vec3 color;
    float distance;
};

// A mesh is lit by at most this many lamps, the nearest of those that reach it. There are three
// programs, for none, up to two and up to four lamps (spare slots hold a lamp that reaches
// nothing), all built at start so that a lamp coming into view never stalls a frame.
constexpr int kLampsPerMesh = 4;
constexpr int programFor(int lamps) { return lamps == 0 ? 0 : lamps <= 2 ? 2 : 4; }

Vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

struct WorldRenderer::Impl {
    std::array<GlProgram, kLampsPerMesh + 1> mesh;
    std::array<bool, kLampsPerMesh + 1> built{};
    std::array<bool, kLampsPerMesh + 1> prepared{};  // this frame's common uniforms are set
    GlProgram sky, particle;
    GLuint vao = 0, meshVbo = 0, meshIbo = 0, instanceVbo = 0;
    GLuint skyVao = 0;
    GLuint particleVao = 0, particleVbo = 0;
    std::array<GLint, MeshLibrary::kShapeCount> first{};
    std::array<GLsizei, MeshLibrary::kShapeCount> count{};
    std::array<Vec3, MeshLibrary::kShapeCount> half{};
    std::vector<Item> opaque, clear;
    std::vector<Instance> upload;
    std::vector<ParticleInstance> particles;
    std::vector<PointLight> lights;
    Stats stats;

    ~Impl() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (skyVao) glDeleteVertexArrays(1, &skyVao);
        if (particleVao) glDeleteVertexArrays(1, &particleVao);
        GLuint buffers[4] = {meshVbo, meshIbo, instanceVbo, particleVbo};
        glDeleteBuffers(4, buffers);
    }

    // The mesh program for a lamp count, built on first use (null when it does not build).
    GlProgram* program(int lamps, std::string& error) {
        const auto k = static_cast<std::size_t>(lamps);
        if (!built[k]) {
            const std::string head = "#version 330 core\n#define LIGHTS " + std::to_string(lamps) + "\n";
            if (!mesh[k].build(head + kMeshVs, head + kMeshFs, error)) return nullptr;
            built[k] = true;
        }
        return &mesh[k];
    }

    // Per frame: what every mesh program needs, set on a program when it is first used.
    struct Common {
        Mat4 viewProj;
        Vec3 camPos, camForward, sunDir, sunLin, ambient, fog;
        float fogRate;
    } common;
    bool brokenLamps = false;

    GlProgram* use(unsigned mask) {
        int k = programFor(std::popcount(mask));
        std::string error;
        GlProgram* p = brokenLamps ? nullptr : program(k, error);
        if (!p) {  // a lamp program that does not build: lamps are left out
            brokenLamps = brokenLamps || k > 0;
            k = 0;
            mask = 0;
            p = program(0, error);
            if (!p) return nullptr;
        }
        p->use();
        if (!prepared[static_cast<std::size_t>(k)]) {
            prepared[static_cast<std::size_t>(k)] = true;
            const Common& c = common;
            glUniformMatrix4fv(p->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(c.viewProj));
            glUniform3fv(p->uniform("uCameraPos"), 1, glm::value_ptr(c.camPos));
            glUniform3fv(p->uniform("uCameraForward"), 1, glm::value_ptr(c.camForward));
            glUniform3fv(p->uniform("uSunDir"), 1, glm::value_ptr(c.sunDir));
            glUniform3fv(p->uniform("uSunColor"), 1, glm::value_ptr(c.sunLin));
            glUniform3fv(p->uniform("uAmbient"), 1, glm::value_ptr(c.ambient));
            glUniform3fv(p->uniform("uFogColor"), 1, glm::value_ptr(c.fog));
            glUniform1f(p->uniform("uFogRate"), c.fogRate);
        }
        if (k > 0) {
            std::array<Vec4, kLampsPerMesh> pos;
            std::array<Vec3, kLampsPerMesh> col;
            pos.fill(Vec4(common.camPos + Vec3(0, 1e4f, 0), 1e-3f));
            col.fill(Vec3(0));
            int n = 0;
            for (int i = 0; i < kMaxLights && n < k; ++i)
                if (mask & (1u << i)) {
                    pos[n] = Vec4(lights[i].position, lights[i].range);
                    col[n] = lights[i].color;
                    ++n;
                }
            glUniform4fv(p->uniform("uLightPos"), k, glm::value_ptr(pos[0]));
            glUniform3fv(p->uniform("uLightColor"), k, glm::value_ptr(col[0]));
        }
        return p;
    }

    void pointInstanceAttributes(std::size_t firstInstance) {
        const std::size_t base = firstInstance * sizeof(Instance);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        for (int i = 0; i < 4; ++i)
            glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
    }

    // Draws `items` (uploaded from `offset` on) in runs of one shape lit by the same lamps.
    void drawRuns(const std::vector<Item>& items, std::size_t offset) {
        std::size_t i = 0;
        unsigned current = ~0u;
        while (i < items.size()) {
            std::size_t j = i + 1;
            while (j < items.size() && items[j].shape == items[i].shape && items[j].lamps == items[i].lamps) ++j;
            if (items[i].lamps != current) {
                if (!use(items[i].lamps)) return;
                current = items[i].lamps;
            }
            pointInstanceAttributes(offset + i);
            glDrawElementsInstanced(GL_TRIANGLES, count[items[i].shape], GL_UNSIGNED_SHORT,
                                    reinterpret_cast<const void*>(static_cast<std::size_t>(first[items[i].shape]) *
                                                                  sizeof(unsigned short)),
                                    static_cast<GLsizei>(j - i));
            ++stats.drawCalls;
            stats.triangles += static_cast<long>(count[items[i].shape] / 3) * static_cast<long>(j - i);
            i = j;
        }
    }
};

WorldRenderer::WorldRenderer() : impl_(std::make_unique<Impl>()) {}
WorldRenderer::~WorldRenderer() = default;

const WorldRenderer::Stats& WorldRenderer::stats() const { return impl_->stats; }

bool WorldRenderer::init(std::string& error) {
    Impl& m = *impl_;
    for (int k : {0, 2, 4})
        if (!m.program(k, error) && k == 0) return false;  // without lamp programs lamps are left out
    m.brokenLamps = !m.built[2] || !m.built[4];
    if (!m.sky.build(kSkyVs, kSkyFs, error)) return false;
    if (!m.particle.build(kParticleVs, kParticleFs, error)) return false;

    std::vector<MeshVertex> all;
    std::vector<unsigned short> indices;
    for (int s = 0; s < MeshLibrary::kShapeCount; ++s) {
        const auto shape = static_cast<MeshShape>(s);
        auto mesh = MeshLibrary::buildIndexed(shape);
        const auto base = static_cast<unsigned short>(all.size());
        m.first[s] = static_cast<GLint>(indices.size());
        m.count[s] = static_cast<GLsizei>(mesh.indices.size());
        m.half[s] = MeshLibrary::halfExtents(shape);
        for (unsigned short i : mesh.indices) indices.push_back(static_cast<unsigned short>(base + i));
        all.insert(all.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.meshVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.meshVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(MeshVertex)), all.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.meshIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.meshIbo);  // part of the vertex array's state
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned short)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(sizeof(Vec3)));
    glGenBuffers(1, &m.instanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.instanceVbo);
    for (int i = 2; i <= 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    m.pointInstanceAttributes(0);

    glGenVertexArrays(1, &m.skyVao);

    glGenVertexArrays(1, &m.particleVao);
    glBindVertexArray(m.particleVao);
    glGenBuffers(1, &m.particleVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.particleVbo);
    for (int i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<const void*>(i * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
    return true;
}

void WorldRenderer::render(const Camera* camera, const Scene& lookScene, std::span<Scene* const> scenes, int width,
                           int height) {
    Impl& m = *impl_;
    m.stats = {};
    const RenderSettings& rs = lookScene.renderSettings();
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(rs.sky.r, rs.sky.g, rs.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || width <= 0 || height <= 0) return;

    // The camera: +Z forward, +Y up (a left-handed view), perspective on the vertical angle.
    const Transform& ct = camera->gameObject().transform();
    const Vec3 camPos = ct.position();
    const Quat camRot = glm::normalize(ct.rotation());
    const Vec3 camForward = camRot * math::kForward;
    const Mat4 view = glm::inverse(glm::translate(Mat4(1.0f), camPos) * glm::mat4_cast(camRot));
    const float fov = glm::radians(std::isfinite(camera->fieldOfView) ? std::clamp(camera->fieldOfView, 5.0f, 170.0f) : 60.0f);
    const float nearClip = std::isfinite(camera->nearClip) ? std::max(camera->nearClip, 0.001f) : 0.05f;
    const float farClip = std::isfinite(camera->farClip) ? std::max(camera->farClip, nearClip + 0.01f) : 200.0f;
    const Mat4 proj = glm::perspectiveLH_NO(fov, static_cast<float>(width) / static_cast<float>(height), nearClip, farClip);
    const Mat4 viewProj = proj * view;
    if (!std::isfinite(viewProj[3][3]) || !std::isfinite(camPos.x + camPos.y + camPos.z)) return;

    // Frustum planes (a, b, c, d with the inside positive), from the rows of the matrix.
    std::array<Vec4, 6> planes;
    const Mat4 t = glm::transpose(viewProj);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(Vec3(p));

    m.opaque.clear();
    m.clear.clear();
    m.particles.clear();
    m.lights.clear();
    for (Scene* scene : scenes) {
        for (Component* c : scene->components()) {
            if (!c || !c->alive() || !c->isActiveAndEnabled()) continue;
            if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
                const float alpha = std::isfinite(mr->color.a) ? std::clamp(mr->color.a, 0.0f, 1.0f) : 1.0f;
                if (alpha <= 0.0f) continue;
                const int shape = std::clamp(static_cast<int>(mr->shape), 0, MeshLibrary::kShapeCount - 1);
                Mat4 model = mr->gameObject().transform().localToWorld();
                model = glm::translate(model, mr->offset);
                model = glm::scale(model, mr->size);
                const glm::mat3 linear(model);
                const float det = glm::determinant(linear);
                if (!std::isfinite(det) || std::abs(det) < 1e-12f) continue;
                const Vec3 centre(model[3]);
                const Vec3 h = m.half[shape];
                const float radius = glm::length(Vec3(glm::length(linear[0]) * h.x, glm::length(linear[1]) * h.y,
                                                      glm::length(linear[2]) * h.z));
                bool visible = std::isfinite(radius) && std::isfinite(centre.x + centre.y + centre.z);
                for (const auto& p : planes)
                    if (visible && glm::dot(Vec3(p), centre) + p.w < -radius) visible = false;
                if (!visible) {
                    ++m.stats.culled;
                    continue;
                }
                Item item;
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 4; ++c) item.data.rows[r * 4 + c] = model[c][r];
                const glm::mat3 inverse = glm::inverse(linear);
                auto channel = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
                item.data.color[0] = channel(mr->color.r);
                item.data.color[1] = channel(mr->color.g);
                item.data.color[2] = channel(mr->color.b);
                item.data.color[3] = alpha + (mr->emissive ? 2.0f : 0.0f);
                item.depth = glm::dot(centre - camPos, camForward);
                item.shape = shape;
                item.lamps = 0;
                item.centre = centre;
                item.toLocal = inverse;
                item.linear = linear;
                item.half = h;
                item.radius = mr->emissive ? -1.0f : radius;  // lamps do not light what glows by itself
                (alpha < 0.999f ? m.clear : m.opaque).push_back(item);
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                if (!(light->range > 0) || !(light->intensity > 0) || !std::isfinite(light->range * light->intensity))
                    continue;
                const Vec3 p = light->gameObject().transform().position();
                const Vec3 col = glm::clamp(rgb(light->color), Vec3(0), Vec3(1)) * std::min(light->intensity, 8.0f);
                m.lights.push_back({p, light->range, col, glm::length(p - camPos)});
            } else if (auto* fx = dynamic_cast<ParticleEffect*>(c)) {
                const float life = std::max(fx->lifetime, 1e-3f);
                for (const auto& p : fx->particles()) {
                    const float f = std::clamp(1.0f - p.age / life, 0.0f, 1.0f);
                    if (!(f > 0)) continue;
                    ParticleInstance pi{{p.position.x, p.position.y, p.position.z, fx->size * (0.6f + 0.4f * f)},
                                        {fx->color.r, fx->color.g, fx->color.b, fx->color.a * f}};
                    m.particles.push_back(pi);
                }
            }
        }
    }

    // The lamps nearest to the camera; each mesh is lit by the nearest few of those that reach it.
    std::sort(m.lights.begin(), m.lights.end(),
              [](const PointLight& a, const PointLight& b) { return a.distance < b.distance; });
    if (m.lights.size() > static_cast<std::size_t>(kMaxLights)) m.lights.resize(kMaxLights);
    m.stats.lights = static_cast<int>(m.lights.size());
    auto reached = [&](Item& item) {
        if (item.radius < 0 || m.lights.empty()) return;
        std::array<std::pair<float, int>, kMaxLights> near{};
        int n = 0;
        for (int i = 0; i < static_cast<int>(m.lights.size()); ++i) {
            const PointLight& l = m.lights[static_cast<std::size_t>(i)];
            if (glm::length(item.centre - l.position) >= l.range + item.radius) continue;
            // The nearest point of the shape's box to the lamp: a wall or the ground is lit only
            // where a lamp is near it, however large it is.
            const Vec3 local = glm::clamp(item.toLocal * (l.position - item.centre), -item.half, item.half);
            const float d = glm::length(item.centre + item.linear * local - l.position);
            if (d < l.range) near[static_cast<std::size_t>(n++)] = {d, i};
        }
        if (n > kLampsPerMesh) {
            std::partial_sort(near.begin(), near.begin() + kLampsPerMesh, near.begin() + n);
            n = kLampsPerMesh;
        }
        for (int i = 0; i < n; ++i) item.lamps |= 1u << near[static_cast<std::size_t>(i)].second;
    };
    for (Item& i : m.opaque) reached(i);
    for (Item& i : m.clear) reached(i);

    // Opaque: by lamps and shape, then front to back so that hidden faces fail the depth test early.
    std::sort(m.opaque.begin(), m.opaque.end(), [](const Item& a, const Item& b) {
        if (a.lamps != b.lamps) return a.lamps < b.lamps;
        return a.shape != b.shape ? a.shape < b.shape : a.depth < b.depth;
    });
    std::sort(m.clear.begin(), m.clear.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    m.upload.clear();
    m.upload.reserve(m.opaque.size() + m.clear.size());
    for (const Item& i : m.opaque) m.upload.push_back(i.data);
    for (const Item& i : m.clear) m.upload.push_back(i.data);
    m.stats.drawn = static_cast<int>(m.upload.size());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // outward faces wind clockwise on screen in a left-handed view
    glDisable(GL_BLEND);

    const Vec3 sunDir = glm::length(rs.sunDirection) > 1e-5f ? glm::normalize(rs.sunDirection) : Vec3(0, -1, 0);
    const Vec3 sunColor = rgb(rs.sun) * std::clamp(rs.sunIntensity, 0.0f, 4.0f);

    // Lighting is done in linear light (squares of the colours), the fog on display values.
    m.common = {viewProj, camPos, camForward, sunDir, sunColor * sunColor, rgb(rs.ambient) * rgb(rs.ambient), rgb(rs.fog),
                std::clamp(rs.fogDensity, 0.0f, 10.0f) * 1.4426950f};
    m.prepared.fill(false);
    if (!m.upload.empty()) {
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.instanceVbo);
        const auto bytes = static_cast<GLsizeiptr>(m.upload.size() * sizeof(Instance));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m.upload.data());
        m.drawRuns(m.opaque, 0);
    }

    // The sky where nothing was drawn.
    {
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);  // a screen-wide triangle, wound either way
        m.sky.use();
        const Mat4 inv = glm::inverse(viewProj);
        glUniformMatrix4fv(m.sky.uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
        glUniform3fv(m.sky.uniform("uCameraPos"), 1, glm::value_ptr(camPos));
        const Vec3 sky = rgb(rs.sky), horizon = rgb(rs.fog);
        glUniform3fv(m.sky.uniform("uSky"), 1, glm::value_ptr(sky));
        glUniform3fv(m.sky.uniform("uHorizon"), 1, glm::value_ptr(horizon));
        glUniform3fv(m.sky.uniform("uSunDir"), 1, glm::value_ptr(sunDir));
        const Vec3 glow = sunColor * (rs.sky.r + rs.sky.g + rs.sky.b > 0.6f ? 1.0f : 0.0f);  // no sun in a night sky
        glUniform3fv(m.sky.uniform("uSunColor"), 1, glm::value_ptr(glow));
        glBindVertexArray(m.skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++m.stats.drawCalls;
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
    }

    // See-through meshes, then particles, blended over the rest.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!m.clear.empty()) {
        glBindVertexArray(m.vao);
        m.drawRuns(m.clear, m.opaque.size());
    }
    if (!m.particles.empty()) {
        glDisable(GL_CULL_FACE);
        m.particle.use();
        glUniformMatrix4fv(m.particle.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        const Vec3 right = camRot * math::kRight, up = camRot * math::kUp;
        glUniform3fv(m.particle.uniform("uRight"), 1, glm::value_ptr(right));
        glUniform3fv(m.particle.uniform("uUp"), 1, glm::value_ptr(up));
        glBindVertexArray(m.particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, m.particleVbo);
        const auto bytes = static_cast<GLsizeiptr>(m.particles.size() * sizeof(ParticleInstance));
        glBufferData(GL_ARRAY_BUFFER, bytes, m.particles.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(m.particles.size()));
        ++m.stats.drawCalls;
        m.stats.particles = static_cast<int>(m.particles.size());
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
