/*
 * Draws a document's rooms as sector floors and ceilings with walls, static-mesh ornaments, portal
 * views, a grid and a position marker. Draw and DrawRange pick rooms, and DrawRoom runs a floor
 * pass and a ceiling pass through draw_pass. For each sector, draw_pass fills a FaceSet with
 * textures, colours, hidden faces and selection markers, then DrawFaces emits the walls via
 * draw_wall and the top polygons. Before drawing, each sector or ornament of the scene room loads
 * its own pick name, while the neighbour room's geometry shares one name. Texture coordinates come
 * from base_level's object textures when the number is in range, or otherwise from defaults.
 */
#include "view/tr_scene.h"

#include <algorithm>

#include "view/mesh_drawing.h"
#include "view/texture_corners.h"

namespace rw {

namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kClimbGrey{128, 128, 128};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kDeathRed{128, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};

// Offsets of corners 1-4 from a sector's front-left point (x, z).
constexpr double kCornerDx[4] = {0, 1, 1, 0};
// Corner k sits at (x + dx, z - dz). Corner 1 is front-left, 2 front-right, 3 back-right and 4
// back-left, with rows running towards negative z.
constexpr double kCornerDz[4] = {0, 0, 1, 1};

// Rooms may claim more rows or columns than a grid holds; only the grid is drawn.
int grid_columns(const Room& room) {
    return std::min<int>(room.columns, kGridSize);
}
int grid_rows(const Room& room) {
    return std::min<int>(room.rows, kGridSize);
}
// The place of grid line `k` (from 1) of a room at `pos`: a stored position may lie at the end of
// the int32 range, so the sum is made in doubles.
double place(int32_t pos, int32_t k) {
    // For example, pos 10 gives 10 for k 1 and 12 for k 3.
    return static_cast<double>(pos) + k - 1;
}
bool in_grid(int c, int r) {
    return c >= 1 && c <= kGridSize && r >= 1 && r <= kGridSize;
}

// This sector's edge (corners a, b) stands above the neighbour's matching corners (na, nb).
bool stands_above(const Corners& own, int a, int b, const Corners& other, int na, int nb) {
    // True if either end of the edge is higher. For example, own corners 3 and 2 against neighbour
    // corners 2 and 2 give true.
    return own[static_cast<size_t>(a)] > other[static_cast<size_t>(na)] ||
           own[static_cast<size_t>(b)] > other[static_cast<size_t>(nb)];
}

struct Vertex {
    double x, y, z;
};

Rgb ornament_colour(const Ornament& o, bool halved) {
    auto channel = [&](int v) {
        // A channel is value times 8, clamped to 0..255. For example, 20 gives 160, or 80 when
        // halved. A red of -1 gives grey at 248.
        int c = std::clamp(v * 8, 0, 255);
        if (halved) c /= 2;
        return static_cast<uint8_t>(c);
    };
    if (o.red == -1) return {channel(31), channel(31), channel(31)};
    return {channel(o.red), channel(o.green), channel(o.blue)};
}

}  // namespace

tr_scene::tr_scene() = default;

void tr_scene::Draw() {
    if (document == nullptr) return;
    // Rooms are numbered from 1, and at most kMaxRooms are drawn.
    const int count = std::min<int>(document->room_count, kMaxRooms);
    if (count == 0) return;
    if (scene_room >= 1 && scene_room <= count) DrawRoom(scene_room);
    // The neighbour is drawn only when it differs from the scene room and is not hidden.
    if (neighbour_room >= 1 && neighbour_room <= count && neighbour_room != scene_room &&
        !hide_neighbour)
        DrawRoom(neighbour_room);
}

void tr_scene::DrawRange(int from, int to) {
    BeginTransform();
    const int count = document != nullptr ? std::min<int>(document->room_count, kMaxRooms) : 0;
    // from is clamped into 1..count and to is capped at count. For example, count 5 with 0..9
    // draws rooms 1..5, and an empty document draws nothing.
    from = std::max(std::min(from, count), 1);
    to = std::min(to, count);
    for (int n = from; n <= to; ++n)
        DrawRoom(n);
    gl->pop_matrix();
}

