/*
 * Parses the packed mesh_data words of a level into MeshEntry records in one forward pass.
 * build_mesh_list drives a MeshReader through read_mesh, which reads each mesh's header, vertices,
 * normals or shades, and every face kind. It keeps at most kMeshCapacity of each and marks the
 * rest as clipped. Each entry then gets its view-unit box from mesh_bounds. Finally the level's
 * mesh pointers are mapped to entries by a binary search on their start offsets, which needs the
 * entries to have been appended in data order.
 */
#include "levelfile/mesh_list.h"

#include <algorithm>
#include <optional>
#include <string>

#include "levelfile/little_endian.h"

namespace rw {

namespace {

// Reads mesh records from the bytes of mesh_data; every read is checked against the end.
class MeshReader {
  public:
    MeshReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t pos() const { return pos_; }
    bool at_end() const { return pos_ >= size_; }
    // The subtraction runs only after pos_ <= size_ is checked, so neither a skip past the end nor
    // a huge `bytes` can wrap; once pos_ has passed size_, every has() is false.
    bool has(size_t bytes) const { return pos_ <= size_ && bytes <= size_ - pos_; }
    void skip(size_t bytes) { pos_ += bytes; }

    // The read accessors check nothing themselves; every caller first proves the bytes are there
    // with has().
    int16_t i16() {
        const auto v = load_le<int16_t>(data_ + pos_);
        pos_ += 2;
        return v;
    }
    uint16_t u16() { return static_cast<uint16_t>(i16()); }
    int32_t i32() {
        const auto v = load_le<int32_t>(data_ + pos_);
        pos_ += 4;
        return v;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Faces of one kind: a count, then `count` records of `record_bytes`, of which the first
// `corners` values are vertex indices followed by the texture (and for 12/10-byte records a
// flags value). Returns false when the records run past the end.
bool read_faces(MeshReader& in, int corners, size_t record_bytes, std::vector<MeshFace>& faces,
                bool& clipped) {
    if (!in.has(2)) return false;
    // A negative stored count is read as zero faces.
    const int count = std::max<int>(in.i16(), 0);
    // All records are proved present before any is read, so a failure never reads past the end.
    if (!in.has(static_cast<size_t>(count) * record_bytes)) return false;
    const int kept = std::min(count, kMeshCapacity);
    clipped = clipped || kept < count;
    faces.resize(static_cast<size_t>(kept));
    for (int i = 0; i < count; ++i) {
        if (i >= kept) {
            in.skip(record_bytes);
            continue;
        }
        MeshFace& f = faces[static_cast<size_t>(i)];
        for (int k = 0; k < corners; ++k)
            f.vertices[static_cast<size_t>(k)] = in.u16();
        f.texture = in.u16();
        // `used` counts the corner indices and the texture. A 12-byte rectangle uses 10, so one
        // flags value is read and nothing is skipped; a 10-byte rectangle or an 8-byte triangle
        // has no flags.
        const size_t used = static_cast<size_t>(corners + 1) * 2;
        if (record_bytes > used) f.flags = in.u16();
        if (record_bytes > used + 2) in.skip(record_bytes - used - 2);
    }
    return true;
}

// Follows the same keep-or-skip rule for fixed 6-byte triples; `count` must not be negative, and
// both callers make sure of that.
bool read_triples(MeshReader& in, int count, std::vector<std::array<int16_t, 3>>& out,
                  bool& clipped) {
    if (!in.has(static_cast<size_t>(count) * 6)) return false;
    const int kept = std::min(count, kMeshCapacity);
    clipped = clipped || kept < count;
    out.resize(static_cast<size_t>(kept));
    for (int i = 0; i < count; ++i) {
        if (i >= kept) {
            in.skip(6);
            continue;
        }
        for (auto& v : out[static_cast<size_t>(i)])
            v = in.i16();
    }
    return true;
}

// One mesh from the reader's position, or nothing when it runs past the end.
std::optional<MeshEntry> read_mesh(MeshReader& in, bool coloured_faces, bool long_faces) {
    MeshEntry m;
    m.data_offset = static_cast<int32_t>(in.pos());
    // These 12 bytes cover the centre (6), the radius (4) and the vertex count (2).
    if (!in.has(12)) return std::nullopt;
    for (auto& c : m.center)
        c = in.i16();
    m.radius = in.i32();
    const int vertex_count = std::max<int>(in.i16(), 0);
    if (!read_triples(in, vertex_count, m.mesh_vertices, m.clipped)) return std::nullopt;

    if (!in.has(2)) return std::nullopt;
    m.normal_count = in.i16();
    if (m.normal_count >= 0) {
        if (!read_triples(in, m.normal_count, m.normals, m.clipped)) return std::nullopt;
    } else {
        // A negative count of -n means n single shade values instead of normals; for example, -8
        // reads 16 bytes.
        const int lights = -static_cast<int>(m.normal_count);
        if (!in.has(static_cast<size_t>(lights) * 2)) return std::nullopt;
        const int kept = std::min(lights, kMeshCapacity);
        m.clipped = m.clipped || kept < lights;
        for (int i = 0; i < lights; ++i) {
            const int16_t shade = in.i16();
            if (i < kept) m.shades.push_back(shade);
        }
    }

    if (!read_faces(in, 4, long_faces ? 12 : 10, m.tex_rects, m.clipped)) return std::nullopt;
    if (!read_faces(in, 3, long_faces ? 10 : 8, m.tex_tris, m.clipped)) return std::nullopt;
    // Only versions before TR4 store the coloured face lists, with 10- and 8-byte records.
    if (coloured_faces) {
        if (!read_faces(in, 4, 10, m.col_rects, m.clipped)) return std::nullopt;
        if (!read_faces(in, 3, 8, m.col_tris, m.clipped)) return std::nullopt;
    }
    return m;
}

template <class Visit>
void for_each_face_vertex(const MeshEntry& m, Visit visit) {
    // Only vertices that some face names are visited, once per corner, and indices past the kept
    // vertices are passed over.
    auto walk = [&](const std::vector<MeshFace>& faces, int corners) {
        for (const MeshFace& f : faces) {
            for (int k = 0; k < corners; ++k) {
                const size_t v = f.vertices[static_cast<size_t>(k)];
                if (v < m.mesh_vertices.size()) visit(m.mesh_vertices[v]);
            }
        }
    };
    walk(m.tex_rects, 4);
    walk(m.tex_tris, 3);
    walk(m.col_rects, 4);
    walk(m.col_tris, 3);
}

}  // namespace

// Widens the box the entry already holds instead of resetting it, so the caller seeds box_min and
// box_max first. Centering is the negated box middle: x from -2 to 4 gives -(-2 + 3) = -1.
void mesh_bounds(Tmesh_list& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.meshes.size()) return;
    MeshEntry& m = list.meshes[static_cast<size_t>(index)];
    for_each_face_vertex(m, [&](const std::array<int16_t, 3>& vertex) {
        const auto v = mesh_view_units(vertex);
        for (size_t a = 0; a < 3; ++a) {
            m.box_min[a] = std::min(m.box_min[a], v[a]);
            m.box_max[a] = std::max(m.box_max[a], v[a]);
        }
    });
    for (size_t a = 0; a < 3; ++a)
        m.centering[a] = -(m.box_min[a] + (m.box_max[a] - m.box_min[a]) / 2);
}

void build_mesh_list(Tmesh_list& list, const Ttrlevel& level, LogSink* log) {
    list.mesh_count = 0;
    list.meshes.clear();
    // num_mesh_data counts 2-byte words; it is clamped to the vector so the reader's end never
    // passes the stored data.
    const size_t words =
        std::min(level.mesh_data.size(), static_cast<size_t>(std::max(level.num_mesh_data, 0)));
    MeshReader in(reinterpret_cast<const uint8_t*>(level.mesh_data.data()), words * 2);
    const bool coloured_faces = level.game_version < kTR4;
    const bool long_faces = !coloured_faces;
    while (!in.at_end()) {
        const size_t start = in.pos();
        std::optional<MeshEntry> mesh = read_mesh(in, coloured_faces, long_faces);
        if (!mesh) {
            if (log != nullptr)
                log->add_line("The mesh at byte " + std::to_string(start) +
                              " runs past the end of the mesh data; the mesh list ends there.");
            break;
        }
        if (mesh->clipped && log != nullptr)
            log->add_line("The mesh at byte " + std::to_string(start) + " holds more than " +
                          std::to_string(kMeshCapacity) +
                          " vertices, normals or faces of a kind; the rest is skipped.");
        // Every view value lies within ±327.68 (an int16 divided by 100), so the first visited
        // vertex replaces both seeds.
        mesh->box_min = {2144883647.0, 2144883647.0, 2144883647.0};
        mesh->box_max = {-2144883648.0, -2144883648.0, -2144883648.0};
        list.meshes.push_back(std::move(*mesh));
        // mesh_count still equals the index of the entry just pushed, so it is raised only after
        // the bounds are taken.
        mesh_bounds(list, list.mesh_count);
        ++list.mesh_count;
        // Each mesh is padded to a multiple of 4 bytes from its start: a 46-byte mesh skips 2, so
        // the next one begins 48 bytes on. A skip past the end stops the loop through at_end.
        if ((in.pos() - start) % 4 != 0) in.skip(2);
    }

    const size_t pointers = std::min(level.mesh_pointers.size(),
                                     static_cast<size_t>(std::max(level.num_mesh_pointers, 0)));
    list.pointer_to_mesh.resize(pointers);
    // A pointer that starts no entry maps to 0, which is the first entry's index.
    for (size_t i = 0; i < pointers; ++i)
        list.pointer_to_mesh[i] = find_mesh_by_offset(list, level.mesh_pointers[i]);
}

int32_t find_mesh_by_offset(const Tmesh_list& list, int32_t offset) {
    // Entries are in mesh_data order, so their offsets rise.
    const auto it =
        std::lower_bound(list.meshes.begin(), list.meshes.end(), offset,
                         [](const MeshEntry& m, int32_t value) { return m.data_offset < value; });
    // lower_bound gives the first entry at or after `offset`; only an exact start counts as a
    // match.
    if (it == list.meshes.end() || it->data_offset != offset) return 0;
    return static_cast<int32_t>(it - list.meshes.begin());
}

// `kind` must lie within both the stated count and the vector. The static mesh's `mesh` field
// indexes pointer_to_mesh, so build_mesh_list must run first.
int32_t static_mesh_entry(const Tmesh_list& list, const Ttrlevel& level, int kind) {
    if (kind < 0 || kind >= level.num_static_meshes ||
        static_cast<size_t>(kind) >= level.static_meshes.size())
        return -1;
    const size_t pointer = level.static_meshes[static_cast<size_t>(kind)].mesh;
    if (pointer >= list.pointer_to_mesh.size()) return -1;
    return list.pointer_to_mesh[pointer];
}

}  // namespace rw
