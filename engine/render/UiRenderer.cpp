/*
 * Draws a UiBatch with instanced quads: the primitive list is copied unchanged into a vertex
 * buffer, and each record becomes one four-vertex strip. The fragment shader computes the distance
 * d to the shape's edge and turns it into coverage, 0.5 - d / softness, clamped to 0..1. init()
 * builds one general program and three specialised ones from the same source. draw() asks
 * programFor() which program suits each primitive and issues one call per run of neighbours that
 * can share state. Runs are never reordered, because blending depends on paint order.
 */
#include "engine/render/UiRenderer.h"

#include <array>

#include "engine/render/Gl.h"
#include "engine/render/GlProgram.h"
#include "engine/render/UiBatch.h"

namespace engine {

namespace {

// The two low bits of the vertex number pick the corner: 0 is x0, y0; 1 is x1, y0; 2 is x0, y1; 3
// is x1, y1. The y axis is flipped because window pixels count downwards and clip space upwards.
// The shape data is passed flat, so every pixel gets the record's exact values. Locations 0 to 5
// have to follow the order of the Vec4 members in UiPrimitive, because point() assigns them by
// position.
constexpr const char* kVs = R"(
layout(location = 0) in vec4 iQuad;
layout(location = 1) in vec4 iA;
layout(location = 2) in vec4 iB;
layout(location = 3) in vec4 iColor;
layout(location = 4) in vec4 iExtra;
layout(location = 5) in vec4 iFill;
uniform vec2 uViewport;
out vec2 vPos;
flat out vec4 vA;
flat out vec4 vB;
flat out vec4 vColor;
flat out vec4 vExtra;
flat out vec4 vFill;
void main() {
    vec2 p = vec2((gl_VertexID & 1) == 1 ? iQuad.z : iQuad.x, (gl_VertexID & 2) == 2 ? iQuad.w : iQuad.y);
    vPos = p;
    vA = iA; vB = iB; vColor = iColor; vExtra = iExtra; vFill = iFill;
    gl_Position = vec4(p.x / uViewport.x * 2.0 - 1.0, 1.0 - p.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// ONLY is the one shape a program draws (its branches fold away), or -1 for every shape and the
// radial fill. llvmpipe runs both sides of every branch for each pixel, so the general program
// costs the sum of all shapes on every pixel it covers: large shapes get a program of their own.
constexpr const char* kFs = R"(
in vec2 vPos;
flat in vec4 vA;
flat in vec4 vB;
flat in vec4 vColor;
flat in vec4 vExtra;
flat in vec4 vFill;
uniform sampler2D uTex;
out vec4 fragColor;
const float TURN = 6.2831853;
float sdRoundBox(vec2 p, vec2 h, float r) {
    vec2 q = abs(p) - h + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float sdSegment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
    return length(pa - ba * h);
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / max(dot(e0, e0), 1e-6), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / max(dot(e1, e1), 1e-6), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / max(dot(e2, e2), 1e-6), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
// Clockwise from 12 o'clock (window y points down), 0..TURN.
float clockAngle(vec2 d) {
    float a = atan(d.x, -d.y);
    return a < 0.0 ? a + TURN : a;
}
void main() {
    float soft = vExtra.y;
    vec2 p = vPos;
#if ONLY < 0
    int shape = int(vExtra.x + 0.5);
    if (vFill.z < 1.0 && clockAngle(p - vFill.xy) > vFill.z * TURN) discard;
#else
    const int shape = ONLY;
#endif
    vec4 col = vColor;
    float d;
    if (shape == 0) {
        d = sdRoundBox(p - vA.xy, vA.zw, vB.x);
        if (vB.y > 0.0) d = abs(d + vB.y * 0.5) - vB.y * 0.5;
        if (vExtra.z != 0.0) col.rgb *= 1.0 + vExtra.z * (0.5 - (p.y - (vA.y - vA.w)) / max(2.0 * vA.w, 1.0));
    } else if (shape == 1) {
        d = length(p - vA.xy) - vA.z;
        if (vA.w > 0.0) d = abs(d) - vA.w * 0.5;
        if (vB.y < TURN) {
            float rel = mod(clockAngle(p - vA.xy) - vB.x, TURN);
            if (rel > vB.y) discard;
        }
    } else if (shape == 2) {
        d = sdSegment(p, vA.xy, vA.zw) - vB.x;
    } else if (shape == 3) {
        int soft = int(vB.z + 0.5);
        if (soft == 7) {
            d = sdTriangle(p, vA.xy, vA.zw, vB.xy);
        } else {
            // A piece of a polygon: hard inner edges (no seam), smooth outer ones.
            vec2 P[3] = vec2[3](vA.xy, vA.zw, vB.xy);
            float s = sign((P[1].x - P[0].x) * (P[2].y - P[0].y) - (P[1].y - P[0].y) * (P[2].x - P[0].x));
            d = -1e6;
            for (int i = 0; i < 3; ++i) {
                vec2 e = P[(i + 1) % 3] - P[i];
                vec2 n = normalize(vec2(e.y, -e.x) + vec2(1e-9)) * s;
                float di = dot(p - P[i], n);
                if ((soft & (1 << i)) != 0) d = max(d, di);
                else if (di > 0.0) discard;
            }
        }
    } else {
        vec2 t = (p - vA.xy) / max(vA.zw - vA.xy, vec2(1e-3));
        float a = textureLod(uTex, mix(vB.xy, vB.zw, t), 0.0).r;  // coverage in the red channel
        fragColor = vec4(col.rgb, col.a * a);
        if (fragColor.a <= 0.002) discard;
        return;
    }
    float cover = clamp(0.5 - d / soft, 0.0, 1.0);
    if (cover <= 0.002) discard;
    fragColor = vec4(col.rgb, col.a * cover);
}
)";

}  // namespace

// Owns the GL objects, so it has to be destroyed while the context is current. Names still 0, as
// after a failed init(), are skipped.
struct UiRenderer::Impl {
    std::array<GlProgram, kPrograms> programs;
    // white is a single white pixel, bound when a run has no texture of its own.
    GLuint vao = 0, vbo = 0, white = 0;
    ~Impl() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (white) glDeleteTextures(1, &white);
    }
    // Aims the six attributes at record `first`, so a run can start anywhere in the buffer while
    // the draw call still counts instances from 0. For first = 3, attribute 1 starts at 3 *
    // sizeof(UiPrimitive) + sizeof(Vec4). The vertex array and the buffer must both be bound,
    // because the call records the current buffer. It relies on the six Vec4 members coming first
    // in UiPrimitive, without gaps.
    void point(std::size_t first) {
        const std::size_t base = first * sizeof(UiPrimitive);
        for (int i = 0; i < 6; ++i)
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(UiPrimitive),
                                  reinterpret_cast<const void*>(base + i * sizeof(Vec4)));
    }
};

UiRenderer::UiRenderer() : impl_(std::make_unique<Impl>()) {}
UiRenderer::~UiRenderer() = default;

// Weighs cheaper pixels against more draw calls, since each change of program ends a run.
int UiRenderer::programFor(const UiPrimitive& p) {
    // This test comes first because only the general program contains the radial cut; elsewhere
    // the shape would appear whole.
    if (p.fill.z < 1.0f) return kGeneral;
    const UiShape shape = p.shape();
    if (shape == UiShape::Texture) return kTextureProgram;
    // The quad is already clipped, so this is the area really covered, not the size of the shape.
    const float area = (p.quad.z - p.quad.x) * (p.quad.w - p.quad.y);
    if (area < kOwnProgramArea) return kGeneral;  // small pieces of icons stay in one run
    if (shape == UiShape::RoundRect) return kRectProgram;
    if (shape == UiShape::Circle) return kCircleProgram;
    return kGeneral;
}

// Needs a current GL context. It stops at the first program that fails to build, leaving the
// message in `error`.
bool UiRenderer::init(std::string& error) {
    Impl& m = *impl_;
    // Indexed by program number, so the order has to match kGeneral, kRectProgram, kCircleProgram
    // and kTextureProgram. The -1 selects the shader branch that handles every shape.
    constexpr std::array<int, kPrograms> only{-1, static_cast<int>(UiShape::RoundRect), static_cast<int>(UiShape::Circle),
                                              static_cast<int>(UiShape::Texture)};
    for (int k = 0; k < kPrograms; ++k) {
        const std::string head = "#define ONLY " + std::to_string(only[static_cast<std::size_t>(k)]) + "\n";
        if (!m.programs[static_cast<std::size_t>(k)].build(head + kVs, head + kFs, error)) return false;
    }
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        // Advances once per instance, so all four corners of a quad read the same record.
        glVertexAttribDivisor(i, 1);
    }
    // Has to happen before the vertex array is unbound, since that object stores the pointers.
    m.point(0);
    glBindVertexArray(0);
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &m.white);
    glBindTexture(GL_TEXTURE_2D, m.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Sets the state it depends on and afterwards turns blending off and depth writes back on. Depth
// testing and culling stay off, so a later pass that needs them must enable them itself.
void UiRenderer::draw(const UiBatch& batch, int width, int height) {
    drawCalls_ = 0;
    const auto& prims = batch.primitives();
    if (prims.empty() || width <= 0 || height <= 0) return;
    Impl& m = *impl_;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours have straight alpha, hence the multiplication by source alpha. The alpha channel
    // uses GL_ONE so it isn't multiplied by itself: 0.5 over an empty target leaves 0.5, not 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program and the window size may change between calls, so each program
    // gets them once per draw(), when it is first used.
    std::array<bool, kPrograms> prepared{};
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    const auto bytes = static_cast<GLsizeiptr>(prims.size() * sizeof(UiPrimitive));
    // Asking for fresh storage first lets the driver keep the old contents for draws still in
    // progress, so the upload need not wait for them.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, prims.data());

    // Runs of one program; in a program that samples, shapes (no texture) join any run and a run
    // ends where another texture starts.
    int current = -1;
    // Draws the records from start up to, but not including, end, and switches program only when
    // it differs from the last one used.
    auto flush = [&](std::size_t start, std::size_t end, int program, std::uint32_t tex) {
        if (end <= start) return;
        GlProgram& p = m.programs[static_cast<std::size_t>(program)];
        if (program != current) {
            p.use();
            current = program;
            if (!prepared[static_cast<std::size_t>(program)]) {
                prepared[static_cast<std::size_t>(program)] = true;
                glUniform2f(p.uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
                glUniform1i(p.uniform("uTex"), 0);
            }
        }
        // The rectangle and circle programs never sample, so they skip the bind.
        if (program == kGeneral || program == kTextureProgram) glBindTexture(GL_TEXTURE_2D, tex ? tex : m.white);
        m.point(start);
        // Four strip vertices make the quad, and the instance count is the length of the run.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(end - start));
        ++drawCalls_;
    };
    std::size_t start = 0;
    int program = programFor(prims[0]);
    std::uint32_t tex = 0;
    for (std::size_t i = 0; i < prims.size(); ++i) {
        const int k = programFor(prims[i]);
        const std::uint32_t t = prims[i].texture;
        const bool samples = k == kGeneral || k == kTextureProgram;
        // Textures 5, 5, 7 in a row give two calls: at the third, 7 differs from 5, so records 0
        // and 1 are drawn and a new run starts at 2. Clearing tex then lets the new run adopt its
        // own texture.
        if (k != program || (samples && t != 0 && tex != 0 && t != tex)) {
            flush(start, i, program, tex);
            start = i;
            program = k;
            tex = 0;
        }
        // A shape without a texture leaves tex alone, so the run still remembers the one it has to
        // bind.
        if (samples && t != 0) tex = t;
    }
    // The loop draws a run only when the next one begins, so the last run is still waiting here.
    flush(start, prims.size(), program, tex);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
