// Any sequence of editing operations, with any pick names, keys, modifiers, dialog answers and
// tool values (also outside the controls' ranges), on the sample project or any project the
// reader accepts, keeps the document within its capacities: at most 150 rooms, a current room
// among them (room 1 when there are none), every room within its 32 x 32 grid and its 20 portal
// views, 20 reserved records and 40 ornaments, its current ornament one it holds. The checked
// build (asserts and checked containers, see cmake/Sanitizers.cmake) stops at any index past a
// grid or a list, AddressSanitizer at any other access out of bounds. Afterwards the document
// is written, read back and written again to the same bytes, and built into its sample base
// level.
//
// The input's language is described in editing_ops.h; make_editing_seeds writes its seeds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/animated_textures.h"
#include "document/edit_menu.h"
#include "document/geometry_tools.h"
#include "document/portal_manager.h"
#include "document/project_file.h"
#include "document/room_linking.h"
#include "document/room_manager.h"
#include "document/room_selection.h"
#include "document/rooms_menu.h"
#include "document/sector_click.h"
#include "document/sector_properties.h"
#include "document/selected_textures.h"
#include "document/static_mesh_manager.h"
#include "document/texture_panel_window.h"
#include "document/textures_menu.h"
#include "document/undo.h"
#include "document/view_clicks.h"
#include "document/view_keys.h"
#include "editing_ops.h"
#include "fuzzed_project.h"
#include "levelfile/texture_panel.h"
#include "levelfile/texture_table.h"
#include "sample_bases.h"
#include "sample_builds.h"
#include "sample_project.h"

