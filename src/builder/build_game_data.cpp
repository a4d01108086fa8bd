/*
 * Runs the middle of the build on a level that already holds a base level: rooms, then boxes, then
 * portals with step sounds, then Lara, data conversion, mesh file, TR5 layer and script. Each pass
 * reports through one BuildReport, and the room and portal passes share one RoomGauge. A refusal
 * in any pass returns false at once and leaves the level partly built. The order matters: boxes
 * read the rooms just made, portals add floor data that finish_floor_data then closes, and Lara is
 * placed using the built rooms' sizes.
 */
#include <memory>

#include "builder/boxes.h"
#include "builder/build_files.h"
#include "builder/build_level.h"
#include "builder/build_report.h"
#include "builder/level_finish.h"
#include "builder/portals.h"
#include "builder/room_build.h"
#include "levelfile/mesh_file.h"
#include "levelfile/tr5_layer.h"

namespace rw {

namespace {

// The gauge advances by 100 / room_count per room, shown with its fraction dropped.
class RoomGauge {
  public:
    // With 0 rooms the step is 0, so advance never moves the gauge; with 3 rooms each step is
    // about 33.33, so the gauge shows 33 and then 66.
    RoomGauge(const BuildReport& report, int rooms)
        : report_(report), step_(rooms > 0 ? 100.0 / rooms : 0.0) {}
    void reset() {
        done_ = 0;
        report_.progress(0);
    }
    // done_ sums the steps as a double, so the dropped fractions are not lost; an int step of 33
    // for 3 rooms would end at 99.
    void advance() {
        done_ += step_;
        report_.progress(static_cast<int>(done_));
    }

