#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Gl.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshBatch.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"

namespace engine {

namespace {

// Meshes arrive in world space (see MeshBatch below), so a vertex needs no matrix of its own.
constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aNormal;  // world normal; w = 1 for meshes that glow
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
flat out vec4 vLit;
#if LIGHTS > 0
out vec3 vWorld;
flat out vec3 vNormal;
flat out vec3 vBase;
#endif
void main() {
    vec3 n = normalize(aNormal.xyz);
    bool emissive = aNormal.w > 0.5;
    vec3 base = aColor.rgb * aColor.rgb;  // to linear light (gamma 2)
#if LIGHTS > 0
    vWorld = aPos;
    vNormal = n;
    vBase = emissive ? vec3(0.0) : aColor.rgb;
#endif
    // The faces are flat, so sun and sky light are the same all over a face: lit once per vertex
    // in linear light and handed on in display values. Sky light comes from above, a touch less
    // on the X faces so that box edges read.
    float hemi = (0.78 + 0.22 * n.y) * (1.0 - 0.08 * abs(n.x));
    vec3 light = uAmbient * (1.8 * hemi) + uSunColor * max(dot(n, -uSunDir), 0.0);
    vec3 lit = emissive ? base : base * min(light, vec3(1.15));
    vLit = vec4(sqrt(lit), aColor.a);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The light count is fixed per program (LIGHTS, 0, 2, 4 or 8): llvmpipe runs a loop of a
// constant count several times faster than one that reads its count from a uniform.
constexpr const char* kMeshFs = R"(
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
    // The view depth is the clip w, which the window position carries as 1 / w: one varying
    // fewer for llvmpipe to set up for every triangle.
    fragColor = vec4(mix(uFogColor, col, exp2(-uFogRate / gl_FragCoord.w)), vLit.a);
}
)";

constexpr const char* kSkyVs = R"(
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

constexpr const char* kSkyFs = R"(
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

constexpr const char* kParticleVs = R"(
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

constexpr const char* kParticleFs = R"(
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

struct Item {
    const MeshBatch::Mesh* mesh;
    float depth;
    unsigned lamps;  // bits: the selected lamps that light it (at most kLampsPerMesh)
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
    int order;  // found in this place among the frame's lamps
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
    GLuint vao = 0, meshVbo = 0, meshIbo = 0;
    GLuint skyVao = 0;
    GLuint particleVao = 0, particleVbo = 0;
    MeshBatch batch;
    std::vector<Item> opaque, clear;
    std::vector<ParticleInstance> particles;
    std::vector<PointLight> lights;
    Stats stats;

    ~Impl() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (skyVao) glDeleteVertexArrays(1, &skyVao);
        if (particleVao) glDeleteVertexArrays(1, &particleVao);
        GLuint buffers[3] = {meshVbo, meshIbo, particleVbo};
        glDeleteBuffers(3, buffers);
    }

    // The mesh program for a lamp count, built on first use (null when it does not build).
    GlProgram* program(int lamps, std::string& error) {
        const auto k = static_cast<std::size_t>(lamps);
        if (!built[k]) {
            const std::string head = "#define LIGHTS " + std::to_string(lamps) + "\n";
            if (!mesh[k].build(head + kMeshVs, head + kMeshFs, error)) return nullptr;
            built[k] = true;
        }
        return &mesh[k];
    }

    // Per frame: what every mesh program needs, set on a program when it is first used.
    struct Common {
        Mat4 viewProj;
        Vec3 camPos, sunDir, sunLin, ambient, fog;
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