void tr_scene::CenterOnCurrentRoom() {
    if (document == nullptr || scene_room < 1 ||
        scene_room > std::min<int>(document->room_count, kMaxRooms))
        return;
    const Room& room = document->room(scene_room);
    // z is negated because rows run towards negative z. These bounds use the room's own columns
    // and rows, not the grid-capped counts.
    bounds_min = {static_cast<double>(room.pos_x), static_cast<double>(room.pos_y),
                  -static_cast<double>(room.pos_z) - room.rows};
    bounds_max = {static_cast<double>(room.pos_x) + room.columns,
                  static_cast<double>(room.pos_y) + room.height, -static_cast<double>(room.pos_z)};
    // position is the negated centre. For example, pos_x 10 with 4 columns gives x 10..14 and
    // position x -12.
    for (size_t a = 0; a < 3; ++a)
        position[a] = -(bounds_min[a] + (bounds_max[a] - bounds_min[a]) / 2);
}

void tr_scene::DrawRoom(int n) {
    if (document == nullptr || n < 1 || n > std::min<int>(document->room_count, kMaxRooms)) return;
    const Room& room = document->room(n);
    const bool wireframe = render_mode == kWireframe;
    binder_.reset();
    // Wireframe draws outlines without textures.
    gl->polygon_mode_fill(!wireframe);
    gl->set_texturing(!wireframe);
    gl->shade_flat();
    if (!hide_floor) draw_pass(room, n, Pass::kFloor);
    if (!hide_ceiling) draw_pass(room, n, Pass::kCeiling);
    if (!hide_static_meshes) DrawOrnaments(n);
    // Only the scene room gets portal views, the grid and the marker. A neighbour gets surfaces
    // and ornaments only.
    if (n != scene_room) return;
    // Name 0 keeps the portal views from picking as the last sector drawn.
    gl->load_name(0);
    if (!hide_portals) draw_portal_views(room);
    if (!hide_grids) draw_grid(room);
    if (!hide_grids && !hide_portals && n == document->lara_room) draw_lara_marker(room);
}