namespace {

using namespace rw;
using namespace rw::fuzz::editing;

// The input, read from the front; past its end every read gives zeros.
class InputReader {
  public:
    InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool done() const { return at_ >= size_; }
    // Every read moves past what it took. Past the end, nothing moves and zero comes back, so at_
    // never goes beyond size_ and any input, even an empty one, can be read without bound.
    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    // Little-endian. The low byte is read into its own variable first because the order of two
    // byte() calls inside one expression is unspecified. For example, bytes 0x34 then 0x12 give
    // 0x1234; an input ending after 0x34 gives 0x0034.
    uint16_t u16() {
        const uint16_t low = byte();
        return static_cast<uint16_t>(low | (byte() << 8));
    }
    // Four bytes, lowest first, each shifted by 8 more bits. Bytes past the end count as zero, so
    // a truncated value keeps only its leading bytes.
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(byte()) << (8 * i);
        return v;
    }
    // One tag byte picks one of three forms. Tags below kInterestingTag give a small number offset
    // by kSmallValueBias. The next kInterestingValues.size() tags index that table, so tag
    // kInterestingTag gives its first entry. Every higher tag takes the following four bytes as a
    // raw 32-bit value, which can be anything, including negatives.
    int32_t value() {
        const uint8_t tag = byte();
        if (tag < kInterestingTag) return tag - kSmallValueBias;
        if (tag < kInterestingTag + kInterestingValues.size())
            return kInterestingValues[tag - kInterestingTag];
        return static_cast<int32_t>(u32());
    }
    // One byte carries the kShift, kCtrl and kAlt bits. When asked, the button counts as the left
    // one unless the kOtherButton bit is set. The byte is consumed either way, so input alignment
    // does not depend on the caller.
    Modifiers modifiers(bool* left_button = nullptr) {
        const uint8_t m = byte();
        if (left_button != nullptr) *left_button = (m & kOtherButton) == 0;
        return {(m & kShift) != 0, (m & kCtrl) != 0, (m & kAlt) != 0};
    }
    // Up to n bytes, fewer at the end of the input.
    std::vector<uint8_t> bytes(size_t n) {
        const size_t take = std::min(n, size_ - std::min(at_, size_));
        std::vector<uint8_t> out(data_ + at_, data_ + at_ + take);
        at_ += take;
        return out;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    // Read position. Every read keeps it between 0 and size_.
    size_t at_ = 0;
};

// Message boxes go nowhere; questions get the answer the input chose.
class AnsweringMessages : public MessageSink {
  public:
    void show_message(const std::string&) override {}
    // answer is set by apply_op just before Edit Room Properties and Delete Room. Any other
    // question gets whatever answer was last set, false at first.
    bool confirm(const std::string&) override { return answer; }
    bool answer = false;
};

// What the texture panel and animated textures windows show of the sample TR4 level.
struct TextureWindows {
    // The level every window is built from, owned here. build_animated_list rewrites its animated
    // texture words, and that change stays for later operations and inputs.
    std::unique_ptr<Ttrlevel> level;
    Bitmap atlas;
    // One panel for each entry of kPanelLayouts, in the same order, so an index modulo
    // kPanelLayouts.size() picks both a layout and its panel.
    std::array<tpanel_texture, kPanelLayouts.size()> panels;
    AnimatedTextureList animated;  // as listed from the level's own words
};

// Built on the first call and kept for the whole process, never destroyed. The atlas is built
// before the panels and the animated list because both read it.
TextureWindows& texture_windows() {
    static TextureWindows* windows = [] {
        auto* w = new TextureWindows;
        w->level = fuzz::load_sample_base(fuzz::sample_bases()[5]);
        w->atlas = build_tile_atlas(*w->level);
        for (size_t i = 0; i < kPanelLayouts.size(); ++i) {
            const PanelLayout& p = kPanelLayouts[i];
            build_texture_panel_from_atlas(p.cell_width, p.cell_height, p.columns, w->panels[i],
                                           *w->level, w->atlas);
        }
        BuildAnimatedTextureList(*w->level, w->atlas, w->animated);
        return w;
    }();
    return *windows;
}

// The plain content of the sample project of each game version.
const std::vector<std::vector<uint8_t>>& sample_contents() {
    // Built once: one entry for each sample build, in kSampleBuilds order, so open_project's
    // version index picks the same build. A single document is refilled and written for each
    // build, in the same writer stream form as project_bytes.
    static const auto* contents = [] {
        auto* out = new std::vector<std::vector<uint8_t>>;
        auto doc = std::make_unique<LevelDocument>();
        for (const auto& build : samples::kSampleBuilds) {
            samples::FillSampleProject(
                *doc, samples::sample_project_paths("fuzz", build.base_stem, build.extension));
            TZfile f;
            zf_rewrite(f, 1);
            WriteProjectStream(*doc, f);
            out->emplace_back(f.buffer, f.buffer + f.size);
        }
        return out;
    }();
    return *contents;
}

// True only when the reader accepted the bytes into doc.
bool read_project(LevelDocument& doc, const std::vector<uint8_t>& bytes) {
    return fuzz::read_fuzzed_project(doc, bytes.data(), bytes.size());
}

// Writes doc with the same stream setup as sample_contents, so the round-trip check compares like
// with like.
std::vector<uint8_t> project_bytes(const LevelDocument& doc) {
    TZfile f;
    zf_rewrite(f, 1);
    WriteProjectStream(doc, f);
    return {f.buffer, f.buffer + f.size};
}

// One input's editing session: the editor's state as it starts, around one document.
struct Session {
    // doc and state are references to objects owned by LLVMFuzzerTestOneInput, which resets them
    // before each session.
    explicit Session(LevelDocument& document, EditorState& editor_state)
        : doc(document), state(editor_state) {}

