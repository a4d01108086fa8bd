/*
 * Runs the whole build. It refuses an empty document, resolves the document's paths against the
 * project file, makes sure the base level is loaded, runs build_game_data, and then writes the new
 * level while the level reports its progress on the build's gauge. A base level already loaded
 * under the same path is reused rather than read again. After a good write the built rooms are
 * dropped, so the level again holds only the base level.
 */
#include "builder/build_level.h"

#include "builder/base_level.h"
#include "builder/build_files.h"
#include "builder/build_report.h"
#include "levelfile/level_file.h"

namespace rw {

namespace {

// The level reports its own writing progress on the build's gauge, for this one write only.
class GaugeLoan {
  public:
    // The destructor puts the level's own gauge back, so it is restored even when save_level
    // throws.
    GaugeLoan(Ttrlevel& level, ProgressSink* gauge) : level_(level), saved_(level.gauge) {
        level_.gauge = gauge;
    }
    ~GaugeLoan() { level_.gauge = saved_; }
    GaugeLoan(const GaugeLoan&) = delete;
    GaugeLoan& operator=(const GaugeLoan&) = delete;

  private:
    Ttrlevel& level_;
    ProgressSink* saved_;
};

// Makes sure `level` holds the document's base level; false (messages given) when it cannot.
bool open_base_level(const std::string& path, Ttrlevel& level, const std::string& open_name,
                     const BuildReport& report) {
    if (!file_exists(path)) {
        report.message("Base Level file " + path + "\n" + " not found");
        return false;
    }
    // The file check above runs first, so a base level that has vanished is refused even when it
    // is still loaded; a reload is skipped only for the same path with a loaded level.
    if (path == open_name && level.is_loaded()) return true;
    report.line("Opening base Level...");
    std::string refusal;
    if (load_base_level(level, path, &refusal) != kLoadOk) {
        report.message(kBaseLevelUnreadableMessage);
        report.line(refusal);
        report.line(kLevelNotBuiltLine);
        // Each notice goes out only when a base_level listener was given.
        if (report.sinks().base_level != nullptr) report.sinks().base_level->base_level_lost();
        return false;
    }
    if (report.sinks().base_level != nullptr) report.sinks().base_level->base_level_loaded(path);
    return true;
}

}  // namespace

bool build_level(LevelDocument& doc, Ttrlevel& level, const std::string& open_base_level_name,
                 ScriptCompiler& compiler, const BuildSinks& sinks,
                 const std::string& project_file) {
    const BuildReport report(sinks);
    if (doc.room_count == 0) {
        report.message(kNoRoomsMessage);
        return false;
    }
    const std::string new_level = ResolveStoredPath(doc.new_level_path.view(), project_file);
    // The log is cleared only after the no-rooms check, so refusing an empty document leaves the
    // previous log in place.
    report.clear();
    report.line("Building new level " + logged_path(doc.new_level_path.view(), new_level));
    report.line(" ");
    const std::string base_level = ResolveStoredPath(doc.base_level_path.view(), project_file);
    if (!open_base_level(base_level, level, open_base_level_name, report)) return false;
    if (!build_game_data(doc, level, compiler, sinks, project_file)) return false;

    report.progress(0);
    report.line(" ");
    report.line("writing new level...");
    std::string refusal;
    int saved = kSaveOk;
    {
        const GaugeLoan loan(level, sinks.progress);
        saved = save_level(level, new_level, &refusal);
    }
    if (saved != kSaveOk) {
        report.refuse(refusal);
        return false;
    }
    // Dropping the built rooms leaves the level in the same state that load_base_level leaves it.
    level.set_num_rooms(0);
    report.line("***** DONE *****");
    return true;
}

}  // namespace rw