void tr_scene::draw_pass(const Room& room, int n, Pass pass) {
    const bool floor = pass == Pass::kFloor;
    const bool is_scene = n == scene_room;
    const bool wireframe = render_mode == kWireframe;
    const int columns = grid_columns(room), rows = grid_rows(room);
    // Corners of the pass's surface for every sector, and the floors for the closed test.
    std::array<Corners, kSectorsPerRoom> own{};
    std::array<Corners, kSectorsPerRoom> floors{};
    auto at = [](int c, int r) { return static_cast<size_t>((c - 1) * kGridSize + (r - 1)); };
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= rows; ++r) {
            const Sector& s = room.sector(c, r);
            floors[at(c, r)] = FloorCorners(s);
            own[at(c, r)] = floor ? floors[at(c, r)] : CeilingCorners(s);
        }
    }
    const Rgb default_colour = wireframe ? kGreen : kWhite;

    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= rows; ++r) {
            // Sectors before show_from_column or show_from_row are skipped in both passes of the
            // scene room and in a neighbour's ceiling. A neighbour's floor is always drawn whole.
            if ((is_scene || !floor) && (c < show_from_column || r < show_from_row)) continue;
            const Sector& s = room.sector(c, r);
            FaceSet f;
            f.pass = pass;
            f.corners = own[at(c, r)];
            f.edit_mode = edit_mode;
            f.selected = s.selected != 0;
            f.wireframe = wireframe;
            if (floor) {
                f.base = s.floor_base;
                f.top_texture1 = s.floor_texture, f.top_texture2 = s.floor_texture2;
                f.front_texture = s.floor_wall_front, f.back_texture = s.floor_wall_back;
                f.left_texture = s.floor_wall_left, f.right_texture = s.floor_wall_right;
                f.portal_triangle = s.floor_portal_triangle;
            } else {
                f.base = s.ceiling_base;
                f.top_texture1 = s.ceiling_texture, f.top_texture2 = s.ceiling_texture2;
                f.front_texture = s.ceiling_wall_front, f.back_texture = s.ceiling_wall_back;
                f.left_texture = s.ceiling_wall_left, f.right_texture = s.ceiling_wall_right;
                f.portal_triangle = s.ceiling_portal_triangle;
            }
            int32_t* textures[] = {&f.front_texture, &f.back_texture, &f.left_texture,
                                   &f.right_texture, &f.top_texture1, &f.top_texture2};
            if (render_mode == kSolid) {
                // Only non-zero textures are replaced, because 0 still has to mean no face.
                for (int32_t* t : textures)
                    if (*t != 0) *t = solid_texture;
            }

            f.front_colour = f.back_colour = f.left_colour = f.right_colour = f.top_colour =
                default_colour;
            // Later checks override earlier ones: death beats step sound, and a room link beats
            // both.
            if (floor) {
                if (s.climb_front) f.front_colour = kClimbGrey;
                if (s.climb_back) f.back_colour = kClimbGrey;
                if (s.climb_left) f.left_colour = kClimbGrey;
                if (s.climb_right) f.right_colour = kClimbGrey;
                if (s.step_sound != 0) f.top_colour = kCyan;
                if (s.death) f.top_colour = kDeathRed;
                if (s.room_side != 0 || s.room_below != 0) f.top_colour = kMagenta;
            } else {
                if (s.climb_ceiling) f.top_colour = kClimbGrey;
                if (s.room_above != 0) f.top_colour = kMagenta;
            }
            auto paint_all = [&](Rgb colour) {
                f.front_colour = f.back_colour = f.left_colour = f.right_colour = f.top_colour =
                    colour;
            };
            // Edit mode 1 paints every face red or cyan, and a neighbour is then forced to white
            // over everything else.
            if (edit_mode == 1) paint_all(f.selected ? kRed : kCyan);
            if (!is_scene) paint_all(kWhite);

            // A wall shows only where this sector stands above its neighbour; none at the
            // room's border, nor towards a first-row or first-column portal sector.
            const Corners& h = f.corners;
            // The front edge (corners 1 and 2) is compared with the neighbour's back corners (4
            // and 3). The r == 1 test comes first, so row 0 is never read. The same mirroring
            // holds for the other three sides.
            if (r == 1 || !stands_above(h, 0, 1, own[at(c, r - 1)], 3, 2) ||
                (c == 1 && room.sector(c, r - 1).room_side != 0))
                f.front_texture = 0;
            if (r == rows || !stands_above(h, 3, 2, own[at(c, r + 1)], 0, 1) ||
                (c == 1 && room.sector(c, r + 1).room_side != 0))
                f.back_texture = 0;
            if (c == 1 || !stands_above(h, 0, 3, own[at(c - 1, r)], 1, 2) ||
                (r == 1 && room.sector(c - 1, r).room_side != 0))
                f.left_texture = 0;
            if (c == columns || !stands_above(h, 1, 2, own[at(c + 1, r)], 0, 3) ||
                (r == 1 && room.sector(c + 1, r).room_side != 0))
                f.right_texture = 0;

            // A closed sector (floor meeting the ceiling at every corner) shows no top.
            const Corners& fl = floors[at(c, r)];
            // Closed means that, at every corner, room height minus ceiling corner is at most the
            // floor corner. For example, height 10 and ceiling 6 give 4, so a floor corner of 4
            // closes that corner.
            const Corners ce = floor ? CeilingCorners(s) : f.corners;
            bool closed = true;
            for (size_t k = 0; k < 4; ++k)
                closed = closed && room.height - ce[k] <= fl[k];
            bool hidden = closed;
            // Ceiling tops of portal sectors in the first row or column are hidden as well.
            if (!floor && (r == 1 || c == 1) && s.room_side != 0) hidden = true;
            if (hidden) f.top_texture1 = f.top_texture2 = 0;
            // In wireframe, a sector linked below (floor) or above (ceiling) gets a non-zero top,
            // so it is outlined even when closed or textureless.
            if (wireframe && (floor ? s.room_below : s.room_above) != 0)
                f.top_texture1 = f.top_texture2 = 1;

            if (edit_mode == 1 && f.selected) {
                // A marker is set only for an unsplit top with marked_side 1..4, or for split kind
                // 1 or 2 with marked_triangle 1 or 2. The floor and ceiling tables swap entries,
                // and any marker turns the top white.
                const uint16_t split = floor ? s.floor_split : s.ceiling_split;
                int32_t marker = 0;
                if (split == 0) {
                    static constexpr int32_t kFloorSides[5] = {0, 4001, 4002, 4003, 4004};
                    static constexpr int32_t kCeilingSides[5] = {0, 4002, 4001, 4003, 4004};
                    if (marked_side >= 1 && marked_side <= 4)
                        f.top_texture1 = marker =
                            (floor ? kFloorSides : kCeilingSides)[marked_side];
                } else if (marked_triangle == 1 || marked_triangle == 2) {
                    // [split kind - 1][triangle - 1]
                    static constexpr int32_t kFloorTriangles[2][2] = {{4007, 4005}, {4006, 4008}};
                    static constexpr int32_t kCeilingTriangles[2][2] = {{4006, 4008}, {4007, 4005}};
                    if (split == 1 || split == 2) {
                        marker = (floor ? kFloorTriangles
                                        : kCeilingTriangles)[split - 1][marked_triangle - 1];
                        f.top_texture1 = f.top_texture2 = marker;
                    }
                }
                if (marker != 0) f.top_colour = kWhite;
            }

            // Scene-room sectors get their own names, and every neighbour sector shares
            // kNeighbourPickName.
            gl->load_name(static_cast<uint32_t>(is_scene ? sector_pick_name(c, r, room.rows)
                                                         : kNeighbourPickName));
            const double x = place(room.pos_x, c);
            // The floor is built up from pos_y and the ceiling down from pos_y plus height.
            const double y = floor ? room.pos_y : static_cast<double>(room.pos_y) + room.height;
            const double z = -place(room.pos_z, r);
            DrawFaces(f, floor ? s.floor_split : s.ceiling_split, x, y, z);
        }
    }
}

