/*
 * Checks the generated sample meshes through MeshWalker. MeshWalker parses mesh_data into
 * WalkedMesh records, each with vertices, four face lists, a radius and a normal count. walk marks
 * the current test as failed when the walker reports an error. The tests cover how meshes are laid
 * out against mesh_pointers, the mesh index of each static mesh, the size and footing of each
 * shape, face indices, coloured faces turning textured from TR4, normals against light values, and
 * that every version carries the same shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levelfile/little_endian.h"
#include "mesh_walker.h"
#include "sample_cache.h"

namespace rw::samples::test {
namespace {

std::vector<WalkedMesh> walk(const Ttrlevel& level) {
    // The error is only checked with EXPECT, so the walked meshes are still returned for the
    // caller's checks.
    std::string error;
    auto meshes = MeshWalker(level).walk_all(error);
    EXPECT_EQ(error, "");
    return meshes;
}

TEST(SampleLevelMeshes, MeshDataHoldsOnePaddedMeshPerPointerUpToItsEnd) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        EXPECT_EQ(level.num_mesh_data, static_cast<int32_t>(level.mesh_data.size()));
        const auto meshes = walk(level);
        ASSERT_EQ(meshes.size(), static_cast<size_t>(kSampleMeshCount));
        ASSERT_EQ(level.num_mesh_pointers, kSampleMeshCount);
        for (size_t i = 0; i < meshes.size(); ++i) {
            // Each mesh must start on a 4-byte boundary, and its pointer must give exactly that
            // offset.
            EXPECT_EQ(meshes[i].offset % 4, 0u) << i;
            EXPECT_EQ(level.mesh_pointers[i], static_cast<int32_t>(meshes[i].offset)) << i;
        }
        // size*2 is divisible by 4 only when mesh_data has an even number of elements.
        EXPECT_EQ(level.mesh_data.size() * 2 % 4, 0u);
    }
}

TEST(SampleLevelMeshes, StaticMeshesReachTheirMeshesThroughTheIndexAtByteFour) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        ASSERT_EQ(level.num_static_meshes, kSampleStaticMeshCount);
        // Static mesh i uses mesh i+1, so no static mesh uses mesh 0.
        for (int i = 0; i < kSampleStaticMeshCount; ++i) {
            const tr_static_mesh& s = level.static_meshes[static_cast<size_t>(i)];
            EXPECT_EQ(s.id, static_cast<uint32_t>(i));
            EXPECT_EQ(s.mesh, i + 1);
            uint8_t stored[32];
            // Copies the first 32 bytes of the record to show that the mesh index sits at byte 4
            // of its layout as stored.
            std::memcpy(stored, &s, sizeof stored);
            EXPECT_EQ(load_le<uint16_t>(stored + 4), i + 1);
        }
    }
}

struct Extent {
    int width_x, height, width_z;
};

Extent extent(const WalkedMesh& m) {
    // lo starts at the 16-bit maximum and hi at the minimum, so the first vertex replaces both. A
    // mesh with no vertices would give extents of -65535.
    int lo[3] = {32767, 32767, 32767}, hi[3] = {-32768, -32768, -32768};
    for (const auto& v : m.vertices) {
        for (size_t k = 0; k < 3; ++k) {
            lo[k] = std::min<int>(lo[k], v[k]);
            hi[k] = std::max<int>(hi[k], v[k]);
        }
    }
    return {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
}

TEST(SampleLevelMeshes, MeshesAreSizedForSectorsOf1024UnitsAndStandOnTheFloor) {
    const auto meshes = walk(sample_level(kTR4));
    ASSERT_EQ(meshes.size(), static_cast<size_t>(kSampleMeshCount));
    struct Case {
        int kind;
        Extent expected;
    };
    const Case cases[] = {
        {kCrateMesh, {512, 512, 512}},    {kPillarMesh, {384, 1792, 384}},
        {kLowWallMesh, {1024, 384, 128}}, {kBarrelMesh, {354, 512, 354}},
        {kPlinthMesh, {768, 384, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Mesh kind+1 is used because the shapes start at mesh 1, matching the static mesh indices
        // above.
        const WalkedMesh& m = meshes[static_cast<size_t>(c.kind + 1)];
        const Extent e = extent(m);
        EXPECT_EQ(e.width_x, c.expected.width_x);
        EXPECT_EQ(e.height, c.expected.height);
        EXPECT_EQ(e.width_z, c.expected.width_z);
        int lowest = -32768;
        // Takes the largest y, which is the lowest point of the mesh. It must be 0.
        for (const auto& v : m.vertices)
            lowest = std::max<int>(lowest, v[1]);
        EXPECT_EQ(lowest, 0);  // y points down: the base is the largest y
        // The radius must reach at least half the height, for example 896 for the pillar's 1792.
        EXPECT_GE(m.radius, e.height / 2);
    }
}

TEST(SampleLevelMeshes, FacesIndexTheirMeshVerticesAndExistingTextures) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const Ttrlevel& level = sample_level(v);
        for (const WalkedMesh& m : walk(level)) {
            for (const auto* list :
                 {&m.rectangles, &m.triangles, &m.coloured_rectangles, &m.coloured_triangles}) {
                for (const WalkedFace& f : *list) {
                    for (const uint16_t index : f.vertices)
                        EXPECT_LT(index, m.vertices.size());
                }
            }
            for (const auto* list : {&m.rectangles, &m.triangles}) {
                for (const WalkedFace& f : *list)
                    EXPECT_LT(f.value & 0x0FFF, level.num_object_textures);
            }
            for (const auto* list : {&m.coloured_rectangles, &m.coloured_triangles}) {
                for (const WalkedFace& f : *list)
                    EXPECT_NE(f.value & 0xFF, 0);  // index 0 is the unused black
            }
        }
    }
}

// TR4 and TR5 have no coloured faces: the barrel's top and the plinth's step are textured there.
TEST(SampleLevelMeshes, ColouredFacesExistOnlyBeforeTr4AndBecomeTexturedAfter) {
    // Sums the sizes of one face list, chosen by pointer to member, over all meshes.
    auto count = [](const std::vector<WalkedMesh>& meshes, auto member) {
        size_t n = 0;
        for (const WalkedMesh& m : meshes)
            n += (m.*member).size();
        return n;
    };
    const auto older = walk(sample_level(kTR3));
    const auto newer = walk(sample_level(kTR4));
    EXPECT_EQ(count(older, &WalkedMesh::coloured_triangles), 8u);
    EXPECT_EQ(count(older, &WalkedMesh::coloured_rectangles), 1u);
    EXPECT_EQ(count(newer, &WalkedMesh::coloured_triangles), 0u);
    // The 8 coloured triangles and 1 coloured rectangle of TR3 reappear as textured faces in TR4,
    // so nothing is lost.
    EXPECT_EQ(count(newer, &WalkedMesh::triangles), count(older, &WalkedMesh::triangles) + 8);
    EXPECT_EQ(count(newer, &WalkedMesh::rectangles), count(older, &WalkedMesh::rectangles) + 1);
}

// Static meshes: light values before TR4, normals after; the models' meshes normals always.
TEST(SampleLevelMeshes, StaticMeshesStoreLightValuesBeforeTr4AndModelsNormalsEverywhere) {
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const auto meshes = walk(sample_level(v));
        for (size_t i = 0; i < meshes.size(); ++i) {
            const auto n = static_cast<int>(meshes[i].vertices.size());
            // Mesh i stores normals from TR4 onward, or when it is a model mesh at kFirstModelMesh
            // or later. Otherwise normal_count is the vertex count negated, so 8 vertices give -8.
            const bool normals = v >= kTR4 || i >= static_cast<size_t>(kFirstModelMesh);
            EXPECT_EQ(meshes[i].normal_count, normals ? n : -n) << "mesh " << i;
        }
    }
}

TEST(SampleLevelMeshes, EveryVersionCarriesTheSameShapes) {
    // TR1 is the reference. Each version must match its vertices and radius exactly, mesh by mesh.
    const auto reference = walk(sample_level(kTR1));
    for (const int32_t v : kAllVersions) {
        SCOPED_TRACE(v);
        const auto meshes = walk(sample_level(v));
        ASSERT_EQ(meshes.size(), reference.size());
        for (size_t i = 0; i < meshes.size(); ++i) {
            EXPECT_EQ(meshes[i].vertices, reference[i].vertices);
            EXPECT_EQ(meshes[i].radius, reference[i].radius);
        }
    }
}

}  // namespace
}  // namespace rw::samples::test
