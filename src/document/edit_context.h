#pragma once
// What every editing operation works on, and what it asks of the windows afterwards.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "document/editor_state.h"
#include "document/level_document.h"
#include "document/tool_values.h"
#include "levelfile/sinks.h"

namespace rw {

struct EditContext {
    LevelDocument& doc;
    EditorState& state;
    SceneState& scene;
    ToolValues& tools;
    MessageSink& messages;  // message boxes and Yes/No questions
};

// The modifier keys held during a click or a key press.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// What the windows must do after an operation. Results of several steps combine with |=.
struct EditResult {
    bool redraw = false;         // rebuild the view's picture
    bool center_camera = false;  // fit the view to the current room (and redraw)
    std::array<std::optional<std::string>, 2> status;  // new texts of the two status panels
    bool refill_room_list = false;                     // room names or count changed
    bool refill_portal_list = false;                   // the current room's portal views changed
    bool refresh_tools = false;      // tool controls show the ToolValues and positions again
    bool focus_main = false;         // give the keyboard focus back to the main window
    bool changed = false;            // the document changed
    std::array<double, 3> rotate{};  // turn the view by these angles (degrees)
    double zoom = 0;                 // zoom the view by this on all three axes

    EditResult& operator|=(const EditResult& other);
};

// Rooms 1..room_count are live; editing acts only on a live current room.
inline bool has_current_room(const EditContext& ctx) {
    return ctx.doc.room_count >= 1 && ctx.doc.current_room >= 1 &&
           ctx.doc.current_room <= ctx.doc.room_count;
}
inline Room& current_room(EditContext& ctx) {
    return ctx.doc.room(ctx.doc.current_room);
}
inline bool is_live_room(const LevelDocument& doc, int n) {
    return n >= 1 && n <= doc.room_count;
}

// Records a change of the document: bumps the modification count and marks the result.
inline void mark_changed(EditContext& ctx, EditResult& result) {
    ++ctx.state.modification_count;
    result.changed = true;
}

// The undo snapshot taken before an edit changes the current room.
inline void take_snapshot(EditContext& ctx) {
    ctx.state.undo_room = current_room(ctx);
}

// The portal views a room really holds, whatever its count says.
inline int held_portal_views(const Room& room) {
    return std::clamp(room.portal_view_count, 0, kMaxPortalViews);
}

// The portal manager's list is filled again from the current room's views; a selected line that
// no longer names a view selects nothing.
inline void refill_portal_list(EditContext& ctx, EditResult& result) {
    result.refill_portal_list = true;
    const int lines = has_current_room(ctx) ? held_portal_views(current_room(ctx)) : 0;
    if (ctx.tools.portal_line < 0 || ctx.tools.portal_line >= lines) ctx.tools.portal_line = -1;
}

}  // namespace rw
