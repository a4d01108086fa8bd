#pragma once
// The values of the tool windows that editing reads. The windows write a control's value here
// when the user changes it and show these values again when an operation changes them, so every
// editing rule is a function of the document, the editor state, the scene and this struct.
// Starting values are those the windows show when the editor starts.
//
// Kept elsewhere, so that there is one copy of each: the "Neighbor" and "Hide Neighbor" of the
// render options and the secondary geometry window's marks are the SceneState's
// `neighbour_room`, `hide_neighbour`, `marked_side` and `marked_triangle`; the primary shape and
// the step sound choice are the EditorState's `current_shape` and `step_sound_choice`.

#include <array>
#include <cstdint>
#include <string>

namespace rw {

// Which edge of a flat surface the adjusters move; the values are the scene's `marked_side`.
enum class AdjustSide : int32_t { kAll = 0, kFront = 1, kBack = 2, kLeft = 3, kRight = 4 };
// Which triangle of a split surface the adjusters move; the values are `marked_triangle`.
enum class AdjustTriangle : int32_t { kBoth = 0, kTriangle1 = 1, kTriangle2 = 2 };

enum WallSide : int { kWallFront = 0, kWallBack = 1, kWallLeft = 2, kWallRight = 3 };

// The add-room and room-properties dialog.
struct RoomDialogValues {
    int32_t rows = 10;     // "Long", 1..31
    int32_t columns = 10;  // "Width", 1..31
    int32_t height = 3;    // "Heigth ", 1..63
    std::string name;      // "Room's Name", at most 40 characters
    int32_t pos_x = 50;    // 0..200
    int32_t pos_y = 32;    // 1..63 when adding, up to 64 in the properties
    int32_t pos_z = 50;    // 0..200
    bool tiled_boxes = true;
    bool water = false;
    bool sky = false;
    bool outdoor = false;
    bool quicksand = false;
    int32_t ambient = 16;  // 0..31
    int32_t default_floor_texture = 1;
    int32_t default_floor_wall_texture = 1;
    int32_t default_ceiling_texture = 1;
    int32_t default_ceiling_wall_texture = 1;
    bool rebuild = false;  // "ReBuild", properties only
};

struct ToolValues {
    // Render options.
    int32_t high_sel = 0;           // "High Sel.", base height of new shapes, 0..64
    int32_t replicate_rows = 1;     // "Replicate" Row, 1..32
    int32_t replicate_columns = 1;  // "Replicate" Col, 1..32

    // Primary geometry: the slope direction of shapes 5 to 10.
    bool left_right = false;  // false "Back-Front", true "Left-Right"

    // Sector properties.
    int32_t room_above = 0;  // 0..150
    int32_t room_side = 0;
    int32_t room_below = 0;
    bool climb_front = false;
    bool climb_back = false;
    bool climb_left = false;
    bool climb_right = false;
    bool climb_ceiling = false;
    bool death = false;
    // "When Click just put".
    bool put_shapes = true;
    bool put_portals = true;
    bool put_textures = true;
    bool put_climb_walls = true;
    bool put_step_sounds = true;
    bool put_death = true;

    // Selected textures: "Top Floor", "Wall Floor", "Top Ceiling", "Wall Ceiling".
    int32_t top_floor = 1;
    int32_t wall_floor = 1;
    int32_t top_ceiling = 1;
    int32_t wall_ceiling = 1;

    // Main menu check items.
    std::array<bool, 4> apply_texture_at{true, true, true, true};  // indexed by WallSide
    bool triangle1_is_portal = true;  // "Triangle#1 is the Portal", else "Triangle#2 ..."

    // Secondary geometry.
    AdjustSide side = AdjustSide::kAll;
    bool ceiling_surface = false;  // false "Floor", true "Ceiling"
    AdjustTriangle triangle = AdjustTriangle::kBoth;

    // Static mesh manager.
    int32_t mesh_count = 0;         // lines in the mesh list
    int32_t selected_mesh = -1;     // selected line, -1 none
    int32_t high = 0;               // "High", clicks above the floor
    int32_t alignment = 0;          // "Aligment": 0 Centered, 1 Left, 2 Front, 3 Right, 4 Back
    int32_t red = 16;               // -1..31, -1 takes the room's ambient light
    int32_t green = 16;             // 0..31
    int32_t blue = 16;              // 0..31
    int32_t ornament_rotation = 0;  // the window's current ornament rotation, 0..7

    // Portals view manager.
    int32_t portal_room = 1;    // "Room #", 1..150
    int32_t portal_width = 1;   // "Width"
    int32_t portal_height = 1;  // "Height"
    int32_t portal_type = 0;    // "Type": the facing, 0 Front .. 5 Floor
    int32_t portal_line = -1;   // selected line of the view list, -1 none

    // Room manager: selected line of the room list (line i is room i + 1), -1 none.
    int32_t room_line = -1;

    // The add-room dialog keeps its values between uses.
    RoomDialogValues room_dialog;
};

}  // namespace rw