void tr_scene::bind(int32_t texture) {
    binder_.bind(*gl, static_cast<uint32_t>(texture), perspective_correction);
}

void tr_scene::draw_wall(const FaceSet& f, int32_t texture, Rgb colour, int first, int second,
                         double x, double y, double z) {
    // Texture 0 means this wall was hidden by draw_pass.
    if (texture == 0) return;
    const bool floor = f.pass == Pass::kFloor;
    // In wireframe the base is ignored, so no straight part is drawn and the slope starts at the
    // room plane.
    const double b = f.wireframe ? 0 : f.base;
    auto c = [&](int k) { return f.corners[static_cast<size_t>(k)] - b; };
    const double sign = floor ? 1 : -1;
    const int n = texture;
    // Texture numbers count from 1 into the object textures.
    const TexCorners tc = (base_level != nullptr && n >= 1 && n < base_level->num_object_textures)
                              ? object_tex_corners(*base_level, n - 1)
                              : kDefaultTexCorners;
    // The wall runs along the sector edge from corner `first` to corner `second`. Its y is
    // supplied per vertex by quad.
    const Vertex start{x + kCornerDx[first], 0, z - kCornerDz[first]};
    const Vertex end{x + kCornerDx[second], 0, z - kCornerDz[second]};
    gl->color(colour);
    bind(texture);
    gl->begin(GlPrimitive::kQuads);
    auto quad = [&](double upper_start, double upper_end, double lower_end, double lower_start,
                    double t_factor) {
        // Vertices go upper start, upper end, lower end, lower start. t is scaled by t_factor, so
        // a base of 3 stretches t threefold.
        const double heights[4] = {upper_start, upper_end, lower_end, lower_start};
        const Vertex* ends[4] = {&start, &end, &end, &start};
        for (size_t k = 0; k < 4; ++k) {
            gl->tex_coord(tc[k].s, tc[k].t * t_factor);
            gl->vertex(ends[k]->x, heights[k], ends[k]->z);
        }
    };
    // The straight part from the room's floor (or ceiling) to the base; repeats once per block.
    if (b != 0) {
        if (floor) {
            quad(y + b, y + b, y, y, b);
        } else {
            quad(y, y, y - b, y - b, b);
        }
    }
    // The sloped part from the base to the corners.
    const double edge = y + sign * b;
    if (floor) {
        quad(edge + c(first), edge + c(second), edge, edge, 1);
    } else {
        quad(edge, edge, edge - c(second), edge - c(first), 1);
    }
    gl->end();
}

