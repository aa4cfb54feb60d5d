/*
 * Gathers meshes into one world-space vertex stream and one index stream, cut into runs that share
 * lamps and pass. A frame calls begin(), then mesh() and add() for its objects, endPass() and
 * end(). mesh() only refreshes a cached entry and gives it a new version when its values change;
 * the vertices are made later, when index() first meets the entry. end() compares addresses and
 * versions with the last frame's list, so while nothing changes the streams and runs stay as they
 * are.
 */
#include "engine/render/MeshBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// NaN and infinity become 1. A NaN let through would never equal itself in mesh()'s colour test
// and would remake the mesh each frame.
float channel(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// Maps -1..1 to -127..127, so 0.5 gives 64; the clamp keeps the result inside a signed byte.
std::int8_t snorm(float v) { return static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); }

std::uint8_t unorm(float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); }

}  // namespace

MeshBatch::MeshBatch() {
    for (int s = 0; s < MeshLibrary::kShapeCount; ++s) shapes_.push_back(MeshLibrary::buildIndexed(static_cast<MeshShape>(s)));
}

const MeshBatch::Mesh* MeshBatch::mesh(const void* owner, const Mat4& model, MeshShape shape, const Color& color,
                                       bool emissive) {
    // A shape value out of range is pulled to the nearest valid one, because build() and index()
    // use it as an index into shapes_.
    const int s = std::clamp(static_cast<int>(shape), 0, MeshLibrary::kShapeCount - 1);
    shape = static_cast<MeshShape>(s);
    const Vec4 c(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    // Entries of an unordered_map do not move when others are inserted, so the pointer returned
    // here holds until begin() erases the entry.
    auto [it, fresh] = cache_.try_emplace(owner);
    Mesh& m = it->second;
    m.lastSeen = frame_;
    // The matrix is compared by its bytes, so one holding NaN still counts as unchanged and is not
    // worked out again.
    if (!fresh && m.shape == shape && m.emissive == emissive && m.color == c &&
        std::memcmp(&m.model, &model, sizeof(Mat4)) == 0)
        return m.degenerate ? nullptr : &m;

    m.model = model;
    m.shape = shape;
    m.color = c;
    m.emissive = emissive;
    // Numbers come from one counter for all meshes, so a new entry that lands on an erased one's
    // address still differs from it in the list.
    m.version = ++versions_;
    m.built = false;
    m.linear = glm::mat3(model);
    const float det = glm::determinant(m.linear);
    m.centre = Vec3(model[3]);
    m.half = MeshLibrary::halfExtents(shape);
    m.radius = glm::length(Vec3(glm::length(m.linear[0]) * m.half.x, glm::length(m.linear[1]) * m.half.y,
                                glm::length(m.linear[2]) * m.half.z));
    // A uniform scale below about 0.0001 falls under the limit, as its cube is 1e-12. Summing the
    // centre tests three coordinates at once: one that is not finite spoils the sum.
    m.degenerate = !std::isfinite(det) || std::abs(det) < 1e-12f || !std::isfinite(m.radius) ||
                   !std::isfinite(m.centre.x + m.centre.y + m.centre.z);
    if (!m.degenerate) m.toLocal = glm::inverse(m.linear);
    return m.degenerate ? nullptr : &m;
}

void MeshBatch::build(Mesh& m) {
    const MeshLibrary::Indexed& shape = shapes_[static_cast<std::size_t>(m.shape)];
    // Normals by the cofactors of the linear part (the inverse transpose up to scale); a
    // mirroring matrix flips them back, and its faces are wound the other way when indexed.
    const glm::mat3& l = m.linear;
    // Stretching x by 2 gives the diagonal 1, 2, 2, which tilts a slanted normal away from x as
    // the stretched surface needs. Nothing is divided by the determinant.
    const glm::mat3 cof(glm::cross(l[1], l[2]), glm::cross(l[2], l[0]), glm::cross(l[0], l[1]));
    m.mirrored = glm::determinant(l) < 0;
    const float flip = m.mirrored ? -1.0f : 1.0f;
    const std::int8_t glow = m.emissive ? 127 : 0;
    const std::uint8_t col[4] = {unorm(m.color.r), unorm(m.color.g), unorm(m.color.b), unorm(m.color.a)};
    m.vertices.resize(shape.vertices.size());
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        const MeshVertex& v = shape.vertices[i];
        WorldVertex& w = m.vertices[i];
        w.position = Vec3(m.model * Vec4(v.position, 1.0f));
        Vec3 n = cof * v.normal;
        const float len = glm::length(n);
        n = len > 0 && std::isfinite(len) ? n * (flip / len) : Vec3(0, 1, 0);
        w.normal[0] = snorm(n.x);
        w.normal[1] = snorm(n.y);
        w.normal[2] = snorm(n.z);
        w.normal[3] = glow;
        std::memcpy(w.color, col, 4);
    }
    // The planes of the faces as they end up wound, from the corners themselves: the same test
    // the rasteriser makes by the winding on screen.
    m.faces.resize(shape.indices.size() / 3);
    // A plane's dot product with a point gives the signed distance: the top of a unit box at the
    // origin is (0, 1, 0, -0.5), so an eye at height 3 gets 2.5. A face without area gets 1 for
    // every eye and is never dropped.
    for (std::size_t t = 0; t < m.faces.size(); ++t) {
        const Vec3& a = m.vertices[shape.indices[3 * t]].position;
        const Vec3& b = m.vertices[shape.indices[3 * t + 1]].position;
        const Vec3& c = m.vertices[shape.indices[3 * t + 2]].position;
        Vec3 n = glm::cross(b - a, c - a) * flip;
        const float len = glm::length(n);
        m.faces[t] = len > 0 && std::isfinite(len) ? Vec4(n / len, -glm::dot(n / len, a)) : Vec4(0, 0, 0, 1);  // kept
    }
    m.built = true;
    ++built_;
}