    // Draws the batch's runs of one pass (0 opaque, 1 see-through). The opaque pass is handed to
    // llvmpipe's raster threads in pieces of about kFlushIndices indices (a glFlush after each),
    // so that they shade the first pieces while this thread still sets up the later ones, rather
    // than all of it after the last.
    static constexpr std::size_t kFlushIndices = 6000;
    static_assert(kFlushIndices % 3 == 0, "pieces end between triangles");
    void drawRuns(int pass) {
        unsigned current = ~0u;
        std::size_t sinceFlush = 0;
        for (const MeshBatch::Run& r : batch.runs()) {
            if (r.pass != pass || r.indexCount == 0) continue;
            if (r.lamps != current) {
                if (!use(r.lamps)) return;
                current = r.lamps;
            }
            for (std::size_t done = 0; done < r.indexCount;) {
                std::size_t n = r.indexCount - done;
                if (pass == 0) n = std::min(n, kFlushIndices - sinceFlush);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>((r.firstIndex + done) * sizeof(std::uint32_t)));
                ++stats.drawCalls;
                done += n;
                sinceFlush += n;
                if (pass == 0 && sinceFlush >= kFlushIndices) {
                    glFlush();
                    sinceFlush = 0;
                }
            }
            stats.triangles += static_cast<long>(r.indexCount / 3);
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

    // The world's vertices and indices, remade by the batch when the visible meshes change.
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.meshVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.meshVbo);
    glGenBuffers(1, &m.meshIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.meshIbo);  // part of the vertex array's state
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(WorldVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, sizeof(WorldVertex),
                          reinterpret_cast<const void*>(offsetof(WorldVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(WorldVertex),
                          reinterpret_cast<const void*>(offsetof(WorldVertex, color)));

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
                           int height, std::span<const Vec4> covered) {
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
    m.batch.begin();
    m.particles.clear();
    m.lights.clear();
    for (Scene* scene : scenes) {
        for (Component* c : scene->components()) {
            if (!c || !c->alive() || !c->isActiveAndEnabled()) continue;
            if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
                if (std::isfinite(mr->color.a) && mr->color.a <= 0.0f) continue;  // invisible
                Mat4 model = mr->gameObject().transform().localToWorld();
                model = glm::translate(model, mr->offset);
                model = glm::scale(model, mr->size);
                const MeshBatch::Mesh* mesh = m.batch.mesh(mr, model, mr->shape, mr->color, mr->emissive);
                if (!mesh) continue;
                bool visible = true;
                for (const auto& p : planes)
                    if (visible && glm::dot(Vec3(p), mesh->centre) + p.w < -mesh->radius) visible = false;
                if (!visible) {
                    ++m.stats.culled;
                    continue;
                }
                const Item item{mesh, glm::dot(mesh->centre - camPos, camForward), 0};
                (mesh->color.a < 0.999f ? m.clear : m.opaque).push_back(item);
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                if (!(light->range > 0) || !(light->intensity > 0) || !std::isfinite(light->range * light->intensity))
                    continue;
                const Vec3 p = light->gameObject().transform().position();
                const Vec3 col = glm::clamp(rgb(light->color), Vec3(0), Vec3(1)) * std::min(light->intensity, 8.0f);
                m.lights.push_back({p, light->range, col, glm::length(p - camPos), static_cast<int>(m.lights.size())});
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
    // Lamp bits by scene order rather than distance, so that a camera on the move keeps the
    // lamps' bits (and the batch) as long as the same lamps are the nearest.
    std::sort(m.lights.begin(), m.lights.end(),
              [](const PointLight& a, const PointLight& b) { return a.order < b.order; });
    auto reached = [&](Item& item) {
        const MeshBatch::Mesh& mesh = *item.mesh;
        if (mesh.emissive || m.lights.empty()) return;  // lamps do not light what glows by itself
        std::array<std::pair<float, int>, kMaxLights> near{};
        int n = 0;
        for (int i = 0; i < static_cast<int>(m.lights.size()); ++i) {
            const PointLight& l = m.lights[static_cast<std::size_t>(i)];
            if (glm::length(mesh.centre - l.position) >= l.range + mesh.radius) continue;
            // The nearest point of the shape's box to the lamp: a wall or the ground is lit only
            // where a lamp is near it, however large it is.
            const Vec3 local = glm::clamp(mesh.toLocal * (l.position - mesh.centre), -mesh.half, mesh.half);
            const float d = glm::length(mesh.centre + mesh.linear * local - l.position);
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

    // Opaque: by lamps, then front to back so that hidden faces fail the depth test early.
    std::sort(m.opaque.begin(), m.opaque.end(), [](const Item& a, const Item& b) {
        return a.lamps != b.lamps ? a.lamps < b.lamps : a.depth < b.depth;
    });
    std::sort(m.clear.begin(), m.clear.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& i : m.opaque) m.batch.add(*i.mesh, i.lamps);
    m.batch.endPass();
    for (const Item& i : m.clear) m.batch.add(*i.mesh, i.lamps);
    const MeshBatch::Update fresh = m.batch.end(camPos);
    m.stats.drawn = static_cast<int>(m.opaque.size() + m.clear.size());

    // Covered pixels get the nearest depth, so that every mesh, the sky and the particles fail
    // the depth test there before they are shaded.
    if (!covered.empty()) {
        glEnable(GL_SCISSOR_TEST);
        gl::clearDepth(0.0f);
        for (const Vec4& r : covered) {
            const int x0 = std::clamp(static_cast<int>(std::ceil(r.x)), 0, width);
            const int x1 = std::clamp(static_cast<int>(std::floor(r.z)), 0, width);
            const int y0 = std::clamp(static_cast<int>(std::ceil(r.y)), 0, height);
            const int y1 = std::clamp(static_cast<int>(std::floor(r.w)), 0, height);
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(x0, height - y1, x1 - x0, y1 - y0);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        gl::clearDepth(1.0f);
        glDisable(GL_SCISSOR_TEST);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // outward faces wind clockwise on screen in a left-handed view
    glDisable(GL_BLEND);

    const Vec3 sunDir = glm::length(rs.sunDirection) > 1e-5f ? glm::normalize(rs.sunDirection) : Vec3(0, -1, 0);
    const Vec3 sunColor = rgb(rs.sun) * std::clamp(rs.sunIntensity, 0.0f, 4.0f);

    // Lighting is done in linear light (squares of the colours), the fog on display values.
    m.common = {viewProj, camPos, sunDir, sunColor * sunColor, rgb(rs.ambient) * rgb(rs.ambient), rgb(rs.fog),
                std::clamp(rs.fogDensity, 0.0f, 10.0f) * 1.4426950f};
    m.prepared.fill(false);
    glBindVertexArray(m.vao);
    if (fresh.vertices) {
        const auto& v = m.batch.vertices();
        glBindBuffer(GL_ARRAY_BUFFER, m.meshVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(WorldVertex)), v.data(), GL_STREAM_DRAW);
    }
    if (fresh.indices) {
        const auto& idx = m.batch.indices();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
                     GL_STREAM_DRAW);
    }
    m.drawRuns(0);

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
        m.drawRuns(1);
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