    LevelDocument& doc;
    EditorState& state;
    SceneState scene;
    ToolValues tools;
    AnsweringMessages messages;
    // Declared after every member it refers to, so those members are constructed before ctx takes
    // them.
    EditContext ctx{doc, state, scene, tools, messages};
    // A copy taken at construction, so each session starts from the list as first built, not from
    // any list an earlier build_animated_list made.
    AnimatedTextureList animated = texture_windows().animated;
};

// Opens the input's project as the editor opens one; false when the reader refused it.
bool open_project(Session& s, InputReader& in) {
    // The low two bits pick the project kind; bits 2 to 4 pick the game version, taken modulo the
    // number of builds. For example, choice 0x1D (binary 11101) gives kind bits 01 and version 7 %
    // kSampleBuilds.size().
    const uint8_t choice = in.byte();
    const auto version = static_cast<size_t>((choice >> 2) & 7) % samples::kSampleBuilds.size();
    switch (static_cast<ProjectKind>(choice & 3)) {
        case kSampleProject:
            // Sample content is the writer's own output. A refusal here means the reader rejects
            // what the writer wrote, so the run stops instead of skipping the input.
            if (!read_project(s.doc, sample_contents()[version])) std::abort();
            break;
        case kPatchedSample: {
            std::vector<uint8_t> content = sample_contents()[version];
            // Between 0 and kMaxPatches patches. Each one overwrites 1 to 8 bytes at an
            // input-chosen offset, and bytes that would land past the end are dropped.
            const int patches = in.byte() % (kMaxPatches + 1);
            for (int i = 0; i < patches; ++i) {
                const size_t at = in.u32() % content.size();
                const std::vector<uint8_t> bytes = in.bytes(1 + in.byte() % 8);
                for (size_t k = 0; k < bytes.size() && at + k < content.size(); ++k)
                    content[at + k] = bytes[k];
            }
            // A refused project ends the input without any checks; the caller returns 0.
            if (!read_project(s.doc, content)) return false;
            break;
        }
        case kFuzzedProject:
            // The length comes from a raw u32; bytes() trims it to what the input still has.
            if (!read_project(s.doc, in.bytes(in.u32()))) return false;
            break;
        case kNewDocument:
            ResetDocument(s.doc, s.state, s.scene, true);
            break;
    }
    // With no rooms there is no room to make current, so that step is skipped. Default textures
    // are selected in every case.
    if (s.doc.room_count > 0) MakeRoomCurrent(s.ctx, s.doc.current_room);
    SelectDefaultTextures(s.ctx);
    return true;
}

// Stores v unchecked, as a control might hold it, including values outside the controls' ranges.
// Flag fields take any nonzero v as true. The casts to AdjustSide and AdjustTriangle can produce
// values outside those enumerations. kToolFieldCount is never reached, because callers take the
// field modulo that count.
void set_tool(Session& s, ToolField field, int32_t v) {
    ToolValues& t = s.tools;
    RoomDialogValues& d = t.room_dialog;
    const bool b = v != 0;
    switch (field) {
        // clang-format off
        case kHighSel: t.high_sel = v; break;
        case kReplicateRows: t.replicate_rows = v; break;
        case kReplicateColumns: t.replicate_columns = v; break;
        case kLeftRight: t.left_right = b; break;
        case kRoomAbove: t.room_above = v; break;
        case kRoomSide: t.room_side = v; break;
        case kRoomBelow: t.room_below = v; break;
        case kClimbFront: t.climb_front = b; break;
        case kClimbBack: t.climb_back = b; break;
        case kClimbLeft: t.climb_left = b; break;
        case kClimbRight: t.climb_right = b; break;
        case kClimbCeiling: t.climb_ceiling = b; break;
        case kDeath: t.death = b; break;
        case kPutShapes: t.put_shapes = b; break;
        case kPutPortals: t.put_portals = b; break;
        case kPutTextures: t.put_textures = b; break;
        case kPutClimbWalls: t.put_climb_walls = b; break;
        case kPutStepSounds: t.put_step_sounds = b; break;
        case kPutDeath: t.put_death = b; break;
        case kTopFloor: t.top_floor = v; break;
        case kWallFloor: t.wall_floor = v; break;
        case kTopCeiling: t.top_ceiling = v; break;
        case kWallCeiling: t.wall_ceiling = v; break;
        case kApplyAtFront: t.apply_texture_at[kWallFront] = b; break;
        case kApplyAtBack: t.apply_texture_at[kWallBack] = b; break;
        case kApplyAtLeft: t.apply_texture_at[kWallLeft] = b; break;
        case kApplyAtRight: t.apply_texture_at[kWallRight] = b; break;
        case kTriangle1IsPortal: t.triangle1_is_portal = b; break;
        case kSide: t.side = static_cast<AdjustSide>(v); break;
        case kCeilingSurface: t.ceiling_surface = b; break;
        case kTriangle: t.triangle = static_cast<AdjustTriangle>(v); break;
        case kMeshCount: t.mesh_count = v; break;
        case kSelectedMesh: t.selected_mesh = v; break;
        case kHigh: t.high = v; break;
        case kAlignment: t.alignment = v; break;
        case kRed: t.red = v; break;
        case kGreen: t.green = v; break;
        case kBlue: t.blue = v; break;
        case kOrnamentRotation: t.ornament_rotation = v; break;
        case kPortalRoom: t.portal_room = v; break;
        case kPortalWidth: t.portal_width = v; break;
        case kPortalHeight: t.portal_height = v; break;
        case kPortalType: t.portal_type = v; break;
        case kPortalLine: t.portal_line = v; break;
        case kRoomLine: t.room_line = v; break;
        case kDialogRows: d.rows = v; break;
        case kDialogColumns: d.columns = v; break;
        case kDialogHeight: d.height = v; break;
        case kDialogX: d.pos_x = v; break;
        case kDialogY: d.pos_y = v; break;
        case kDialogZ: d.pos_z = v; break;
        case kDialogTiledBoxes: d.tiled_boxes = b; break;
        case kDialogWater: d.water = b; break;
        case kDialogSky: d.sky = b; break;
        case kDialogOutdoor: d.outdoor = b; break;
        case kDialogQuicksand: d.quicksand = b; break;
        case kDialogAmbient: d.ambient = v; break;
        case kDialogFloorTexture: d.default_floor_texture = v; break;
        case kDialogFloorWallTexture: d.default_floor_wall_texture = v; break;
        case kDialogCeilingTexture: d.default_ceiling_texture = v; break;
        case kDialogCeilingWallTexture: d.default_ceiling_wall_texture = v; break;
        case kDialogRebuild: d.rebuild = b; break;
        case kNeighbourRoom: s.scene.neighbour_room = v; break;
        case kEditMode: s.scene.edit_mode = v; break;
        case kHideNeighbour: s.scene.hide_neighbour = b; break;
        case kMarkedSide: s.scene.marked_side = v; break;
        case kMarkedTriangle: s.scene.marked_triangle = v; break;
        case kCurrentShape: s.state.current_shape = v; break;
        case kStepSoundChoice: s.state.step_sound_choice = v; break;
        case kAnimatedSelected: s.animated.selected = v; break;
        case kAnimatedFrame: s.animated.frame = v; break;
        case kToolFieldCount: break;
            // clang-format on
    }
}

// Changes bytes of a room's record as a project file could hold them: the grid and the lists
// take anything, the sizes and counts are then held to what the reader accepts.
void poke_room(Session& s, InputReader& in) {
    // All of the operation's input is read before the room is checked. A dead room therefore
    // consumes the same bytes as a live one, and the operations that follow stay aligned.
    const int n = in.value();
    const auto offset = static_cast<uint32_t>(in.value()) % sizeof(Room);
    const std::vector<uint8_t> bytes = in.bytes(1 + in.byte() % 8);
    if (!is_live_room(s.doc, n)) return;
    Room& room = s.doc.room(n);
    auto* raw = reinterpret_cast<uint8_t*>(&room);
    // Raw bytes go over the room record, as a damaged file could set them. Writes stop at the end
    // of the record.
    for (size_t k = 0; k < bytes.size() && offset + k < sizeof(Room); ++k)
        raw[offset + k] = bytes[k];
    // The limits are reapplied after the poke so that only grid and list contents stay arbitrary.
    // ornament_count is clamped before current_ornament because it bounds current_ornament, which
    // may equal the count, as room_within_capacity allows.
    room.rows = std::min<uint16_t>(room.rows, kGridSize);
    room.columns = std::min<uint16_t>(room.columns, kGridSize);
    room.portal_view_count = std::clamp(room.portal_view_count, 0, kMaxPortalViews);
    room.reserved_count = std::clamp(room.reserved_count, 0, kMaxReservedRecords);
    room.ornament_count = std::clamp(room.ornament_count, 0, kMaxOrnaments);
    room.current_ornament = std::clamp(room.current_ornament, 0, room.ornament_count);
}

TextureClickButton button_of(uint8_t b) {
    // Any byte maps to one of three buttons; for example, 5 gives button 2.
    return static_cast<TextureClickButton>(b % 3);
}

void build_animated_list(Session& s, InputReader& in) {
    TextureWindows& w = texture_windows();
    // Between 0 and 2048 words; for example, a u16 of 4100 gives 4100 % 2049 = 2. Each word is
    // another u16 from the input, zero past its end.
    const int count = in.u16() % 2049;
    std::vector<uint16_t> words(static_cast<size_t>(count));
    for (uint16_t& word : words)
        word = in.u16();
    // The count and the words go onto the shared level together, then the session's list is
    // rebuilt from that level.
    w.level->set_num_animated_textures(count);
    w.level->animated_textures = words;
    BuildAnimatedTextureList(*w.level, w.atlas, s.animated);
}

// Each case reads its arguments in a fixed order. When a call needs more than one read, all but
// the last are taken into locals first, because the order in which function arguments are
// evaluated is unspecified. That keeps one input meaning one sequence on every build.
void apply_op(Session& s, InputReader& in, Op op) {
    EditContext& ctx = s.ctx;
    switch (op) {
        case kClick: {
            const int32_t name = in.value();
            bool left = true;
            const Modifiers m = in.modifiers(&left);
            ViewClick(ctx, name, left, m);
            break;
        }
        case kKey: {
            const uint8_t k = in.byte();
            // Key bytes inside kKeyTable name a listed key. Any other byte is followed by a free
            // value used as the key code. The key is read before the modifiers byte.
            const int key = k < kKeyTable.size() ? kKeyTable[k] : in.value();
            ViewKeyDown(ctx, key, in.modifiers());
            break;
        }
        // clang-format off
        case kCopyRoom: CopyRoom(ctx); break;
        case kPasteRoom: PasteRoom(ctx); break;
        case kPasteFloorBlock: PasteFloorBlock(ctx); break;
        case kPasteCeilingBlock: PasteCeilingBlock(ctx); break;
        case kResetFloor: ResetFloor(ctx); break;
        case kResetCeiling: ResetCeiling(ctx); break;
        case kApplyStepSounds: ApplyStepSounds(ctx); break;
        case kApplyDeath: ApplyDeath(ctx); break;
        // Undo and Redo bring back held rooms, which check_capacities therefore checks too.
        case kUndo: Undo(ctx); break;
        case kRedo: Redo(ctx); break;
        case kReTextureRoom: ReTextureRoom(ctx); break;
        case kReTextureFloor: ReTextureFloor(ctx); break;
        case kReTextureWalls: ReTextureWalls(ctx); break;
        case kReTextureCeilings: ReTextureCeilings(ctx); break;
        case kPutTextureTriangle:
            PutTextureTriangle(ctx, static_cast<TextureTriangle>(in.byte() % 4));
            break;
        // The value is cast without bounds, so out-of-range sides reach the editor.
        case kToggleApplyTextureAt: ToggleApplyTextureAt(ctx, static_cast<WallSide>(in.value())); break;
        case kSetPortalTriangle: SetPortalTriangle(ctx, in.value()); break;
        case kSendTo: SendTo(ctx, static_cast<SendSide>(in.value())); break;
        case kLinkRooms: LinkRooms(ctx, static_cast<LinkSide>(in.value())); break;
        case kNewProject: ResetDocument(s.doc, s.state, s.scene); break;
        case kPrepareAddRoom: PrepareAddRoomDialog(ctx); break;
        case kAddRoom: AddRoom(ctx); break;
        case kPrepareRoomProperties: PrepareRoomPropertiesDialog(ctx); break;
        case kEditRoomProperties:
            // The answer is set first, so the confirmation inside the call returns the input's
            // choice.
            s.messages.answer = in.flag();
            EditRoomProperties(ctx);
            break;
        case kDeleteRoom:
            s.messages.answer = in.flag();
            DeleteRoom(ctx);
            break;
        case kCloneRoom: CloneRoom(ctx); break;
        case kRoomListClick: RoomListClick(ctx); break;
        case kMakeRoomCurrent: MakeRoomCurrent(ctx, in.value()); break;
        case kSetRoomPosition: {
            const auto axis = static_cast<PositionAxis>(in.byte() % 3);
            SetRoomPosition(ctx, axis, in.value());
            break;
        }
        case kCenterCamera: CenterCamera(ctx); break;
        case kChooseShape: ChooseShape(ctx, in.value()); break;
        case kChooseDirection: ChooseDirection(ctx, in.flag()); break;
        case kSetSelectMode: SetSelectMode(ctx, in.flag()); break;
        case kSetStaticMeshMode: SetStaticMeshMode(ctx, in.flag()); break;
        case kResetAllSelection: ResetAllSelection(ctx); break;
        case kChooseAdjustSide: ChooseAdjustSide(ctx, static_cast<AdjustSide>(in.value())); break;
        case kChooseAdjustTriangle:
            ChooseAdjustTriangle(ctx, static_cast<AdjustTriangle>(in.value()));
            break;
        case kChooseSurface: ChooseSurface(ctx, in.flag()); break;
        case kStepAdjustSide: StepAdjustSide(ctx); break;
        case kStepAdjustTriangle: StepAdjustTriangle(ctx); break;
        case kAdjustFloor: AdjustFloor(ctx, in.value()); break;
        case kAdjustCeiling: AdjustCeiling(ctx, in.value()); break;
        case kRandomFloor: {
            // The generator is seeded from the input, so the random shape repeats for the same
            // bytes.
            std::mt19937 random(static_cast<uint32_t>(in.value()));
            RandomFloor(ctx, random);
            break;
        }
        case kRandomCeiling: {
            std::mt19937 random(static_cast<uint32_t>(in.value()));
            RandomCeiling(ctx, random);
            break;
        }
        case kMakeTrianglePairs: MakeTrianglePairs(ctx, in.value()); break;
        case kSetRoomAbove: SetRoomAbove(ctx, in.value()); break;
        case kSetRoomBelow: SetRoomBelow(ctx, in.value()); break;
        case kSetRoomSide: SetRoomSide(ctx, in.value()); break;
        case kChooseStepSound: ChooseStepSound(ctx, in.value()); break;
        case kAddPortalView: AddPortalView(ctx); break;
        case kReplacePortalView: ReplacePortalView(ctx); break;
        case kDeleteLastPortalView: DeleteLastPortalView(ctx); break;
        case kPortalListClick: PortalListClick(ctx); break;
        case kPickOrnament: {
            const int index = in.value();
            PickOrnament(ctx, index, in.flag());
            break;
        }
        case kAddOrnament: {
            const int c = in.value();
            AddOrnament(ctx, c, in.value());
            break;
        }
        case kMoveOrnament: {
            const int c = in.value();
            MoveOrnament(ctx, c, in.value());
            break;
        }
        case kReplaceOrnament: ReplaceOrnament(ctx); break;
        case kRotateOrnament: RotateOrnament(ctx); break;
        case kTurnOrnament: TurnOrnament(ctx); break;
        case kDeleteOrnament: DeleteOrnament(ctx); break;
        case kSwapWithNeighbour: SwapWithNeighbour(ctx); break;
        case kMoveHeights: {
            const bool up = in.flag();
            MoveHeights(ctx, up, in.flag());
            break;
        }
        case kSetTool: {
            // The field is taken modulo kToolFieldCount, so the count entry is never chosen.
            const auto field = static_cast<ToolField>(in.byte() % kToolFieldCount);
            set_tool(s, field, in.value());
            break;
        }
        case kSetDialogName: {
            // A name of up to 255 arbitrary bytes, zeros included, fewer at the end of the input.
            const std::vector<uint8_t> name = in.bytes(in.byte());
            s.tools.room_dialog.name.assign(name.begin(), name.end());
            break;
        }
        case kSendTextureNumber: {
            const int number = in.value();
            const TextureClickButton button = button_of(in.byte());
            SendTextureNumber(ctx, number, button, in.flag());
            break;
        }
        case kPanelMouseDown: {
            // The caption and the mouse-down see the same panel and the same point; x is read
            // before y.
            const tpanel_texture& panel = texture_windows().panels[in.byte() % kPanelLayouts.size()];
            const int x = in.value();
            const int y = in.value();
            const TextureClickButton button = button_of(in.byte());
            PanelHoverCaption(panel, x, y);
            PanelMouseDown(ctx, panel, x, y, button, in.flag());
            break;
        }
        case kAnimatedListClick: AnimatedListClick(s.animated, in.value()); break;
        case kAnimatedFrameStep: {
            const TextureWindows& w = texture_windows();
            // A picture is made only when the step gives a frame rectangle.
            if (const auto rect = AnimatedFrameStep(s.animated, *w.level))
                AnimatedFramePicture(w.atlas, *rect);
            break;
        }
        case kAnimatedPreviewClick: {
            const TextureClickButton button = button_of(in.byte());
            AnimatedPreviewMouseDown(ctx, s.animated, button, in.flag());
            break;
        }
        case kBuildAnimatedList: build_animated_list(s, in); break;
        case kSelectDefaultTextures: SelectDefaultTextures(ctx); break;
        case kPokeRoom: poke_room(s, in); break;
        case kOpCount: break;
            // clang-format on
    }
}

// With RW_EDITING_TRACE set, each operation is listed with the rooms and the current room after
// it, which helps to turn a crash into a test.
void trace(const Session& s, int op) {
    // The environment is read only on the first call.
    static const bool on = std::getenv("RW_EDITING_TRACE") != nullptr;
    if (!on) return;
    // This runs before check_capacities. The max keeps the room index at 1 or above even if an
    // operation has left current_room below it.
    const Room& room = s.doc.room(std::max<int>(s.doc.current_room, 1));
    std::fprintf(stderr, "op %d: rooms %d, current %d (%dx%d, %d views, %d ornaments)\n", op,
                 s.doc.room_count, s.doc.current_room, room.rows, room.columns,
                 room.portal_view_count, room.ornament_count);
}

void apply(Session& s, InputReader& in) {
    // Taken modulo kOpCount, so kOpCount itself is never applied. This byte is always consumed, so
    // each call moves the input forward.
    const int op = in.byte() % kOpCount;
    apply_op(s, in, static_cast<Op>(op));
    trace(s, op);
}

// A room within what the document and the project file hold.
bool room_within_capacity(const Room& room) {
    // current_ornament may equal ornament_count, so a room with no ornaments holds 0.
    return room.rows <= kGridSize && room.columns <= kGridSize && room.portal_view_count >= 0 &&
           room.portal_view_count <= kMaxPortalViews && room.reserved_count >= 0 &&
           room.reserved_count <= kMaxReservedRecords && room.ornament_count >= 0 &&
           room.ornament_count <= kMaxOrnaments && room.current_ornament >= 0 &&
           room.current_ornament <= room.ornament_count;
}

void check_capacities(const Session& s) {
    const LevelDocument& doc = s.doc;
    if (doc.room_count > kMaxRooms) std::abort();
    // With no rooms, the current room must be 1. Otherwise it must be one of rooms 1 to
    // room_count.
    const int last = std::max<int>(doc.room_count, 1);
    if (doc.current_room < 1 || doc.current_room > last) std::abort();
    // The scene must show the current room after every operation.
    if (s.scene.scene_room != doc.current_room) std::abort();
    for (int n = 1; n <= doc.room_count; ++n)
        if (!room_within_capacity(doc.room(n))) std::abort();
    // These rooms come back into the document through Undo, Redo and Paste Room.
    for (const Room* held : {&s.state.undo_room, &s.state.redo_room, &s.state.room_clipboard})
        if (!held->empty() && !room_within_capacity(*held)) std::abort();
}

// The document written, read back and written again gives the same bytes.
void check_round_trip(const LevelDocument& doc) {
    // Allocated once and reused for every input, never destroyed.
    static auto* read_back = new LevelDocument{};
    const std::vector<uint8_t> first = project_bytes(doc);
    if (!read_project(*read_back, first)) std::abort();
    // A second write must match the first byte for byte, so nothing the reader keeps is lost or
    // changed.
    if (project_bytes(*read_back) != first) std::abort();
}

}  // namespace

// Order per input: open the project, check, then apply operations until the input is used up with
// a check after each, then the round trip, then the sample base build. A refused project skips
// everything after opening.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A blank document and editor state per input, as a freshly started editor has, so each
    // input reproduces alone.
    static const auto* blank_doc = new LevelDocument{};
    static const auto* blank_state = new EditorState{};
    // Allocated once and reused. The copies below restore the fresh state before each input.
    static auto* doc = new LevelDocument{};
    static auto* state = new EditorState{};
    *doc = *blank_doc;
    *state = *blank_state;
    // Built after the reset, so the context refers to the fresh document and editor state.
    auto session = std::make_unique<Session>(*doc, *state);
    InputReader in(data, size);
    if (!open_project(*session, in)) return 0;
    check_capacities(*session);
    // Every apply consumes at least its op byte while input remains, so the loop ends.
    while (!in.done()) {
        apply(*session, in);
        check_capacities(*session);
    }
    check_round_trip(*doc);
    // The sample base build runs only after the round trip has passed.
    fuzz::build_into_sample_base(*doc);
    return 0;
}
