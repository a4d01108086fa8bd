// Writes the seed inputs of the editing fuzzer into a folder: for each group of operations a
// session that goes through its cases (every modifier set and pick name kind, every key, every
// menu command, the room manager's buttons with both answers, linking and Send to on all six
// sides, the geometry and sector property tools, the portal and static mesh managers, the
// texture windows), values beyond the controls' ranges, a full level, and the sample project
// opened as a file, patched and in each game version. The language is in editing_ops.h. Also
// writes a dictionary of operations for -dict.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/project_file.h"
#include "editing_ops.h"
#include "sample_builds.h"
#include "sample_project.h"
#include "seed_files.h"

namespace {

using namespace rw::fuzz::editing;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kTr4Sample = 5;  // the sample project's index in kSampleBuilds

// Packs the project kind into bits 0-1 and the game version into bits 2-4; for example,
// kPatchedSample with version 5 gives 1 | (5 << 2) = 21.
uint8_t choice(ProjectKind kind, uint8_t version = kTr4Sample) {
    return static_cast<uint8_t>(kind | (version << 2));
}

// Pick names clicked by the seeds and the dictionary. Every one of them encodes as a single tag
// byte: 0 to 100 and -1 fall in the small range, and the rest are in kInterestingValues.
constexpr int32_t kNames[] = {0,    1,    2,    10,   33,   100,  1024, 1025,    3000,   3001,
                              4000, 4001, 4040, 4041, 4999, 5000, -1,   kIntMax, kIntMin};

// Every modifier set, with the left and another button.
InputWriter& every_click(InputWriter& w, int32_t name) {
    // The four modifier bits give 16 sets, so each name gets 16 clicks, half of them with another
    // button than the left.
    for (uint8_t m = 0; m < 16; ++m)
        w.op(kClick).value(name).byte(m);
    return w;
}

// Clicks every name under every modifier set (19 × 16 = 304 clicks). Then it stamps each shape
// with a 32 × 32 replication, ending on shape 0. It also clicks with the room above, side and
// neighbour tools and the portal line set to several values.
Bytes sector_clicks() {
    InputWriter w(choice(kSampleProject));
    for (const int32_t name : kNames)
        every_click(w, name);
    w.tool(kReplicateRows, 32).tool(kReplicateColumns, 32);
    for (const int32_t shape : {1, 5, 11, 12, 13, 0})
        w.op(kChooseShape)
            .value(shape)
            .op(kClick)
            .value(1)
            .byte(0)
            .op(kClick)
            .value(2)
            .byte(kShift);
    // Undoes, redoes, then undoes twice, so the second undo steps back past the redone action.
    w.op(kUndo).op(kRedo).op(kUndo).op(kUndo);
    // The room above tool is set before the plain and shifted clicks on name 5, so both clicks use
    // it.
    w.tool(kRoomAbove, 2).op(kClick).value(5).byte(0).op(kClick).value(5).byte(kShift);
    w.tool(kRoomSide, 200).op(kClick).value(5).byte(0);
    // Neighbour 0 and neighbour 2 are tried on the same name, and 2 is clicked twice in a row.
    w.tool(kNeighbourRoom, 0).op(kClick).value(3000).byte(0);
    w.tool(kNeighbourRoom, 2).op(kClick).value(3000).byte(0).op(kClick).value(3000).byte(0);
    w.tool(kPortalLine, 0).op(kClick).value(7).byte(kShift | kCtrl);
    w.tool(kPortalLine, 25).op(kClick).value(7).byte(kShift | kCtrl);
    w.op(kClick).value(8).byte(kShift | kCtrl | kAlt);
    return w.bytes();
}

// Presses every key of the table under the eight Shift/Ctrl/Alt sets in each of edit modes 0 to 2,
// which is 3 × 20 × 8 = 480 key operations.
Bytes keys() {
    InputWriter w(choice(kSampleProject));
    // A Ctrl click on name 12 before any key.
    w.op(kClick).value(12).byte(kCtrl);
    for (int mode = 0; mode < 3; ++mode) {
        w.tool(kEditMode, mode);
        for (uint8_t k = 0; k < kKeyTable.size(); ++k)
            for (uint8_t m = 0; m < 8; ++m)
                w.op(kKey).byte(k).byte(m);
    }
    // A key byte equal to the table's size (20) is not a table index, so the key is read as a
    // value: here tag 29, the small value 13. Edit mode 7 lies outside the loop's modes.
    w.tool(kEditMode, 7).op(kKey).byte(kKeyTable.size()).value(13).byte(0);
    // Forty rounds of table indexes 9 and 8, the last of them with Shift.
    for (int i = 0; i < 40; ++i)
        w.op(kKey).byte(9).byte(0).op(kKey).byte(8).byte(0).op(kKey).byte(8).byte(kShift);
    return w.bytes();
}

// Runs the menu commands. It pastes a copied room into another current room and into a fresh
// project, with undo and redo in between.
Bytes menus() {
    InputWriter w(choice(kSampleProject));
    w.op(kCopyRoom).op(kMakeRoomCurrent).value(3).op(kPasteRoom).op(kUndo).op(kRedo);
    w.op(kResetFloor).op(kResetCeiling).op(kUndo);
    w.op(kReTextureRoom).op(kReTextureFloor).op(kReTextureWalls).op(kReTextureCeilings);
    // The texture tools get kIntMax, -1 and 65536 before the room is re-textured again.
    w.tool(kTopFloor, kIntMax).tool(kWallFloor, -1).tool(kWallCeiling, 65536);
    w.op(kReTextureRoom).op(kClick).value(3).byte(0);
    for (uint8_t t = 0; t < 4; ++t)
        w.op(kPutTextureTriangle).byte(t);
    // Sides 4 and -1 follow the plain sides 0 to 3.
    for (const int32_t side : {0, 1, 2, 3, 4, -1})
        w.op(kToggleApplyTextureAt).value(side);
    for (const int32_t t : {1, 2, 0, 3})
        w.op(kSetPortalTriangle).value(t).op(kChooseSurface).flag(true);
    w.op(kChooseStepSound).value(2).op(kApplyStepSounds).tool(kDeath, 1).op(kApplyDeath);
    // Step sound choice 99 is written straight through kSetTool, not picked through
    // kChooseStepSound.
    w.tool(kStepSoundChoice, 99).op(kApplyStepSounds);
    w.op(kSetSelectMode).flag(true).op(kClick).value(3).byte(0).op(kApplyStepSounds);
    // Copies a room, starts a new project, and pastes into it before and after a room is added.
    w.op(kCopyRoom).op(kNewProject).op(kPasteRoom).op(kUndo).op(kPrepareAddRoom).op(kAddRoom);
    w.op(kPasteRoom).op(kUndo);
    return w.bytes();
}

// Two rooms that Send to places side by side, then linked on that side, for every side.
Bytes linking() {
    // Starts with no rooms. The first room uses the dialog's defaults and the second is 8 columns
    // by 6 rows with height 2, so the two rooms differ in size on every side.
    InputWriter w(choice(kNewDocument));
    w.op(kPrepareAddRoom).op(kAddRoom);
    w.tool(kDialogColumns, 8).tool(kDialogRows, 6).tool(kDialogHeight, 2);
    w.op(kPrepareAddRoom).op(kAddRoom);
    for (int32_t side = 0; side < 6; ++side) {
        // For each side it sends room 1 next to the current room and links them on that side. It
        // then undoes and links on side 5 - side, so every pair such as 0 and 5 is tried both
        // ways.
        w.tool(kNeighbourRoom, 1).op(kSendTo).value(side).op(kLinkRooms).value(side);
        w.op(kUndo).op(kLinkRooms).value(5 - side);
    }
    // Links and sends with neighbours other than room 1, including -1 and 151.
    for (const int32_t neighbour : {0, 2, 3, -1, 151})
        w.tool(kNeighbourRoom, neighbour).op(kLinkRooms).value(0).op(kSendTo).value(1);
    // Sides 6 and -1 lie outside the 0 to 5 of the loop above.
    w.tool(kNeighbourRoom, 1).op(kLinkRooms).value(6).op(kLinkRooms).value(-1);
    // Twenty-two links on side 4, one after another.
    for (int i = 0; i < 22; ++i)
        w.op(kLinkRooms).value(4);
    w.op(kMakeRoomCurrent).value(1).tool(kNeighbourRoom, 2).op(kLinkRooms).value(4);
    return w.bytes();
}

// Starts with no rooms, so delete, clone and edit first run on an empty document.
Bytes room_manager() {
    InputWriter w(choice(kNewDocument));
    w.op(kDeleteRoom).flag(true).op(kCloneRoom).op(kEditRoomProperties).flag(true);
    w.op(kPrepareAddRoom).op(kAddRoom);
    // Each of these values goes into every dialog field at once, and a room is then added with
    // them.
    const int32_t odd[] = {0, -1, 32, 33, 64, 201, kIntMax, kIntMin};
    for (const int32_t v : odd) {
        for (const ToolField f : {kDialogRows, kDialogColumns, kDialogHeight, kDialogX, kDialogY,
                                  kDialogZ, kDialogAmbient})
            w.tool(f, v);
        w.op(kPrepareAddRoom).op(kAddRoom);
    }
    // The name op takes a length byte and then that many bytes: here 60 'x' characters.
    w.op(kSetDialogName).byte(60).append(Bytes(60, 'x')).op(kAddRoom);
    // Room lines include -1 and 150. For each line the room properties are edited with both
    // answers and with the rebuild flag, then the room is cloned and the list clicked.
    for (const int32_t line : {-1, 0, 2, 11, 150}) {
        w.tool(kRoomLine, line).op(kPrepareRoomProperties).tool(kDialogRows, 31);
        w.op(kEditRoomProperties).flag(false).op(kEditRoomProperties).flag(true);
        w.tool(kDialogRebuild, 1).op(kEditRoomProperties).flag(true).op(kCloneRoom);
        w.op(kRoomListClick);
    }
    // Each axis gets all eight positions, 24 operations in all.
    for (uint8_t axis = 0; axis < 3; ++axis)
        for (const int32_t v : {-5, 0, 1, 64, 65, 200, 201, kIntMin})
            w.op(kSetRoomPosition).byte(axis).value(v);
    w.op(kCenterCamera).op(kMakeRoomCurrent).value(kIntMax).op(kMakeRoomCurrent).value(2);
    // The six deletes alternate between a yes and a no answer, with a click after each.
    for (int i = 0; i < 6; ++i)
        w.op(kDeleteRoom).flag(i % 2 == 0).op(kClick).value(1).byte(0);
    return w.bytes();
}

// Adds 151 rooms of 3 × 3, clones the first, deletes 75, clones 76 times, and deletes 151. It then
// clicks and adds once more.
Bytes full_level() {
    InputWriter w(choice(kNewDocument));
    w.tool(kDialogRows, 3).tool(kDialogColumns, 3);
    for (int i = 0; i < 151; ++i)
        w.op(kPrepareAddRoom).op(kAddRoom);
    w.tool(kRoomLine, 0).op(kCloneRoom);
    for (int i = 0; i < 75; ++i)
        w.op(kDeleteRoom).flag(true);
    for (int i = 0; i < 76; ++i)
        w.op(kCloneRoom);
    for (int i = 0; i < 151; ++i)
        w.op(kDeleteRoom).flag(true);
    w.op(kClick).value(1).byte(0).op(kPrepareAddRoom).op(kAddRoom);
    return w.bytes();
}

// Makes a selection with shifted and Ctrl clicks. It then steps every adjuster side and triangle
// (each starting at -1), raises and lowers heights, and randomises floor and ceiling.
Bytes selection() {
    InputWriter w(choice(kSampleProject));
    w.op(kSetSelectMode).flag(true);
    w.op(kClick).value(1).byte(kShift).op(kClick).value(40).byte(kShift);
    w.op(kClick).value(12).byte(0).op(kClick).value(13).byte(kCtrl);
    for (int32_t side = -1; side < 6; ++side) {
        w.op(kChooseAdjustSide).value(side);
        // Key table indexes 10 to 13, pressed for each adjuster side.
        for (uint8_t k : {10, 11, 12, 13})
            w.op(kKey).byte(k).byte(0);
        w.op(kStepAdjustSide);
    }
    for (int32_t t = -1; t < 4; ++t) {
        w.op(kChooseAdjustTriangle).value(t).op(kStepAdjustTriangle);
        w.op(kAdjustFloor).value(20).op(kAdjustCeiling).value(-20);
    }
    // Side 9 and triangle -3 are written straight into the tools before an adjustment.
    w.tool(kSide, 9).tool(kTriangle, -3).op(kAdjustFloor).value(1);
    w.op(kAdjustFloor).value(kIntMax).op(kAdjustFloor).value(kIntMin);
    // The random floor and random ceiling run after the high selection is set to 64 and to
    // kIntMax.
    w.tool(kHighSel, 64)
        .op(kRandomFloor)
        .value(7)
        .tool(kHighSel, kIntMax)
        .op(kRandomCeiling)
        .value(9);
    // Each split kind is followed by switching to the ceiling surface and two key presses.
    for (const int32_t kind : {1, 2, 0, 3}) {
        w.op(kMakeTrianglePairs).value(kind).op(kChooseSurface).flag(true);
        w.op(kKey).byte(11).byte(0).op(kKey).byte(12).byte(0);
    }
    // The block pastes run in select mode, out of it after a click, and again after the current
    // room changes.
    w.op(kPasteFloorBlock).op(kPasteCeilingBlock).op(kSetSelectMode).flag(false);
    w.op(kClick).value(30).byte(0).op(kPasteFloorBlock).op(kPasteCeilingBlock).op(kUndo);
    w.op(kMakeRoomCurrent).value(2).op(kClick).value(1).byte(0).op(kPasteFloorBlock);
    w.op(kResetAllSelection).op(kSetSelectMode).flag(true).op(kResetFloor).op(kResetCeiling);
    w.op(kClick).value(4000).byte(kShift).op(kClick).value(2999).byte(kShift);
    return w.bytes();
}

// Places static meshes by clicking names 1 to 42 with four meshes and mesh 1 selected. It then
// changes the ornament through tools, keys and commands, and deletes ornaments picked at odd
// indexes.
Bytes ornaments() {
    InputWriter w(choice(kSampleProject));
    w.op(kSetStaticMeshMode).flag(true).op(kClick).value(5).byte(0);
    w.tool(kMeshCount, 4).tool(kSelectedMesh, 1);
    for (int i = 1; i <= 42; ++i)
        w.op(kClick).value(i).byte(0);
    w.op(kClick).value(2).byte(0).op(kClick).value(4001).byte(kCtrl);
    // High, alignment, red and rotation tools get values written directly, before the ornament is
    // replaced, rotated and turned.
    w.tool(kHigh, kIntMax).tool(kAlignment, 9).tool(kRed, -7).tool(kOrnamentRotation, 12);
    w.op(kReplaceOrnament).op(kRotateOrnament).op(kTurnOrnament).op(kKey).byte(0).byte(0);
    w.op(kClick).value(9).byte(kShift).op(kDeleteOrnament).op(kKey).byte(9).byte(0);
    for (const int32_t i : {0, 1, 40, 41, -1, 1000})
        w.op(kPickOrnament).value(i).flag(true).op(kDeleteOrnament);
    // The column and row pairs (-5, 99) and (kIntMax, kIntMin).
    w.op(kAddOrnament).value(-5).value(99).op(kMoveOrnament).value(kIntMax).value(kIntMin);
    w.tool(kSelectedMesh, 4)
        .op(kClick)
        .value(3)
        .byte(0)
        .tool(kSelectedMesh, -1)
        .op(kReplaceOrnament);
    // Clicks with a mesh count of 0, then alternates 45 deletes with picks of ornament 1 without
    // loading.
    w.tool(kMeshCount, 0).tool(kSelectedMesh, 0).op(kClick).value(4).byte(0);
    for (int i = 0; i < 45; ++i)
        w.op(kDeleteOrnament).op(kPickOrnament).value(1).flag(false);
    return w.bytes();
}

// Sets the above, below and side rooms to values from 0 to kIntMax and clicks with each. It then
// builds a portal view list of 22 or more entries and empties it again.
Bytes portals_and_properties() {
    InputWriter w(choice(kSampleProject));
    for (const int32_t room : {0, 2, 150, 151, -1, kIntMax}) {
        w.op(kSetRoomAbove).value(room).op(kSetRoomBelow).value(room).op(kSetRoomSide).value(room);
        w.op(kClick).value(6).byte(0).op(kClick).value(6).byte(kShift);
    }
    for (const int32_t sound : {0, 3, 4, -1})
        w.op(kChooseStepSound).value(sound).op(kClick).value(7).byte(0);
    w.tool(kPortalRoom, 2).tool(kPortalWidth, 40).tool(kPortalHeight, -3).tool(kPortalType, 9);
    for (int i = 0; i < 22; ++i)
        w.op(kAddPortalView);
    w.tool(kPortalRoom, 1).op(kAddPortalView).tool(kPortalRoom, 151).op(kAddPortalView);
    for (const int32_t line : {0, 5, 19, 20, -1, kIntMax})
        w.tool(kPortalLine, line).op(kPortalListClick).op(kReplacePortalView);
    w.tool(kPortalLine, 19).op(kClick).value(9).byte(kShift | kCtrl);
    for (int i = 0; i < 22; ++i)
        w.op(kDeleteLastPortalView).op(kPortalListClick);
    return w.bytes();
}

Bytes texture_windows() {
    InputWriter w(choice(kSampleProject));
    // Texture numbers up to 10000 and -1 for each of three buttons, with Shift only on button 1.
    for (const int32_t n : {0, 1, 40, 10000, -1})
        for (uint8_t button = 0; button < 3; ++button)
            w.op(kSendTextureNumber).value(n).byte(button).flag(button == 1);
    // Mouse downs in each of the four panels at positions from 0 to kIntMax, with y at half of x.
    for (uint8_t panel = 0; panel < 4; ++panel)
        for (const int32_t at : {0, 1, 64, 65, 200, 255, 256, 1000, -1, kIntMax})
            w.op(kPanelMouseDown).byte(panel).value(at).value(at / 2).byte(panel % 3).flag(true);
    for (const int32_t line : {0, 1, 99, 100, -1}) {
        w.op(kAnimatedListClick).value(line);
        for (int i = 0; i < 5; ++i)
            w.op(kAnimatedFrameStep);
        w.op(kAnimatedPreviewClick).byte(0).flag(false);
    }
    // Frame kIntMin is written straight into the tool before a frame step.
    w.tool(kAnimatedSelected, 0).tool(kAnimatedFrame, kIntMin).op(kAnimatedFrameStep);
    // 120 ranges of two textures, then a range that runs past the words.
    w.op(kBuildAnimatedList).byte(0xF2).byte(0x00).byte(120).byte(0);
    for (int i = 0; i < 120; ++i)
        w.byte(1).byte(0).byte(static_cast<uint8_t>(i % 40)).byte(0).byte(1).byte(0);
    w.op(kAnimatedListClick)
        .value(99)
        .op(kAnimatedFrameStep)
        .op(kAnimatedPreviewClick)
        .byte(1)
        .flag(true);
    // Three words: 1, then 200 and 0xFFFF.
    w.op(kBuildAnimatedList)
        .byte(3)
        .byte(0)
        .byte(1)
        .byte(0)
        .byte(200)
        .byte(0)
        .byte(0xFF)
        .byte(0xFF);
    w.op(kAnimatedListClick).value(0).op(kAnimatedFrameStep).op(kSelectDefaultTextures);
    return w.bytes();
}

// Pokes bytes into room records. Each length byte is one less than the bytes written: 7 is
// followed by 8 bytes, and 3 by 4 bytes. Offsets such as 151000 are not small or interesting
// values, so they go out as tag 255 and four bytes.
Bytes pokes() {
    InputWriter w(choice(kSampleProject));
    // current_ornament, counts and grid bytes of the first rooms, then edits on them.
    for (const int32_t offset : {0, 2, 4, 100, 1000, 151000, 151700, 153000, 155000})
        w.op(kPokeRoom).value(1).value(offset).byte(7).append(Bytes(8, 0xFF));
    w.op(kPokeRoom).value(2).value(0).byte(3).append({32, 0, 32, 0});
    w.op(kMakeRoomCurrent).value(2).tool(kReplicateRows, 32).tool(kReplicateColumns, 32);
    // After the pokes it clicks, switches to room 1 and enters static mesh mode, so the poked room
    // 1 is then edited.
    w.op(kClick).value(1).byte(0).op(kMakeRoomCurrent).value(1).op(kSetStaticMeshMode).flag(true);
    w.op(kRotateOrnament)
        .op(kDeleteOrnament)
        .op(kKey)
        .byte(9)
        .byte(0)
        .op(kSetSelectMode)
        .flag(true);
    w.op(kKey).byte(10).byte(0).op(kKey).byte(6).byte(kShift).op(kResetFloor);
    return w.bytes();
}

// Where a room's record starts in the plain content, and where its lists do.
struct RoomPlaces {
    // Byte offsets from the start of the plain content: the record itself, its portal views, its
    // ornaments, and its 4-byte current ornament field.
    size_t start, views, ornaments, current_ornament;
};

// Walks the records from room 1. Each record is the fixed fields, the sector grid and 4 bytes,
// then 20 bytes per portal view, then 4 + 36 per reserved entry + 4, then 88 per ornament, and
// finally the 4-byte current ornament. The next room starts after that field. The loop returns
// only when k reaches n, so n must be 1 or more.
RoomPlaces room_places(const rw::LevelDocument& doc, int n) {
    size_t at = rw::kProjectHeaderSize;
    for (int k = 1;; ++k) {
        const rw::Room& room = doc.room(k);
        RoomPlaces p{};
        p.start = at;
        p.views = at + rw::kRoomFieldsSize + rw::kSectorGridBytes + 4;
        const size_t reserved = p.views + 20 * static_cast<size_t>(room.portal_view_count);
        p.ornaments = reserved + 4 + 36 * static_cast<size_t>(room.reserved_count) + 4;
        p.current_ornament = p.ornaments + 88 * static_cast<size_t>(room.ornament_count);
        if (k == n) return p;
        at = p.current_ornament + 4;
    }
}

Bytes patched_sample(const rw::LevelDocument& doc) {
    InputWriter w(choice(kPatchedSample));
    const RoomPlaces one = room_places(doc, 1), two = room_places(doc, 2);
    // Sectors take 148 bytes and rows are 32 + 1 apart here, so index 33 lies 33 × 148 = 4884
    // bytes into room 1's grid.
    const size_t sector = one.start + rw::kRoomFieldsSize + 148 * (32 + 1);  // column 2, row 2
    struct Patch {
        size_t at;
        Bytes bytes;
    };
    // Each patch overwrites bytes at an absolute offset in the plain content: counts, a sector's
    // heights, room links and split, and one view's and one ornament's fields.
    const Patch patches[] = {
        {one.current_ornament, {0xFF, 0xFF, 0xFF, 0x7F}},
        {one.start + 12, {32, 0, 32, 0}},  // rows and columns
        {two.start + 12, {0, 0}},
        {sector, {0, 0, 0, 0x80}},     // floor base
        {sector + 48, {200, 151, 0}},  // room above, side, below
        {sector + 76, {1, 0, 7, 0}},   // selected, floor split
        {one.views + 12, {0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80}},  // row, column
        {one.ornaments, {0xFF, 0xFF, 0xFF, 0x7F, 0xFB, 0xFF, 0xFF, 0xFF}},   // mesh, row
    };
    // Eight patches, within kMaxPatches.
    w.byte(static_cast<uint8_t>(std::size(patches)));
    // Each patch is written as a 32-bit offset, then its size minus one, then its bytes. For
    // example, the 4-byte floor base patch carries 3.
    for (const Patch& p : patches)
        w.u32(static_cast<uint32_t>(p.at))
            .byte(static_cast<uint8_t>(p.bytes.size() - 1))
            .append(p.bytes);
    // After patching, the session edits the patched sector, ornament, room 2 and portal view, so
    // the changed values are read.
    w.op(kSetSelectMode).flag(true).op(kKey).byte(10).byte(0).op(kRandomFloor).value(3);
    w.op(kSetStaticMeshMode).flag(true).op(kRotateOrnament).op(kClick).value(4001).byte(kCtrl);
    w.op(kMakeRoomCurrent).value(2).op(kClick).value(1).byte(0).op(kSetSelectMode).flag(false);
    w.tool(kPortalLine, 0).op(kPortalListClick).op(kReplacePortalView).op(kLinkRooms).value(0);
    return w.bytes();
}

// The whole project file goes in as a 32-bit length and its bytes, followed by a few edits.
Bytes opened_file(const Bytes& file) {
    InputWriter w(choice(kFuzzedProject));
    w.u32(static_cast<uint32_t>(file.size())).append(file);
    w.op(kClick)
        .value(3)
        .byte(0)
        .op(kUndo)
        .op(kPrepareAddRoom)
        .op(kAddRoom)
        .op(kDeleteRoom)
        .flag(true);
    return w.bytes();
}

// A short session in the sample project of one game version, for its build.
Bytes version_session(uint8_t version) {
    // Uses the given version in bits 2-4 in place of kTr4Sample.
    InputWriter w(choice(kSampleProject, version));
    w.tool(kReplicateRows, 3).op(kClick).value(5).byte(0).op(kSetStaticMeshMode).flag(true);
    w.tool(kMeshCount, 4).tool(kSelectedMesh, 3).op(kClick).value(6).byte(0);
    w.tool(kNeighbourRoom, 3).op(kSendTo).value(0).op(kLinkRooms).value(0);
    return w.bytes();
}

// Dictionary entries: the operations that open the groups (a mode, a room, a neighbour, a mesh
// to place, a replicated stamp) and clicks on the names the view gives.
std::vector<Bytes> dictionary_entries() {
    std::vector<Bytes> entries;
    // Drops the first byte, the project choice, so every entry is a bare run of operations that
    // can be spliced anywhere after byte 0.
    auto entry = [&](const InputWriter& w) {
        entries.emplace_back(w.bytes().begin() + 1, w.bytes().end());  // without the choice
    };
    // The 0 only fills the choice byte that entry then drops.
    auto writer = [] { return InputWriter(0); };
    entry(writer().op(kPrepareAddRoom).op(kAddRoom));
    entry(writer().op(kDeleteRoom).flag(true));
    entry(writer().op(kEditRoomProperties).flag(true));
    entry(writer().op(kSetSelectMode).flag(true));
    entry(writer().op(kSetStaticMeshMode).flag(true));
    entry(writer().tool(kMeshCount, 4).tool(kSelectedMesh, 1));
    entry(writer().tool(kReplicateRows, 32).tool(kReplicateColumns, 32));
    for (const ToolField f : {kNeighbourRoom, kRoomLine, kPortalLine, kPortalRoom, kRoomAbove,
                              kRoomSide, kRoomBelow, kEditMode})
        for (const int32_t v : {0, 1, 2})
            entry(writer().tool(f, v));
    for (const int32_t name : kNames)
        for (const uint8_t m : {0, 1, 2, 4})
            entry(writer().op(kClick).value(name).byte(m));
    for (const int32_t side : {0, 5})
        entry(writer().tool(kNeighbourRoom, 1).op(kSendTo).value(side).op(kLinkRooms).value(side));
    // value() writes kIntMax and kIntMin as interesting tags, so these two entries give their raw
    // tag 255 spelling, which no seed contains.
    entry(writer().byte(kRawValueTag).u32(0x7FFFFFFF));
    entry(writer().byte(kRawValueTag).u32(0x80000000));
    return entries;
}

// Writes a dictionary: a comment line, then one quoted string per entry with every byte as a \x
// escape.
void store_dictionary(const std::filesystem::path& path, const std::vector<Bytes>& entries) {
    std::ofstream out(path, std::ios::trunc);
    out << "# Made by make_editing_seeds: operations of the editing fuzzer's input language.\n";
    for (const Bytes& e : entries) {
        out << '"';
        for (const uint8_t b : e) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out << hex;
        }
        out << "\"\n";
    }
    // Checks the stream once after all entries, so any failed write while writing them throws
    // here.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Reads the whole file as bytes.
Bytes file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

using rw::fuzz::store;

// Takes the seed folder and the dictionary path. It returns 2 on wrong usage, 1 when an exception
// escapes, and 0 after every seed and the dictionary are written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_editing_seeds FOLDER DICTIONARY\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        auto doc = std::make_unique<rw::LevelDocument>();
        // The sample project is filled once. It gives both the plain content offsets for the
        // patched seed and the file bytes for the opened one.
        rw::samples::FillSampleProject(*doc, rw::samples::sample_project_paths(folder));
        // The project is written to a temporary file inside the folder only to read its bytes
        // back. It is removed before any seed is stored.
        const std::filesystem::path project = folder / "sample.rmw.tmp";
        rw::WriteProjectFile(*doc, project.string());
        const Bytes file = file_bytes(project);
        std::filesystem::remove(project);

        store(folder / "sector_clicks", sector_clicks());
        store(folder / "keys", keys());
        store(folder / "menus", menus());
        store(folder / "linking", linking());
        store(folder / "room_manager", room_manager());
        store(folder / "full_level", full_level());
        store(folder / "selection", selection());
        store(folder / "ornaments", ornaments());
        store(folder / "portals_and_properties", portals_and_properties());
        store(folder / "texture_windows", texture_windows());
        store(folder / "pokes", pokes());
        store(folder / "patched_sample", patched_sample(*doc));
        store(folder / "opened_file", opened_file(file));
        // One version session for each entry of kSampleBuilds, named by its index.
        for (uint8_t v = 0; v < rw::samples::kSampleBuilds.size(); ++v)
            store(folder / ("version_" + std::to_string(v)), version_session(v));
        store_dictionary(argv[2], dictionary_entries());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_editing_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
