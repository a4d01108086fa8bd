#pragma once
// A document with its editing state, tool values and a recording message sink, for the tests of
// the editing operations.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "document/edit_context.h"
#include "recording_sinks.h"

namespace rw::test {

struct EditFixture : testing::Test {
    EditFixture() { ResetDocument(doc, state, scene, true); }

    // Appends a room of the given size and place with border walls and makes it current.
    Room& add_room(int columns, int rows, int height = 3, int x = 0, int y = 10, int z = 0) {
        const int n = ++doc.room_count;
        Room& room = doc.room(n);
        room.rows = static_cast<uint16_t>(rows);
        room.columns = static_cast<uint16_t>(columns);
        room.height = static_cast<uint16_t>(height);
        room.pos_x = x, room.pos_y = y, room.pos_z = z;
        room.name.assign("Room #" + std::to_string(n));
        room.default_floor_texture = 1;
        room.default_floor_wall_texture = 2;
        room.default_ceiling_texture = 3;
        room.default_ceiling_wall_texture = 4;
        InitRoomSectors(doc, n);
        doc.current_room = static_cast<uint8_t>(n);
        scene.scene_room = n;
        return room;
    }

    Room& room(int n) { return doc.room(n); }
    Sector& sector(int c, int r) { return doc.room(doc.current_room).sector(c, r); }

    // The two rooms hold the same bytes.
    static bool same_bytes(const Room& a, const Room& b) {
        return std::memcmp(&a, &b, sizeof(Room)) == 0;
    }

    std::unique_ptr<LevelDocument> doc_storage = std::make_unique<LevelDocument>();
    LevelDocument& doc = *doc_storage;
    std::unique_ptr<EditorState> state_storage = std::make_unique<EditorState>();
    EditorState& state = *state_storage;
    SceneState scene;
    ToolValues tools;
    RecordingMessages messages;
    EditContext ctx{doc, state, scene, tools, messages};
};

}  // namespace rw::test
