// Writes the seed inputs of the project fuzzers into a folder: the sample project as stored
// (compressed), its plain content, the same rooms in the older version 8 and 6 layouts, and the
// sample project of each game version (naming that version's sample base level) as stored and
// as plain content.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "document/project_file.h"
#include "sample_builds.h"
#include "sample_project.h"
#include "seed_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the whole project into a fresh TZfile set up by zf_rewrite(f, 1) and copies out the first
// size bytes of its buffer; these plain version 9 bytes are what downgrade works from.
Bytes content_of(const rw::LevelDocument& doc) {
    rw::TZfile f;
    rw::zf_rewrite(f, 1);
    rw::WriteProjectStream(doc, f);
    return {f.buffer, f.buffer + f.size};
}

// Re-lays version 9 content in an older version's layout.
Bytes downgrade(const rw::LevelDocument& doc, const Bytes& v9, uint8_t version) {
    // Keeps the version 9 header unchanged except byte 17, which takes the target version, then
    // walks v9 with the cursor `at`, copying or skipping each block in the order the rooms lie.
    Bytes out(v9.begin(), v9.begin() + rw::kProjectHeaderSize);
    out[17] = version;
    size_t at = rw::kProjectHeaderSize;
    // copy always moves the cursor past n bytes of v9, but it appends them only when keep is set,
    // so a skipped block still advances the read position.
    auto copy = [&](size_t n, bool keep) {
        if (keep)
            out.insert(out.end(), v9.begin() + static_cast<long>(at),
                       v9.begin() + static_cast<long>(at + n));
        at += n;
    };
    for (int n = 1; n <= doc.room_count; ++n) {
        const rw::Room& room = doc.room(n);
        copy(rw::kRoomFieldsSize, true);
        // From version 7 on the sector grid is copied as one block; version 6 keeps only the first
        // kVersion6SectorSize bytes of each sector and skips the rest of the Sector.
        if (version >= 7) {
            copy(rw::kSectorGridBytes, true);
        } else {
            for (int s = 0; s < rw::kSectorsPerRoom; ++s) {
                copy(rw::kVersion6SectorSize, true);
                copy(sizeof(rw::Sector) - rw::kVersion6SectorSize, false);
            }
        }
        // Each counted list is a 4-byte lead followed by its records, so 3 portal views take 4 + 3
        // × sizeof(PortalView) bytes.
        copy(4 + sizeof(rw::PortalView) * static_cast<size_t>(room.portal_view_count), true);
        // Reserved records are kept from version 7 on, so version 8 keeps them and version 6 drops
        // them; the ornaments and their 8-byte lead are dropped in every downgrade.
        copy(4 + sizeof(rw::ReservedRecord) * static_cast<size_t>(room.reserved_count),
             version >= 7);
        copy(8 + sizeof(rw::Ornament) * static_cast<size_t>(room.ornament_count), false);
    }
    return out;
}

}  // namespace

using rw::fuzz::store;

int main(int argc, char** argv) {
    // Exits with 2 for wrong usage, 1 for any exception while filling, writing or storing, and 0
    // otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_project_seeds FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        auto doc = std::make_unique<rw::LevelDocument>();
        // The one document is refilled for each build below, so the version 9 content and both
        // downgrades have to be taken from this first fill before the loop overwrites it.
        rw::samples::FillSampleProject(*doc, rw::samples::sample_project_paths(folder));
        rw::WriteProjectFile(*doc, (folder / "sample.rmw").string());
        const Bytes v9 = content_of(*doc);
        store(folder / "sample_content_v9", v9);
        store(folder / "sample_content_v8", downgrade(*doc, v9, 8));
        store(folder / "sample_content_v6", downgrade(*doc, v9, 6));
        for (const auto& build : rw::samples::kSampleBuilds) {
            rw::samples::FillSampleProject(
                *doc, rw::samples::sample_project_paths(folder, build.base_stem, build.extension));
            // Each seed is named after the build's project file cut at its first dot, so a project
            // file named a.b yields a_content_v9.
            const std::string file(build.project_file);
            rw::WriteProjectFile(*doc, (folder / file).string());
            store(folder / (file.substr(0, file.find('.')) + "_content_v9"), content_of(*doc));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_project_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