  private:
    const BuildReport& report_;
    double step_;
    double done_ = 0;
};

// One heap-allocated face_list is reused for every room, and the pass stops at the first room that
// build_room refuses, leaving the rooms before it built.
bool build_rooms(LevelDocument& doc, Ttrlevel& level, const BuildReport& report, RoomGauge& gauge) {
    report.line("generating rooms's meshes & colisional data...");
    auto list = std::make_unique<face_list>();
    for (int n = 1; n <= doc.room_count; ++n) {
        if (const Refusal refusal = build_room(level, doc, n, *list, report.log())) {
            report.refuse(*refusal);
            return false;
        }
        gauge.advance();
    }
    return true;
}

bool build_boxes(const LevelDocument& doc, Ttrlevel& level, const BuildReport& report) {
    report.line("building boxes...");
    level.set_num_boxes(0);
    level.set_num_overlaps(0);
    level.set_num_zones(0);
    for (int n = 1; n <= doc.room_count; ++n) {
        // Document room n is level.rooms[n - 1]. The box budget is checked before any box is made,
        // counting one box for an untiled room or the room's tiled count; for example, 40 boxes so
        // far plus 12 tiled boxes gives 52, which is checked against the version's limit.
        const troom& game = level.rooms[static_cast<size_t>(n - 1)];
        const bool tiled = doc.room(n).tiled_boxes != 0;
        const int32_t needed = level.num_boxes + (tiled ? tiled_box_count(game) : 1);
        if (const Refusal refusal = check_box_count(n, needed, level.game_version)) {
            report.refuse(*refusal);
            return false;
        }
        // A false from either builder is reported as overlap_index_too_far for this room, and the
        // build stops.
        const bool fits = tiled ? build_tiled_boxes(level, n - 1) : build_room_box(level, n - 1);
        if (!fits) {
            report.refuse(*overlap_index_too_far(n));
            return false;
        }
    }
    report.line("Total Boxes used in level------>" + std::to_string(level.num_boxes));
    report.line("Total Overlaps used in level--->" + std::to_string(level.num_overlaps));
    return true;
}

bool build_portals(const LevelDocument& doc, Ttrlevel& level, const BuildReport& report,
                   RoomGauge& gauge) {
    // The gauge starts again at 0 because the portal pass reuses the one the room pass filled.
    gauge.reset();
    report.line("Building Portals, adding step sounds...");
    for (int n = 1; n <= doc.room_count; ++n) {
        const Room& room = doc.room(n);
        for (int c = 1; c <= room.columns; ++c) {
            // Every sector from column 1 and row 1 gets its step sound and then its wall portal;
            // only a wall portal that reports anything but kDone stops the pass, as full floor
            // data.
            for (int r = 1; r <= room.rows; ++r) {
                build_step_sound(level, room, n, c, r);
                if (build_wall_portal(level, room, n, c, r) != InsertResult::kDone) {
                    report.refuse(floor_data_full(n));
                    return false;
                }
            }
        }
        build_room_portals(level, room, n, report.log());
        gauge.advance();
    }
    return true;
}

void merge_mesh_file(const LevelDocument& doc, Ttrlevel& level, const BuildReport& report,
                     const std::string& project_file) {
    // An empty resolved name means no mesh file is set and the step is skipped; a missing file or
    // a failed import is only reported, and the build goes on.
    const std::string name = ResolveStoredPath(doc.mesh_file_path.view(), project_file);
    if (name.empty()) return;
    report.line(",Using Polysmith Geometry & texture & light file " +
                logged_path(doc.mesh_file_path.view(), name) + "...");
    if (!file_exists(name)) {
        report.message("Polysmith Meshes file " + name + " not found");
        report.line("Polysmith Msh file WAS NOT USED");
        return;
    }
    std::string refusal;
    if (import_mesh_file(level, name, &refusal) != kMeshImported) {
        report.message(kMeshFileErrorMessage);
        report.line(refusal);  // what the message box does not say: why
    }
}

// False when the named script is missing: the level is then not written.
bool compile_script(const LevelDocument& doc, Ttrlevel& level, ScriptCompiler& compiler,
                    const BuildReport& report, const std::string& project_file) {
    // Unlike a missing mesh file, a missing script stops the build; compile errors are only
    // reported, and the function still returns true.
    const std::string name = ResolveStoredPath(doc.script_path.view(), project_file);
    if (name.empty()) return true;
    report.line("Compiling TR Scripting Program " + logged_path(doc.script_path.view(), name) +
                "...");
    if (!file_exists(name)) {
        report.message("Scripting program file " + name + " not found");
        report.line("TR Scripting Program HAS ERRORS!!!");
        report.line(kLevelNotBuiltLine);
        return false;
    }
    if (compiler.scp_compile(name, level) != 0) {
        report.message("Error at line " + std::to_string(compiler.scp_line_number()) + " --> " +
                       compiler.scp_error());
        report.line("Was FOUND ERRORS in scp file");
    }
    return true;
}

}  // namespace

bool build_game_data(LevelDocument& doc, Ttrlevel& level, ScriptCompiler& compiler,
                     const BuildSinks& sinks, const std::string& project_file) {
    const BuildReport report(sinks);
    // build_level says so before it loads the base level; a caller of this part alone must not
    // get as far as placing Lara in a room that was never made.
    if (doc.room_count == 0) {
        report.message(kNoRoomsMessage);
        return false;
    }
    if (const Refusal refusal = check_document_counts(doc)) {
        report.refuse(*refusal);
        return false;
    }
    // Fresh rooms: nothing of a base level's own rooms or an earlier build may linger.
    level.set_num_rooms(0);
    level.set_num_rooms(doc.room_count);
    // Floor data starts with a single entry, which finish_floor_data later overwrites with the
    // final count.
    level.set_num_floor_data(1);
    RoomGauge gauge(report, doc.room_count);
    gauge.reset();
    if (!build_rooms(doc, level, report, gauge)) return false;
    if (!build_boxes(doc, level, report)) return false;
    if (!build_portals(doc, level, report, gauge)) return false;

    report.line("Adding Lara item...");
    finish_floor_data(level);
    // This must run before add_lara_item, which indexes the level's rooms by doc.lara_room without
    // checking the range itself.
    place_lara_inside(doc, level, report.log());
    add_lara_item(level, doc);

    report.line("Converting data...");
    // Conversion fills the game-layout vertices, items and boxes from the build's own records, so
    // it has to come after add_lara_item and the box pass.
    convert_level_data(level);
    merge_mesh_file(doc, level, report, project_file);
    if (level.game_version == kTR5) {
        report.line("building TR5 layer...");
        build_tr5_layer(level);
    }
    if (!compile_script(doc, level, compiler, report, project_file)) return false;

    // The document's weather goes into tr5_header as a 16-bit little-endian value at offset 2 for
    // every game version, not only TR5.
    store_le<uint16_t>(level.tr5_header.data() + 2, static_cast<uint16_t>(doc.tr5_weather));
    // The extra Lara is added after conversion, so both of its entries copy the already converted
    // first item.
    if (level.game_version == kTR5) add_tr5_lara_copy(level);
    return true;
}

}  // namespace rw
