/*
 * Runs the command-line build from start to finish. Each test sets up a Project in a temporary
 * folder, saves it as a project file and calls build_project with two string streams in place of
 * standard output and error. It then checks the returned code, the printed log and whether the new
 * level file appeared. The failure cases change one field of the document before saving, so each
 * failure is met only after the project file has been written and read back. The last test covers
 * how wants_headless_build and run_headless_build treat their argument list.
 */
#include "shell/headless_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "build_fixture.h"
#include "document/project_file.h"
#include "level_fixture.h"
#include "temp_dir.h"

namespace rw {
namespace {

// A TR4 base level and a project of one room naming it, in a temporary folder.
struct Project {
    // The base level is written to disk before the document names it, so a build can open it. The
    // new level path points to out.tr4 in the same folder, which the tests look for afterward.
    Project() {
        test::fixture_level plan;
        plan.version = kTR4;
        test::write_file(dir.path("base.tr4"), test::level_file(plan));
        test::add_room(*doc, {});
        doc->base_level_path.assign(dir.path("base.tr4"));
        doc->new_level_path.assign(dir.path("out.tr4"));
    }
    // Writes the state doc holds at the moment of the call, so changes made to doc after save are
    // not seen by a build of the returned path.
    std::string save() {
        WriteProjectFile(*doc, dir.path("level.rmw"));
        return dir.path("level.rmw");
    }
    // out and err collect the build's log and its error text, and they keep growing across builds
    // of the same Project.
    int build(const std::string& path) { return build_project(path, out, err); }

    test::TempDir dir;
    std::unique_ptr<LevelDocument> doc = test::empty_document();
    std::ostringstream out, err;
};

TEST(HeadlessBuild, WritesTheLevelAndPrintsEveryLogLine) {
    Project p;
    EXPECT_EQ(p.build(p.save()), kHeadlessWritten);
    EXPECT_TRUE(std::filesystem::exists(p.dir.path("out.tr4")));
    EXPECT_EQ(p.err.str(), "");
    const std::string log = p.out.str();
    // rfind with a start position of 0 can match only at position 0, so this checks that the log
    // begins with these lines rather than merely containing them.
    EXPECT_EQ(
        log.rfind("Building new level " + p.dir.path("out.tr4") + "\n \nOpening base Level...\n",
                  0),
        0u)
        << log;
    // With the fixture's single room, the box count line reports 1.
    EXPECT_NE(log.find("\nTotal Boxes used in level------>1\n"), std::string::npos);
    const std::string ending = "\n \nwriting new level...\n***** DONE *****\n";
    EXPECT_EQ(log.substr(log.size() - ending.size()), ending);
}

TEST(HeadlessBuild, EachFailureExitsNonZeroWithItsTextOnStandardError) {
    struct Case {
        const char* name;
        void (*spoil)(Project&);
        std::string expected_err;  // a part of it
    };
    // Each case spoils one thing of a working project, and its expected text need only appear
    // somewhere in the error stream. A new level path of only spaces is refused the same way as a
    // missing name.
    const Case cases[] = {
        {"missing base level",
         [](Project& p) { p.doc->base_level_path.assign(p.dir.path("none.tr4")); }, " not found\n"},
        {"no new level named", [](Project& p) { p.doc->new_level_path.assign("  "); },
         "The project names no new level\n"},
        {"no base level named", [](Project& p) { p.doc->base_level_path.assign(""); },
         "The project names no base level\n"},
        {"no rooms", [](Project& p) { p.doc->room_count = 0; },
         "There is not any room to build in the level\n"},
        {"missing script", [](Project& p) { p.doc->script_path.assign(p.dir.path("none.scp")); },
         "Scripting program file "},
        {"new level in a missing folder",
         [](Project& p) { p.doc->new_level_path.assign(p.dir.path("none/out.tr4")); },
         "none/out.tr4"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Project p;
        tc.spoil(p);
        // Every failure must leave out.tr4 unwritten, including the case where only the new
        // level's folder is missing.
        EXPECT_EQ(p.build(p.save()), kHeadlessNotWritten);
        EXPECT_NE(p.err.str().find(tc.expected_err), std::string::npos) << p.err.str();
        EXPECT_FALSE(std::filesystem::exists(p.dir.path("out.tr4")));
    }
}

TEST(HeadlessBuild, AMissingOrRefusedProjectFileExitsNonZero) {
    Project p;
    EXPECT_EQ(p.build(p.dir.path("none.rmw")), kHeadlessNotWritten);
    EXPECT_NE(p.err.str().find(p.dir.path("none.rmw")), std::string::npos);

    Project q;
    // Forty bytes that all equal 7 are not a project file the reader accepts, and the error calls
    // the format invalid.
    test::write_file(q.dir.path("bad.rmw"), std::vector<uint8_t>(40, 7));
    EXPECT_EQ(q.build(q.dir.path("bad.rmw")), kHeadlessNotWritten);
    EXPECT_NE(q.err.str().find("invalid Roomwright file format"), std::string::npos);
}

TEST(HeadlessBuild, RelativePathsAreTakenFromTheProjectsFolderWhereverItRuns) {
    Project p;
    p.doc->base_level_path.assign("base.tr4");
    // levels/../out.tr4 is expected to come out as out.tr4 beside the project, although the
    // fixture creates no levels folder.
    p.doc->new_level_path.assign("levels/../out.tr4");
    const std::string project = p.save();
    // The working directory is moved to the system temp folder, so relative paths can only succeed
    // if they are resolved against the project's folder. It is restored before any assertion runs.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const int result = p.build(project);
    std::filesystem::current_path(previous);
    EXPECT_EQ(result, kHeadlessWritten) << p.err.str();
    EXPECT_TRUE(std::filesystem::exists(p.dir.path("out.tr4")));
}

TEST(HeadlessBuild, OnlyTheBuildOptionWithOneProjectIsAccepted) {
    // wants_headless_build is true whenever --build follows the program name, even with no project
    // given.
    EXPECT_TRUE(wants_headless_build({"roomyard", "--build"}));
    EXPECT_FALSE(wants_headless_build({"roomyard"}));
    EXPECT_FALSE(wants_headless_build({"roomyard", "level.rmw"}));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"roomyard", "--build"},
          std::vector<std::string>{"roomyard", "--build", "a.rmw", "b.rmw"}}) {
        // Both zero and two project names are refused with the usage code, and the usage text plus
        // a newline goes to standard error.
        std::ostringstream out, err;
        EXPECT_EQ(run_headless_build(args, out, err), kHeadlessUsage);
        EXPECT_EQ(err.str(), std::string(kHeadlessUsageText) + "\n");
    }
}

}  // namespace
}  // namespace rw
