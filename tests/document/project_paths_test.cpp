/*
 * Checks how file paths are kept in a project's fixed-size text field. PathToStore keeps a path as
 * given when it fits kStoredPathCapacity; otherwise it tries the path relative to the project
 * file's folder, and otherwise it refuses it. ResolveStoredPath turns stored text back into a
 * path. StorePath applies this to one field and RebaseStoredPaths to a whole LevelDocument, each
 * reporting refusals through the message sink. Round trips check that whatever is stored resolves
 * back to the path it came from.
 */
#include "document/project_paths.h"

#include <gtest/gtest.h>

#include <memory>

#include "recording_sinks.h"

namespace rw {
namespace {

// A folder name of `length` characters under /work.
std::string folder_of_length(size_t length) {
    // The six characters of "/work/" count toward the length, so folder_of_length(90) is "/work/"
    // followed by 84 letters.
    return "/work/" + std::string(length - 6, 'f');
}

TEST(ProjectPaths, APathIsStoredAsItStandsWhenItFitsElseRelativeToTheProjectElseNotAtAll) {
    // With a 90-character folder, deep + "/abcdefghi" is exactly 100 characters and one more
    // letter makes 101, which puts the cases either side of the capacity.
    const std::string deep = folder_of_length(90);  // a project folder of 90 characters
    // In the case next to the project's folder, the absolute path is 90 + 12 = 102 characters,
    // while "../", the 84 letters and "x/y/base.tr4" come to 99, so the relative form fits.
    const struct {
        const char* name;
        std::string path, project;
        std::optional<std::string> stored;
    } cases[] = {
        {"short absolute path", "/levels/base.tr4", deep + "/p.rmw", "/levels/base.tr4"},
        {"exactly 100 characters", deep + "/abcdefghi", "", deep + "/abcdefghi"},
        {"101 characters beside the project", deep + "/abcdefghij", deep + "/p.rmw", "abcdefghij"},
        {"long path in a sub-folder", deep + "/data/LEVEL1.PHD", deep + "/p.rmw",
         "data/LEVEL1.PHD"},
        {"long path next to the project's folder", deep + "x/y/base.tr4", deep + "/p.rmw",
         "../" + deep.substr(6) + "x/y/base.tr4"},
        {"long path and no project file yet", deep + "/abcdefghij", "", std::nullopt},
        {"long path still too long relative", "/a/" + std::string(120, 'b'), deep + "/p.rmw",
         std::nullopt},
        {"long relative text", std::string(101, 'r'), deep + "/p.rmw", std::nullopt},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(PathToStore(tc.path, tc.project), tc.stored);
        // Only a stored result is checked for size and round trip, and resolution is skipped when
        // no project file is given.
        if (tc.stored) {
            EXPECT_LE(tc.stored->size(), kStoredPathCapacity);
            if (!tc.project.empty()) {
                EXPECT_EQ(ResolveStoredPath(*tc.stored, tc.project), tc.path);
            }
        }
    }
}

TEST(ProjectPaths, AStoredPathIsTrimmedAndARelativeOneTakenFromTheProjectsFolder) {
    // Blanks around the text are dropped, "." and ".." steps are folded into the project's folder,
    // and text of blanks only resolves to an empty path.
    EXPECT_EQ(ResolveStoredPath("  /l/base.tr4 ", "/p/q/level.rmw"), "/l/base.tr4");
    EXPECT_EQ(ResolveStoredPath("base.tr4", "/p/q/level.rmw"), "/p/q/base.tr4");
    EXPECT_EQ(ResolveStoredPath("../l/./base.tr4", "/p/q/level.rmw"), "/p/l/base.tr4");
    EXPECT_EQ(ResolveStoredPath("base.tr4", ""), "base.tr4");  // no project: the working folder
    EXPECT_EQ(ResolveStoredPath("   ", "/p/q/level.rmw"), "");
}

TEST(ProjectPaths, APathThatCannotBeStoredIsRefusedByNameAndTheFieldKept) {
    ShortString<kStoredPathCapacity> field;
    field.assign("/old/base.tr4");
    test::RecordingMessages messages;
    const std::string too_long = "/a/" + std::string(120, 'b') + "/base.tr4";
    // The path is 132 characters, and relative to /p it would need even more, so no form of it can
    // be stored.
    EXPECT_FALSE(StorePath(field, too_long, "/p/level.rmw", &messages));
    EXPECT_EQ(field.str(), "/old/base.tr4");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find(too_long), std::string::npos);

    const std::string deep = folder_of_length(95);
    // The absolute path here is 95 + 16 = 111 characters, so the relative "levels/base.tr4" is
    // stored instead, and a success adds no message.
    EXPECT_TRUE(StorePath(field, deep + "/levels/base.tr4", deep + "/p.rmw", &messages));
    EXPECT_EQ(field.str(), "levels/base.tr4");
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST(ProjectPaths, SavingTheProjectElsewhereKeepsEveryStoredPathNamingTheSameFile) {
    auto doc = std::make_unique<LevelDocument>();
    const std::string deep = folder_of_length(95);
    doc->base_level_path.assign("levels/base.tr4");  // relative to the old project
    doc->script_path.assign("/abs/script.scp");
    doc->new_level_path.assign("out.tr4");
    test::RecordingMessages messages;
    // "levels/base.tr4" resolves under the old folder to deep/levels/base.tr4, which from the new
    // project's folder deep/levels is just "base.tr4"; out.tr4 lies one folder above that, hence
    // "../out.tr4".
    EXPECT_TRUE(RebaseStoredPaths(*doc, deep + "/old.rmw", deep + "/levels/new.rmw", &messages));
    EXPECT_EQ(doc->base_level_path.str(), "base.tr4");
    EXPECT_EQ(doc->script_path.str(), "/abs/script.scp");
    EXPECT_EQ(doc->new_level_path.str(), "../out.tr4");
    EXPECT_TRUE(messages.messages.empty());

    // Into the same folder, nothing changes; into one near the root, the paths become absolute.
    EXPECT_TRUE(
        RebaseStoredPaths(*doc, deep + "/levels/new.rmw", deep + "/levels/copy.rmw", &messages));
    EXPECT_EQ(doc->base_level_path.str(), "base.tr4");
    // Reset to text relative to the project's folder, because "../out.tr4" resolved against /short
    // would name /out.tr4 instead.
    doc->new_level_path.assign("out.tr4");
    EXPECT_TRUE(RebaseStoredPaths(*doc, "/short/old.rmw", "/elsewhere/new.rmw", &messages));
    EXPECT_EQ(doc->base_level_path.str(), "/short/base.tr4");
    EXPECT_EQ(doc->new_level_path.str(), "/short/out.tr4");

    // A file the new folder cannot reach within 100 characters keeps its text and is named.
    const std::string deeper = deep + "/" + std::string(20, 'g');
    doc->mesh_file_path.assign("m.msh");
    // deeper is 116 characters, so m.msh resolves to 122 and no form relative to /other fits. The
    // three fields set earlier now hold short absolute paths, so this is the only refusal.
    EXPECT_FALSE(RebaseStoredPaths(*doc, deeper + "/old.rmw", "/other/new.rmw", &messages));
    EXPECT_EQ(doc->mesh_file_path.str(), "m.msh");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find(deeper + "/m.msh"), std::string::npos);
}

}  // namespace
}  // namespace rw
