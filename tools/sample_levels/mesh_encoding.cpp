/*
 * Turns the version-neutral sample mesh shapes into the 16-bit word stream a game version stores,
 * then fills the level's mesh data, mesh pointers and static mesh records from it. encode_mesh
 * writes a header (centre, 32-bit radius, vertex count), then the vertices, then normals or light
 * values. After those come the textured quads and textured triangles, and, up to TR3, the coloured
 * quads and triangles. put_meshes joins the meshes in sample_mesh_shapes order and records where
 * each one starts. Static mesh i uses mesh i + 1, which passes over the marker at mesh 0.
 */
#include "mesh_encoding.h"

#include <algorithm>
#include <cmath>

#include "levelfile/little_endian.h"
#include "sample_contents.h"

namespace rw::samples {

namespace {

struct Bounds {
    // The bounds start inverted at the int16 extremes, so the first vertex sets both. A shape with
    // no vertices keeps them, and its centre comes out as (32767 + -32768) / 2 = 0 under integer
    // division.
    std::array<int, 3> min{32767, 32767, 32767}, max{-32768, -32768, -32768};
};

Bounds bounds_of(const MeshShape& shape) {
    Bounds b;
    for (const MeshVertex& v : shape.vertices) {
        const std::array<int, 3> p{v.x, v.y, v.z};
        for (size_t k = 0; k < 3; ++k) {
            b.min[k] = std::min(b.min[k], p[k]);
            b.max[k] = std::max(b.max[k], p[k]);
        }
    }
    return b;
}

// Keeps the low 16 bits, so a negative value is stored as its two's-complement word; for example
// -16384 becomes 0xC000.
uint16_t word(int v) {
    return static_cast<uint16_t>(v);
}

// Unit normals, 16384 long, pointing from the mesh centre through each vertex.
void append_normals(std::vector<uint16_t>& out, const MeshShape& shape,
                    const std::array<int, 3>& centre) {
    out.push_back(word(static_cast<int>(shape.vertices.size())));
    for (const MeshVertex& v : shape.vertices) {
        const double dx = v.x - centre[0], dy = v.y - centre[1], dz = v.z - centre[2];
        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // A vertex at the centre has no direction, so it gets (0, -16384, 0), which points up
        // because y points down.
        if (length == 0.0) {
            out.insert(out.end(), {0, word(-16384), 0});
            continue;
        }
        for (const double d : {dx, dy, dz})
            out.push_back(word(static_cast<int>(std::lround(d / length * 16384.0))));
    }
}

// Light values (0 full light, 8191 dark), lighter towards the top of the mesh.
void append_lights(std::vector<uint16_t>& out, const MeshShape& shape, const Bounds& b) {
    // The count is stored negated here, whereas append_normals stores it positive.
    out.push_back(word(-static_cast<int>(shape.vertices.size())));
    // Clamping the height to at least 1 avoids dividing by zero on a flat mesh. The top vertex
    // (smallest y) gets 2048 and the bottom gets 2048 + 4096 = 6144.
    const int height = std::max(1, b.max[1] - b.min[1]);
    for (const MeshVertex& v : shape.vertices)
        out.push_back(word(2048 + (v.y - b.min[1]) * 4096 / height));
}

bool has_coloured_faces(int32_t game_version) {
    return game_version <= kTR3;
}

uint16_t colour_value(int32_t game_version, int colour) {
    // Codes 3-5 keep the 16-bit palette's index in the high byte, the 8-bit one's in the low.
    return game_version >= kTR2 ? word(colour | colour << 8) : word(colour);
}

void append_faces(std::vector<uint16_t>& out, const MeshShape& shape, int32_t game_version,
                  bool triangles, bool coloured) {
    // A placeholder count that is raised once for each face written.
    const size_t count_at = out.size();
    out.push_back(0);
    const size_t corners = triangles ? 3 : 4;
    for (const MeshFace& f : shape.faces) {
        // A face with a colour counts as coloured only in versions that have coloured faces; from
        // TR4 on it falls into the textured lists with its texture. Each call takes only the faces
        // matching both its triangle flag and its coloured flag.
        const bool drawn_coloured = f.colour >= 0 && has_coloured_faces(game_version);
        if (f.triangle != triangles || drawn_coloured != coloured) continue;
        ++out[count_at];
        // Triangles write three indices and leave out the unused fourth.
        out.insert(out.end(), f.vertices.begin(), f.vertices.begin() + static_cast<long>(corners));
        out.push_back(coloured ? colour_value(game_version, f.colour) : f.texture);
        if (game_version >= kTR4) out.push_back(0);  // the face's effects word
    }
}

}  // namespace

std::vector<uint16_t> encode_mesh(const MeshShape& shape, int32_t game_version,
                                  MeshLighting lighting) {
    const Bounds b = bounds_of(shape);
    std::array<int, 3> centre{};
    for (size_t k = 0; k < 3; ++k)
        centre[k] = (b.min[k] + b.max[k]) / 2;
    double radius = 0.0;
    for (const MeshVertex& v : shape.vertices) {
        radius = std::max(radius, std::hypot(v.x - centre[0], v.y - centre[1], v.z - centre[2]));
    }
    // The largest centre-to-vertex distance, rounded up; the header stores its low word and then
    // its high word.
    const auto r = static_cast<uint32_t>(std::ceil(radius));

    std::vector<uint16_t> out{word(centre[0]),    word(centre[1]),
                              word(centre[2]),    word(int(r & 0xFFFF)),
                              word(int(r >> 16)), word(static_cast<int>(shape.vertices.size()))};
    for (const MeshVertex& v : shape.vertices)
        out.insert(out.end(), {word(v.x), word(v.y), word(v.z)});
    // From TR4 on, normals are written whatever lighting asks for.
    if (lighting == MeshLighting::kNormals || game_version >= kTR4) {
        append_normals(out, shape, centre);
    } else {
        append_lights(out, shape, b);
    }
    append_faces(out, shape, game_version, false, false);
    append_faces(out, shape, game_version, true, false);
    if (has_coloured_faces(game_version)) {
        append_faces(out, shape, game_version, false, true);
        append_faces(out, shape, game_version, true, true);
    }
    // An odd word count gets one pad word, so every mesh spans a whole multiple of 4 bytes and
    // each later pointer offset stays 4-aligned.
    if (out.size() % 2 != 0) out.push_back(0);
    return out;
}

namespace {

// Bytes 6-31 of a static mesh record: a visibility box and a collision box (minimum and maximum
// x, y, z, 16-bit each), both the mesh's bounds, and a zero flags word.
std::array<uint8_t, 26> static_mesh_rest(const MeshShape& shape) {
    const Bounds b = bounds_of(shape);
    std::array<uint8_t, 26> rest{};
    for (size_t box = 0; box < 2; ++box) {
        for (size_t k = 0; k < 3; ++k) {
            // Each box is 12 bytes, with each axis's minimum followed by its maximum: x at 0 and
            // 2, y at 4 and 6, z at 8 and 10. The second box starts at 12, and bytes 24-25 stay
            // zero as the flags word.
            store_le<int16_t>(rest.data() + box * 12 + k * 4, static_cast<int16_t>(b.min[k]));
            store_le<int16_t>(rest.data() + box * 12 + k * 4 + 2, static_cast<int16_t>(b.max[k]));
        }
    }
    return rest;
}

}  // namespace

void put_meshes(Ttrlevel& level) {
    const std::vector<MeshShape> shapes = sample_mesh_shapes();
    std::vector<uint16_t> data;
    std::vector<int32_t> pointers;
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Pointers are byte offsets into mesh_data: twice the word count written before the mesh.
        pointers.push_back(static_cast<int32_t>(data.size() * 2));
        // Meshes from kFirstModelMesh on belong to the moveables and take normals. The earlier
        // ones (the marker and the static meshes) take light values before TR4.
        const MeshLighting lighting = i >= static_cast<size_t>(kFirstModelMesh)
                                          ? MeshLighting::kNormals
                                          : MeshLighting::kLightsBeforeTr4;
        const std::vector<uint16_t> mesh = encode_mesh(shapes[i], level.game_version, lighting);
        data.insert(data.end(), mesh.begin(), mesh.end());
    }
    level.set_num_mesh_data(static_cast<int32_t>(data.size()));
    level.mesh_data = data;
    level.set_num_mesh_pointers(static_cast<int32_t>(pointers.size()));
    level.mesh_pointers = pointers;

    level.set_num_static_meshes(kSampleStaticMeshCount);
    for (int i = 0; i < kSampleStaticMeshCount; ++i) {
        tr_static_mesh& record = level.static_meshes[static_cast<size_t>(i)];
        record.id = static_cast<uint32_t>(i);
        // The + 1 passes over the marker at mesh 0, and the record's boxes come from the same
        // shape.
        record.mesh = static_cast<uint16_t>(i + 1);
        record.rest = static_mesh_rest(shapes[static_cast<size_t>(i + 1)]);
    }
}

}  // namespace rw::samples