void tr_scene::DrawFaces(const FaceSet& f, int split_kind, double x, double y, double z) {
    draw_wall(f, f.front_texture, f.front_colour, 0, 1, x, y, z);
    draw_wall(f, f.back_texture, f.back_colour, 2, 3, x, y, z);
    draw_wall(f, f.left_texture, f.left_colour, 3, 0, x, y, z);
    draw_wall(f, f.right_texture, f.right_colour, 1, 2, x, y, z);

    const bool floor = f.pass == Pass::kFloor;
    Rgb alternative = f.top_colour;
    // alternative is the colour a portal triangle takes: white outside edit mode, blue when the
    // sector is selected in edit mode 1, and otherwise the top colour.
    if (f.edit_mode == 0) alternative = kWhite;
    if (f.edit_mode == 1 && f.selected) alternative = kBlue;

    // One polygon of the top: corners (1-4) with the texture corners (1-4) they take.
    auto polygon = [&](int32_t texture, Rgb colour, std::initializer_list<int> corners,
                       std::initializer_list<int> tex) {
        if (texture == 0) return;
        const TexCorners tc =
            (base_level != nullptr && texture >= 1 && texture < base_level->num_object_textures)
                ? object_tex_corners(*base_level, texture - 1)
                : kDefaultTexCorners;
        gl->color(colour);
        bind(texture);
        // Four corners give a quad and three give a triangle.
        gl->begin(corners.size() == 4 ? GlPrimitive::kQuads : GlPrimitive::kTriangles);
        auto t = tex.begin();
        for (int k : corners) {
            const size_t i = static_cast<size_t>(k - 1);
            // Each corner takes the texture corner at the same position in the second list.
            const TexCorner& uv = tc[static_cast<size_t>(*t++ - 1)];
            gl->tex_coord(uv.s, uv.t);
            const double h = f.corners[i];
            gl->vertex(x + kCornerDx[i], floor ? y + h : y - h, z - kCornerDz[i]);
        }
        gl->end();
    };

    const uint8_t pt = f.portal_triangle;
    if (split_kind == 0) {
        if (floor) {
            // Floor and ceiling use the grid's corner orders, so floors face up and ceilings face
            // down.
            polygon(f.top_texture1, f.top_colour, {4, 3, 2, 1}, {1, 2, 3, 4});
        } else {
            polygon(f.top_texture1, f.top_colour, {1, 2, 3, 4}, {1, 2, 3, 4});
        }
        return;
    }
    // Floor: pt 0 gives triangle 1 the alternative colour, pt 1 gives it to triangle 2, and 2
    // gives it to neither. Ceiling: pt 1 gives it to triangle 1 and pt 0 to triangle 2.
    const Rgb tri1 =
        floor ? (pt != 0 ? f.top_colour : alternative) : (pt == 1 ? alternative : f.top_colour);
    const Rgb tri2 =
        floor ? (pt == 1 ? alternative : f.top_colour) : (pt == 0 ? alternative : f.top_colour);
    // Split 1 cuts along the diagonal from corner 1 to 3, and split 2 along the diagonal from 2 to
    // 4. Any other split kind draws no top.
    if (split_kind == 1) {
        if (floor) {
            polygon(f.top_texture1, tri1, {4, 3, 1}, {1, 2, 4});
            polygon(f.top_texture2, tri2, {3, 2, 1}, {2, 3, 4});
        } else {
            polygon(f.top_texture1, tri1, {1, 3, 4}, {1, 3, 4});
            polygon(f.top_texture2, tri2, {1, 2, 3}, {1, 2, 3});
        }
    } else if (split_kind == 2) {
        if (floor) {
            polygon(f.top_texture2, tri2, {4, 3, 2}, {1, 2, 3});
            polygon(f.top_texture1, tri1, {4, 2, 1}, {1, 3, 4});
        } else {
            polygon(f.top_texture1, tri1, {1, 2, 4}, {1, 2, 4});
            polygon(f.top_texture2, tri2, {2, 3, 4}, {2, 3, 4});
        }
    }
}

