/*
 * Turns a room read as several TR5 layers into one set of room vertices and faces. merge_vertices
 * walks every layer's vertices in order and truncates each position to whole coordinates. It pools
 * equal positions into one room vertex and records in merged_indices which room vertex each layer
 * vertex became. merge_faces then points merged_indices at each layer's slice and appends that
 * layer's rectangles and triangles, renumbered to room vertices, in both the TR5 and the plain
 * form. merge_vertices must run first, because the faces read the map it fills.
 */
#include "levelfile/tr5_merge.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "levelfile/colour15.h"
#include "levelfile/geometry_pool.h"
#include "levelfile/level_reader.h"

namespace rw {

namespace {

// A float coordinate truncated toward zero. Positions beyond the 16-bit range (the far wall of a
// room 32 sectors wide) are held at its edge rather than wrapped to the other side.
int16_t whole_coordinate(float f) {
    // A NaN or infinite position stops the read with level_damage instead of becoming an arbitrary
    // integer.
    if (!std::isfinite(f)) throw level_damage("a layer vertex has no finite position");
    const float t = std::trunc(f);
    if (t <= -32768.0f) return INT16_MIN;
    // Example: 32768.0 (a wall 32 sectors of 1024 away) becomes 32767, and -1.7 truncates to -1.
    if (t >= 32767.0f) return INT16_MAX;
    return static_cast<int16_t>(t);
}

uint16_t colour15(const tr5_vertex& v) {
    return colour15_of_channels(v.red, v.green, v.blue);
}

// The room vertex of each layer vertex, layer after layer.
class merged_indices {
  public:
    void add(uint16_t room_index) { map_.push_back(room_index); }
    // A layer's faces number its vertices from 0. This call sets the window of map_ those numbers
    // resolve in; layer_start is how many vertices the earlier layers added.
    void start_faces(size_t layer_start, size_t layer_count) {
        layer_start_ = layer_start;
        layer_count_ = layer_count;
    }
    uint16_t room_index(uint16_t layer_index) const {
        // A face index past its layer's vertex count throws, rather than reaching into the next
        // layer's entries.
        if (layer_index >= layer_count_) {
            throw level_damage("a layer face names vertex " + std::to_string(layer_index) +
                               " of a layer with " + std::to_string(layer_count_));
        }
        return map_[layer_start_ + layer_index];
    }

  private:
    std::vector<uint16_t> map_;
    size_t layer_start_ = 0;
    size_t layer_count_ = 0;
};

void merge_vertices(troom& room, merged_indices& indices) {
    room.num_vertices = 0;
    vertex_pool pool(room);
    for (const tr5_layer_vertices& block : room.layers.vertex_blocks) {
        for (size_t k = 0; k < block.count; ++k) {
            const tr5_vertex& v = block.vertices[k];
            const int16_t x = whole_coordinate(v.x), y = whole_coordinate(v.y),
                          z = whole_coordinate(v.z);
            // Both pool calls return a 1-based index. Find returns 0 when the position is absent,
            // and add returns 0 when the pool has no space left.
            int32_t at = vertex_pool_find(pool, x, y, z);
            if (at == 0) at = vertex_pool_add(pool, x, y, z, 0);
            if (at == 0) {
                throw level_damage("the merged layers hold more than " +
                                   std::to_string(kRoomMaxVertices) + " vertices");
            }
            const auto i = static_cast<size_t>(at - 1);
            // When two layer vertices truncate to the same position, the later one's TR5 record
            // and colour replace the earlier one's.
            room.vertices5[i] = v;
            room.vertices2[i].lighting2 = colour15(v);
            indices.add(static_cast<uint16_t>(i));
        }
    }
}

// One layer's faces of one kind join the room's after those it holds, their vertices renumbered
// to the room's, in the TR5 form and the plain one.
template <class Face5, class Face, size_t kCapacity>
void merge_layer_faces(const std::vector<Face5>& layer_faces, size_t count,
                       const merged_indices& indices, const char* kind,
                       std::array<Face5, kCapacity>& faces5, std::array<Face, kCapacity>& faces,
                       uint16_t& room_count) {
    // The check comes before any face is written, so a layer that would overflow adds none of its
    // faces.
    if (room_count + count > kCapacity) {
        throw level_damage("the merged layers hold more than " + std::to_string(kCapacity) + " " +
                           kind);
    }
    for (size_t k = 0; k < count; ++k) {
        Face5 merged = layer_faces[k];
        for (uint16_t& vi : merged.vertices)
            vi = indices.room_index(vi);
        faces5[room_count] = merged;
        faces[room_count] = {merged.vertices, merged.texture};
        ++room_count;
    }
}

void merge_faces(troom& room, merged_indices& indices) {
    room.num_rectangles = 0;
    room.num_triangles = 0;
    size_t layer_start = 0;
    for (int32_t l = 0; l < room.layers.count; ++l) {
        const auto layer = static_cast<size_t>(l);
        const uint16_t vertex_count = room.layers.vertex_blocks[layer].count;
        indices.start_faces(layer_start, vertex_count);
        // Example: with layers of 10 and 6 vertices, a face of layer 1 naming vertex 3 reads
        // map_[13].
        layer_start += vertex_count;

        const tr5_layer_rectangles& rects = room.layers.rectangle_blocks[layer];
        merge_layer_faces(rects.rectangles, rects.count, indices, "rectangles", room.rectangles5,
                          room.rectangles, room.num_rectangles);
        const tr5_layer_triangles& tris = room.layers.triangle_blocks[layer];
        merge_layer_faces(tris.triangles, tris.count, indices, "triangles", room.triangles5,
                          room.triangles, room.num_triangles);
    }
}

}  // namespace

void merge_tr5_layers(troom& room) {
    merged_indices indices;
    merge_vertices(room, indices);
    merge_faces(room, indices);
}

}  // namespace rw
