#pragma once
// The world's meshes in world space, ready for a few large draws. Each mesh renderer's vertices
// are transformed once and kept until its matrix, shape or colour changes, so a house that stands
// still costs no vertex work on the CPU; each frame the visible meshes are listed in draw order
// and the streams are put together again only when that list (or a mesh in it) or the eye
// differs from the last frame's. The streams leave out the faces that turn their back on the eye
// (every shape is convex or a plane) and their corners: llvmpipe shades vertices and sets up
// triangles on one thread, so about half of both never reaching it is the largest saving there
// is for a scene of this kind. CPU only: the GL side uploads vertices() and indices() when end()
// says they are new.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

// 20 bytes: the position, the face normal (signed bytes; w = 127 for a mesh that glows) and the
// colour (bytes, straight alpha).
struct WorldVertex {
    Vec3 position;
    std::int8_t normal[4];
    std::uint8_t color[4];
};
static_assert(sizeof(WorldVertex) == 20);

class MeshBatch {
public:
    struct Mesh {
        // What the world-space data is made from.
        Mat4 model{1.0f};  // object matrix x offset x size
        MeshShape shape = MeshShape::Box;
        Vec4 color{1};  // channels clamped to 0..1
        bool emissive = false;
        // Derived from the above.
        bool degenerate = false;  // a flat or non-finite matrix: not drawn
        Vec3 centre{0};
        float radius = 0;    // of the bounding sphere
        glm::mat3 linear{1.0f};
        glm::mat3 toLocal{1.0f};  // world directions into the shape's units
        Vec3 half{0.5f};          // the shape's half extents in its own units
        std::uint64_t version = 0;  // new whenever the above changes
        std::uint64_t lastSeen = 0;
        bool mirrored = false;  // the matrix turns the shape inside out: faces wound the other way
        bool built = false;
        std::vector<WorldVertex> vertices;
        std::vector<Vec4> faces;  // per triangle: the outward unit normal and the offset of its plane
    };
    struct Run {
        unsigned lamps = 0;
        int pass = 0;  // 0: the meshes before endPass(), 1: those after
        std::size_t firstIndex = 0, indexCount = 0;
        int meshes = 0;
    };

    MeshBatch();

    // The mesh of `owner` (any stable address: its mesh renderer) with this frame's values, or
    // null when it cannot be drawn. Unchanged values keep the vertices already made.
    const Mesh* mesh(const void* owner, const Mat4& model, MeshShape shape, const Color& color, bool emissive);

    // This frame's draw list: begin(), add() in draw order, endPass() between the opaque and
    // the see-through meshes, end() with the eye. Runs break where the lamps change.
    void begin();
    void add(const Mesh& mesh, unsigned lamps);
    void endPass();
    struct Update {  // what was remade: the list or the eye differs from the last frame's
        bool vertices = false;
        bool indices = false;
    };
    Update end(const Vec3& eye);

    const std::vector<Run>& runs() const { return runs_; }
    const std::vector<WorldVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t cachedMeshes() const { return cache_.size(); }
    // How many meshes had their world-space vertices made (again) since the start.
    std::uint64_t meshesBuilt() const { return built_; }

    // Frames a mesh is kept for after it was last asked for.
    static constexpr std::uint64_t kKeepFrames = 240;

private:
    struct Entry {
        const Mesh* mesh;
        std::uint64_t version;
        unsigned lamps;
        int pass;
        bool operator==(const Entry&) const = default;
    };
    void build(Mesh& m);
    void index(const Vec3& eye);

    std::vector<MeshLibrary::Indexed> shapes_;
    std::unordered_map<const void*, Mesh> cache_;
    std::vector<Entry> list_, last_;
    std::vector<std::uint32_t> slots_;  // a mesh's vertices in the stream while indexing it
    static constexpr std::uint32_t kNone = 0xffffffffu;
    Vec3 eye_{0};
    std::vector<Run> runs_;
    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t frame_ = 0, versions_ = 0, built_ = 0;
    int pass_ = 0;
    bool first_ = true;
};

}  // namespace engine