void tr_scene::DrawOrnaments(int n) {
    if (document == nullptr || base_level == nullptr || mesh_list == nullptr) return;
    const Room& room = document->room(n);
    const int count = std::clamp<int>(room.ornament_count, 0, kMaxOrnaments);
    for (int i = 1; i <= count; ++i) {
        const Ornament& o = room.ornaments[static_cast<size_t>(i - 1)];
        // Ornaments placed outside the grid are skipped.
        if (!in_grid(o.column, o.row)) continue;
        double x = place(room.pos_x, o.column);
        double z = -place(room.pos_z, o.row);
        // The ornament stands on the highest floor corner plus lift / 4. For example, a lift of 8
        // raises it by 2.
        const double y =
            room.pos_y + highest(FloorCorners(room.sector(o.column, o.row))) + o.lift / 4.0;
        // Alignments 0 to 4 place the ornament at the sector centre, then the middles of the left,
        // front, right and back edges. Any other value leaves it at the front-left corner.
        switch (o.alignment) {
            case 0:
                x += 0.5, z -= 0.5;
                break;
            case 1:
                z -= 0.5;
                break;
            case 2:
                x += 0.5;
                break;
            case 3:
                x += 1, z -= 0.5;
                break;
            case 4:
                x += 0.5, z -= 1;
                break;
            default:
                break;
        }
        // Rotation counts 45-degree steps the other way round. For example, 2 gives 270.
        const double angle = o.rotation == 0 ? 0 : 360 - o.rotation * 45.0;
        gl->color(ornament_colour(o, edit_mode == 2 && i == room.current_ornament));
        int entry = 0;
        const Ttrlevel& level = *base_level;
        // The mesh index is checked against both the count and the vector size, and any failed
        // lookup leaves entry 0.
        if (o.mesh >= 0 && o.mesh < level.num_static_meshes &&
            static_cast<size_t>(o.mesh) < level.static_meshes.size()) {
            const size_t pointer = level.static_meshes[static_cast<size_t>(o.mesh)].mesh;
            if (pointer < mesh_list->pointer_to_mesh.size())
                entry = mesh_list->pointer_to_mesh[pointer];
        }
        // Ornament names stand for the current room's ornaments; any other room's meshes pick as
        // its sectors do.
        gl->load_name(
            static_cast<uint32_t>(n == scene_room ? kOrnamentPickBase + i : kNeighbourPickName));
        draw_mesh(*gl, *mesh_list, level, entry, x, y, z, angle, 0.1, false, perspective_correction,
                  &binder_);
    }
}

void tr_scene::draw_portal_views(const Room& room) {
    gl->polygon_mode_fill(true);
    gl->set_texturing(false);
    gl->shade_flat();
    gl->color(kYellow);
    const double X = room.pos_x, Y = room.pos_y, Z = room.pos_z;
    const int count = std::clamp<int>(room.portal_view_count, 0, kMaxPortalViews);
    for (int v = 0; v < count; ++v) {
        const PortalView& pv = room.portal_views[static_cast<size_t>(v)];
        // Only the low byte of the row and column is used, and 0 means no place.
        const int row = pv.row & 0xFF, column = pv.column & 0xFF;
        if (row == 0 || column == 0 || !in_grid(column, row)) continue;
        const Sector& s = room.sector(column, row);
        // z is the sector's back line, one unit further in than place() gives.
        const double x = X + column - 1, z = -(Z + row);
        const double ybot = Y, ytop = Y + room.height;
        const double A = pv.width, B = pv.view_height;
        const double side = pv.facing <= 1 ? s.floor_back : s.floor_right;
        // y is the floor base plus a quarter of the raise and side. For example, base 2 with raise
        // 4 and side 4 gives Y + 4.
        const double y = Y + s.floor_base + (s.floor_raise + side) / 4;
        std::array<Vertex, 4> q;
        switch (pv.facing) {
            case kFacingFront:
                // Each quad is A units wide and B units high or deep.
                q = {{{x, y + B, z}, {x + A, y + B, z}, {x + A, y, z}, {x, y, z}}};
                break;
            case kFacingBack:
                q = {{{x + A, y + B, z}, {x, y + B, z}, {x, y, z}, {x + A, y, z}}};
                break;
            case kFacingLeft:
                q = {{{x + 1, y + B, z + 1},
                      {x + 1, y + B, z + 1 - A},
                      {x + 1, y, z + 1 - A},
                      {x + 1, y, z + 1}}};
                break;
            case kFacingRight:
                q = {{{x + 1, y + B, z}, {x + 1, y + B, z + A}, {x + 1, y, z + A}, {x + 1, y, z}}};
                break;
            case kFacingCeiling:
                q = {{{x, ytop, z + B}, {x + A, ytop, z + B}, {x + A, ytop, z}, {x, ytop, z}}};
                break;
            case kFacingFloor:
                q = {{{x, ybot, z}, {x + A, ybot, z}, {x + A, ybot, z + B}, {x, ybot, z + B}}};
                break;
            default:
                // An unknown facing skips the view without drawing anything.
                continue;
        }
        gl->begin(GlPrimitive::kQuads);
        for (const Vertex& p : q)
            gl->vertex(p.x, p.y, p.z);
        gl->end();
    }
}

