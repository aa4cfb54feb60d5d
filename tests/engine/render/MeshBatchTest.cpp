// The world's meshes in world space (MeshBatch), which faces reach llvmpipe, and the UI's program
// choice and opaque areas: all CPU side, no GL.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBatch.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiRenderer.h"

using namespace engine;

namespace {

const Color kWhite{1, 1, 1, 1};

// Every kept triangle faces the eye by its winding, and the streams name only their own corners.
void expectFacingEye(const MeshBatch& b, const Vec3& eye) {
    const auto& v = b.vertices();
    const auto& idx = b.indices();
    // Guards the reads at i + 1 and i + 2 below. An ASSERT in a helper leaves only the helper, not
    // the test that called it.
    ASSERT_EQ(idx.size() % 3, 0u);
    std::vector<bool> used(v.size(), false);
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const Vec3 a = v[idx[i]].position, p = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise. A positive dot product with the direction to the eye puts the eye on
        // that side; a triangle seen edge-on gives 0 and fails.
        EXPECT_GT(glm::dot(glm::cross(p - a, c - a), eye - a), 0) << "triangle " << i / 3;
        for (int k = 0; k < 3; ++k) used[idx[i + static_cast<std::size_t>(k)]] = true;
    }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices of left-out faces in the stream";
}

// A face is seen when the eye lies beyond its plane. From (10, 0.2, 0) the box scaled to twice its
// width shows only its +X side: 0.2 is below the top at 0.5, and z = 0 is between front and back.
// Each seen face gives 4 vertices and 6 indices, so three faces make 12 and 18.
TEST(MeshBatchTest, KeepsOnlyTheFacesTowardsTheEyeAndWindsMirroredMeshesOutward) {
    const struct {
        Vec3 eye;
        Vec3 scale;
        std::size_t faces;  // box faces seen
    } cases[] = {
        {{0, 0, 10}, {1, 1, 1}, 1},
        {{10, 10, 10}, {1, 1, 1}, 3},
        {{10, 0.2f, 0}, {2, 1, 1}, 1},
        {{10, 10, 10}, {-1, 1, 1}, 3},  // mirrored: still the three outer faces, wound outward
        {{0, 0, 0.4f}, {1, 1, 1}, 0},   // inside: every face turns its back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.x << "," << c.eye.y << "," << c.eye.z << " scale " << c.scale.x);
        MeshBatch b;
        // The address is what identifies the mesh's owner; the value is never looked at.
        const int owner = 0;
        const auto* m = b.mesh(&owner, glm::scale(Mat4(1.0f), c.scale), MeshShape::Box, kWhite, false);
        ASSERT_NE(m, nullptr);
        // A frame is begin, then the adds, then end. The eye is handed over only at the end, so
        // the choice of faces is made there and not when a mesh is added.
        b.begin();
        b.add(*m, 0);
        b.end(c.eye);
        EXPECT_EQ(b.indices().size(), c.faces * 6);
        EXPECT_EQ(b.vertices().size(), c.faces * 4);  // a face's corners once each
        expectFacingEye(b, c.eye);
        for (const WorldVertex& v : b.vertices()) {
            const Vec3 n(v.normal[0], v.normal[1], v.normal[2]);
            // The box is centred on the origin, so a corner lies on the positive side of its own
            // face's outward normal: 0.5 for the unit box. A mirrored box whose normals were not
            // turned along with it would fail here.
            EXPECT_GT(glm::dot(n, v.position), 0) << "normals point out of the box";
        }
    }
}

TEST(MeshBatchTest, RemakesAMeshOnlyWhenItChangesAndTheStreamsOnlyWhenTheListOrEyeDoes) {
    MeshBatch b;
    // Equal values on purpose: the two owners differ only by address, and each must get a mesh of
    // its own.
    const int a = 0, c = 0;
    const Mat4 at = glm::translate(Mat4(1.0f), Vec3(3, 0, 0));
    const Vec3 eye(0, 2, -10);
    // One frame with two passes: sphere and cylinder in the first, the cylinder again in the
    // second. Only the cylinder's lamps in the first pass vary. The result tells which streams had
    // to be made anew.
    auto frame = [&](const Mat4& ma, unsigned lampsOfC) {
        const auto* m1 = b.mesh(&a, ma, MeshShape::Sphere, kWhite, false);
        const auto* m2 = b.mesh(&c, Mat4(1.0f), MeshShape::Cylinder, {1, 0, 0, 0.5f}, false);
        b.begin();
        b.add(*m1, 1);
        b.add(*m2, lampsOfC);
        b.endPass();
        b.add(*m2, 1);
        return b.end(eye);
    };
    EXPECT_TRUE(frame(at, 1).vertices);
    EXPECT_EQ(b.meshesBuilt(), 2u);
    // Both meshes of the first pass use lamp set 1 and share a run; the second pass starts another
    // even though its lamps are the same.
    ASSERT_EQ(b.runs().size(), 2u);  // one lamp set in each pass
    EXPECT_EQ(b.runs()[0].meshes, 2);
    EXPECT_EQ(b.runs()[1].pass, 1);
    expectFacingEye(b, eye);
    // Asking with unchanged values gives the cached mesh. The pointer is read again after the
    // sphere has moved, so the test also relies on the mesh being remade in place.
    const MeshBatch::Mesh* sphere = b.mesh(&a, at, MeshShape::Sphere, kWhite, false);
    ASSERT_TRUE(sphere && sphere->built);
    const Vec3 corner = sphere->vertices[0].position;

    const auto same = frame(at, 1);  // nothing moved
    EXPECT_FALSE(same.vertices || same.indices);
    EXPECT_EQ(b.meshesBuilt(), 2u);

    EXPECT_TRUE(frame(at, 2).indices);  // other lamps: a run of its own
    // The sphere keeps lamp set 1 and the cylinder now has 2, which splits the first pass in two;
    // with the second pass that makes three. Lamps are no part of a mesh, so none is rebuilt.
    EXPECT_EQ(b.runs().size(), 3u);
    EXPECT_EQ(b.meshesBuilt(), 2u);

    EXPECT_TRUE(frame(glm::translate(at, Vec3(0, 1, 0)), 2).vertices);  // the sphere moved
    // Only the sphere is made again, taking the count from 2 to 3; the cylinder's matrix is the
    // same as before.
    EXPECT_EQ(b.meshesBuilt(), 3u);
    EXPECT_NEAR(sphere->vertices[0].position.y, corner.y + 1, 1e-5f);
    EXPECT_NEAR(sphere->vertices[0].position.x, corner.x, 1e-5f);
    // The cache goes by owner and not by matrix, so a moving object does not pile up entries.
    EXPECT_EQ(b.cachedMeshes(), 2u);
}

