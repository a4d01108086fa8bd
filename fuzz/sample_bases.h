#pragma once
// The sample base levels as the fuzzers build documents into them: each level's file bytes made
// once, loaded afresh for every build (a build changes the level it works on), and the build
// proper without the files it would read or write.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "builder/build_level.h"
#include "document/level_document.h"
#include "levelfile/errors.h"
#include "levelfile/level_check.h"
#include "levelfile/level_file.h"
#include "sample_levels.h"

namespace rw::fuzz {

struct SampleBase {
    std::string name;  // the file name, whose extension chooses the version
    std::vector<uint8_t> bytes;
};

inline const std::vector<SampleBase>& sample_bases() {
    using samples::kSampleLevelFiles;
    static const std::vector<SampleBase>* all = [] {
        auto* out = new std::vector<SampleBase>(kSampleLevelFiles.size());
        for (size_t i = 0; i < kSampleLevelFiles.size(); ++i) {
            SampleBase& b = (*out)[i];
            b.name = std::string(kSampleLevelFiles[i].file_name);
            auto level = std::make_unique<Ttrlevel>();
            samples::fill_sample_level(*level, kSampleLevelFiles[i].game_version);
            if (save_level_to_bytes(*level, b.name, b.bytes) != kSaveOk) std::abort();
        }
        return out;
    }();
    return *all;
}

// The sample level whose file name ends the document's base level path; sample.tr4 when none
// does, so each version's sample project builds into its own version.
inline const SampleBase& sample_base_for(const LevelDocument& doc) {
    const std::string path = doc.base_level_path.str();
    for (const SampleBase& b : sample_bases()) {
        if (path.ends_with(b.name)) return b;
    }
    return sample_bases()[5];  // sample.tr4
}

// The base level as the build finds it: loaded whole, its rooms dropped.
inline std::unique_ptr<Ttrlevel> load_sample_base(const SampleBase& base) {
    auto level = std::make_unique<Ttrlevel>();
    if (load_level_from_bytes(*level, base.name, base.bytes.data(), base.bytes.size()) != kLoadOk) {
        std::abort();
    }
    level->set_num_rooms(0);
    return level;
}

// Builds the document into its sample base level without a mesh file or a script (the build
// changes the document's Lara start and climb masks, as the editor's does). A build that goes
// through must leave a level the writer takes. TR4 and TR5 are only checked: deflating their
// texture chunks would cost most of each run.
inline void build_into_sample_base(LevelDocument& doc) {
    const SampleBase& base = sample_base_for(doc);
    doc.mesh_file_path.assign("");
    doc.script_path.assign("");
    const std::unique_ptr<Ttrlevel> level = load_sample_base(base);
    ScriptCompiler compiler;
    if (!build_game_data(doc, *level, compiler, {})) return;
    if (check_level_for_writing(*level)) std::abort();
    if (level->game_version < kTR4) {
        std::vector<uint8_t> out;
        if (save_level_to_bytes(*level, base.name, out) != kSaveOk) std::abort();
    }
}

}  // namespace rw::fuzz