void MeshBatch::begin() {
    ++frame_;
    // The sweep runs every 240 frames, so an idle mesh goes 241 to 480 frames after its last use.
    // last_ may still hold its address, which is compared but not followed.
    if (frame_ % kKeepFrames == 0)
        std::erase_if(cache_, [this](const auto& kv) { return kv.second.lastSeen + kKeepFrames < frame_; });
    list_.clear();
    pass_ = 0;
}

void MeshBatch::add(const Mesh& mesh, unsigned lamps) { list_.push_back({&mesh, mesh.version, lamps, pass_}); }

void MeshBatch::endPass() { pass_ = 1; }

MeshBatch::Update MeshBatch::end(const Vec3& eye) {
    Update u;
    // first_ forces the first pass, since an empty list with the eye at the origin would equal the
    // initial state.
    if (first_ || list_ != last_ || eye != eye_) {
        first_ = false;
        std::swap(list_, last_);
        index(eye);
        u.vertices = u.indices = true;
    }
    return u;
}

void MeshBatch::index(const Vec3& eye) {
    eye_ = eye;
    runs_.clear();
    vertices_.clear();
    indices_.clear();
    // A face is kept unless the eye is clearly behind its plane; faces seen edge on stay. Only
    // the corners of kept faces go into the stream: llvmpipe shades every vertex in the range an
    // index run spans, named or not.
    constexpr float kEdgeOn = -1e-4f;
    std::vector<std::uint32_t>& slot = slots_;
    for (const Entry& e : last_) {
        Mesh& m = const_cast<Mesh&>(*e.mesh);  // the cache's own entry
        if (!m.built) build(m);
        if (runs_.empty() || runs_.back().lamps != e.lamps || runs_.back().pass != e.pass)
            runs_.push_back({e.lamps, e.pass, indices_.size(), 0, 0});
        const auto& shape = shapes_[static_cast<std::size_t>(m.shape)].indices;
        // Shape indices count from 0 in each mesh, so the table is reset for each one.
        slot.assign(m.vertices.size(), kNone);
        // A mirrored mesh takes corners 0, 2, 1, which gives its faces the same winding as the
        // others.
        const int second = m.mirrored ? 2 : 1, third = m.mirrored ? 1 : 2;
        for (std::size_t t = 0; t < m.faces.size(); ++t) {
            const Vec4& f = m.faces[t];
            if (f.x * eye.x + f.y * eye.y + f.z * eye.z + f.w < kEdgeOn) continue;
            for (int k : {0, second, third}) {
                const unsigned short v = shape[3 * t + static_cast<std::size_t>(k)];
                // A corner is copied at its first use and shared afterwards: a box showing three
                // faces adds 12 vertices and 18 indices, not 24 and 36.
                if (slot[v] == kNone) {
                    slot[v] = static_cast<std::uint32_t>(vertices_.size());
                    vertices_.push_back(m.vertices[v]);
                }
                indices_.push_back(slot[v]);
            }
        }
        runs_.back().indexCount = indices_.size() - runs_.back().firstIndex;
        ++runs_.back().meshes;
    }
}

}  // namespace engine