void tr_scene::draw_grid(const Room& room) {
    gl->polygon_mode_fill(false);
    gl->set_texturing(false);
    gl->load_name(0);
    const double X = room.pos_x, Y = room.pos_y, Z = room.pos_z;
    // An axis marker sits 0.1 outside the front-left corner. It is drawn as three unit lines: red
    // towards the rows, magenta along x and cyan up.
    const Vertex o{X - 0.1, Y, -Z + 0.1};
    gl->begin(GlPrimitive::kLines);
    gl->color(kRed);
    gl->vertex(o.x, o.y, o.z);
    gl->vertex(o.x, o.y, o.z - 1);
    gl->color(kMagenta);
    gl->vertex(o.x, o.y, o.z);
    gl->vertex(o.x + 1, o.y, o.z);
    gl->color(kCyan);
    gl->vertex(o.x, o.y, o.z);
    gl->vertex(o.x, o.y + 1, o.z);
    gl->end();
    gl->color(kBlue);
    const double top = Y + room.height;
    for (int c = 1; c <= grid_columns(room); ++c) {
        for (int r = 1; r <= grid_rows(room); ++r) {
            // Each cell carries its sector's name, so clicking the grid selects a sector even
            // where no surface is drawn.
            gl->load_name(static_cast<uint32_t>(sector_pick_name(c, r, room.rows)));
            const double x = X + c - 1, z = -(Z + r - 1);
            // The bottom square faces up and the top square down, into the room.
            gl->begin(GlPrimitive::kQuads);
            gl->vertex(x, Y, z - 1);
            gl->vertex(x + 1, Y, z - 1);
            gl->vertex(x + 1, Y, z);
            gl->vertex(x, Y, z);
            gl->end();
            gl->begin(GlPrimitive::kQuads);
            gl->vertex(x, top, z);
            gl->vertex(x + 1, top, z);
            gl->vertex(x + 1, top, z - 1);
            gl->vertex(x, top, z - 1);
            gl->end();
        }
    }
}

void tr_scene::draw_lara_marker(const Room& room) {
    const int column = document->lara_column, row = document->lara_row;
    // A position outside the grid draws no marker.
    if (!in_grid(column, row)) return;
    gl->polygon_mode_fill(true);
    gl->set_texturing(false);
    gl->shade_flat();
    const double x = place(room.pos_x, column), z = -place(room.pos_z, row);
    const double y = room.pos_y + highest(FloorCorners(room.sector(column, row)));
    gl->load_name(static_cast<uint32_t>(sector_pick_name(column, row, room.rows)));
    // The marker is a pyramid whose apex sits 0.5 above the sector's centre, with four sides
    // coloured by edge. The sector's pick name is loaded before it, so clicking the marker picks
    // that sector.
    const Vertex apex{x + 0.5, y + 0.5, z - 0.5};
    struct Edge {
        Rgb colour;
        Vertex from, to;
    };
    const Edge edges[4] = {
        {kRed, {x + 1, y, z}, {x, y, z}},              // front
        {kGreen, {x, y, z - 1}, {x + 1, y, z - 1}},    // back
        {kBlue, {x, y, z}, {x, y, z - 1}},             // left
        {kMagenta, {x + 1, y, z - 1}, {x + 1, y, z}},  // right
    };
    gl->begin(GlPrimitive::kTriangles);
    for (const Edge& e : edges) {
        gl->color(e.colour);
        gl->vertex(apex.x, apex.y, apex.z);
        gl->vertex(e.from.x, e.from.y, e.from.z);
        gl->vertex(e.to.x, e.to.y, e.to.z);
    }
    gl->end();
}

}  // namespace rw