TEST(MeshBatchTest, AFlatOrBrokenMatrixIsNotDrawnAndMeshesLeftUnseenAreDropped) {
    MeshBatch b;
    const int owner = 0, other = 0;
    // A scale of 0 in y flattens the box to a sheet. The caller gets null and must check for it
    // before add, which takes a reference.
    EXPECT_EQ(b.mesh(&owner, glm::scale(Mat4(1.0f), Vec3(1, 0, 1)), MeshShape::Box, kWhite, false), nullptr);
    Mat4 nan(1.0f);
    // glm stores columns first, so this is the x of the translation.
    nan[3][0] = std::nanf("");
    EXPECT_EQ(b.mesh(&owner, nan, MeshShape::Box, kWhite, false), nullptr);
    const auto* glowing = b.mesh(&other, Mat4(1.0f), static_cast<MeshShape>(99), {2, -1, 0.5f, 1}, true);
    ASSERT_NE(glowing, nullptr);
    EXPECT_EQ(glowing->shape, MeshShape::Wedge);  // out of range: the last shape
    // Each channel is brought into 0 to 1: 2 becomes 1, -1 becomes 0, and 0.5 stays.
    EXPECT_EQ(glowing->color, Vec4(1, 0, 0.5f, 1));
    // No owner asks for its mesh in these frames, so the entry grows old and is dropped. Going to
    // twice kKeepFrames leaves room for whichever frame the cleaning happens in. The glowing
    // pointer must not be used after this loop.
    for (std::uint64_t f = 0; f <= 2 * MeshBatch::kKeepFrames; ++f) {
        b.begin();
        b.end({0, 0, 5});
    }
    EXPECT_EQ(b.cachedMeshes(), 0u);
}

TEST(UiBatchTest, OpaqueAreasAreTheSolidInsidesOfLargeFilledRectangles) {
    UiBatch b;
    b.roundRect({100, 100, 400, 200}, 20, {1, 1, 1, 1});        // solid: inside its corners
    b.roundRect({0, 0, 1280, 720}, 0, {0, 0, 0, 0.6f});        // see-through
    // The colour is opaque but the middle is hollow, so an outline adds no area.
    b.roundRectOutline({100, 100, 400, 200}, 20, 3, {1, 1, 1, 1});
    b.roundRect({600, 100, 40, 40}, 0, {1, 1, 1, 1});           // too small to bother
    b.pushClip({0, 0, 200, 720});
    b.roundRect({100, 400, 400, 200}, 0, {1, 1, 1, 1});         // clipped on the right
    b.popClip();
    const auto areas = b.opaqueAreas();
    ASSERT_EQ(areas.size(), 2u);
    // Areas are left, top, right, bottom. The rectangle runs from 100 to 500 and 100 to 300; 22
    // off each side leaves 122 to 478 and 122 to 278.
    EXPECT_EQ(areas[0], Vec4(122, 122, 478, 278));  // radius 20 + softness 1 + 1
    // The clip cuts the rectangle, 100 to 500 wide, at 200. That cut edge is hard and needs no
    // inset, while the free left edge still moves in by 2 for its softness, to 102.
    EXPECT_EQ(areas[1].z, 200.0f);
    EXPECT_EQ(areas[1].x, 102.0f);
}

TEST(UiRendererTest, LargeShapesAndTextsGetProgramsOfTheirOwn) {
    UiBatch b;
    b.roundRect({0, 0, 1280, 720}, 0, {0, 0, 0, 0.6f});
    b.roundRect({10, 10, 20, 20}, 4, {1, 1, 1, 1});
    b.circle({300, 300}, 100, {1, 1, 1, 1});
    b.segment({0, 0}, {300, 300}, 4, {1, 1, 1, 1});
    // The texture is just a number here; nothing is bound, so no GL context is needed.
    b.texture({0, 0, 10, 10}, 7, {1, 1, 1, 1});
    // The fill applies to what is drawn after it. The last rectangle is as large as the first, yet
    // it needs the general program because of the fill.
    b.setRadialFill({300, 300}, 0.5f);
    b.roundRect({0, 0, 1280, 720}, 0, {1, 1, 1, 1});
    const auto& p = b.primitives();
    // Each draw call above gives one primitive, in order. This must hold before the loop uses the
    // same index for both lists.
    ASSERT_EQ(p.size(), 6u);
    const int expected[] = {UiRenderer::kRectProgram, UiRenderer::kGeneral, UiRenderer::kCircleProgram,
                            UiRenderer::kGeneral,     UiRenderer::kTextureProgram, UiRenderer::kGeneral};
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(UiRenderer::programFor(p[i]), expected[i]) << i;
}

}  // namespace
