// The monkey test: random events on the real main window with all its tool windows, on the
// sample project and its base level. Nothing may crash, hang, show a dialog no script can
// answer or upset a sanitizer, and at the end the document saves and reads back to the same
// bytes. CTest runs a short fixed-seed version; a long one takes its count and first seed from
// RW_MONKEY_EVENTS and RW_MONKEY_SEED, and runs RW_MONKEY_RUNS seeds one after another.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "document/project_file.h"
#include "gl_test_environment.h"
#include "monkey.h"
#include "shell/main_form.h"
#include "temp_dir.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

std::string sample(const std::string& name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// The files the monkey may choose: the sample project pointing at copies of the sample base
// levels in `dir`, its script, and damaged files of each kind.
std::string prepare_folder(const test::TempDir& dir) {
    for (const char* name : {"sample.tr4", "sample.phd", "sample.tr2", "sample.trc",
                             "sample_project.scp", "sample.scp"})
        fs::copy_file(sample(name), dir.path(name));
    std::vector<uint8_t> level = test::read_file(sample("sample.tr4"));
    level.resize(level.size() / 2);
    test::write_file(dir.path("half.tr4"), level);
    test::write_file(dir.path("broken.phd"), std::vector<uint8_t>(300, 0x5A));
    test::write_file(dir.path("foreign.rmw"), std::vector<uint8_t>(900, 'x'));
    std::vector<uint8_t> project = test::read_file(sample("sample.rmw"));
    project.resize(project.size() / 2);
    test::write_file(dir.path("half.rmw"), project);

    // The project's own paths name the copies, and a build writes into the folder.
    auto doc = std::make_unique<LevelDocument>();
    EXPECT_EQ(ReadProjectFile(*doc, sample("sample.rmw"), nullptr), 0);
    doc->base_level_path.assign(dir.path("sample.tr4"));
    doc->new_level_path.assign(dir.path("built.tr4"));
    doc->script_path.assign(dir.path("sample_project.scp"));
    const std::string path = dir.path("monkey.rmw");
    WriteProjectFile(*doc, path);
    return path;
}

// Restores the working folder, which the run moves into its own folder so that a relative
// path the monkey types names a file there.
struct WorkingFolder {
    explicit WorkingFolder(const fs::path& to) : before(fs::current_path()) {
        fs::current_path(to);
    }
    ~WorkingFolder() { fs::current_path(before); }
    fs::path before;
};

struct Monkey : testing::Test {
    void SetUp() override { REQUIRE_DISPLAY(); }

    // Runs the monkey with `defaults` (or the environment's seed and count), for as many seeds
    // as RW_MONKEY_RUNS asks.
    void run(test::MonkeyConfig defaults) {
        test::MonkeyConfig config = test::MonkeyConfigFromEnvironment(defaults);
        const char* runs_text = std::getenv("RW_MONKEY_RUNS");
        const int runs = runs_text != nullptr ? std::max(1, std::atoi(runs_text)) : 1;
        for (int run = 0; run < runs && !HasFailure(); ++run, ++config.seed)
            run_once(config);
    }

    // One run on a fresh window; checks the window survived it whole.
    void run_once(const test::MonkeyConfig& config) {
        const test::TempDir dir;
        const std::string project = prepare_folder(dir);
        WorkingFolder working(dir.root());
        test::Monkey monkey(config, dir.root());
        EditorOptions options;
        options.project_path = project;
        TForm1 form(options, std::make_unique<test::MonkeyDialogs>(monkey));
        form.show();
        form.ShowToolWindows();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(form.base_level().is_loaded());

        monkey.Run(form);
        std::cout << monkey.Summary() << '\n';

        for (const std::string& modal : monkey.unexpected_modals())
            ADD_FAILURE() << "a dialog that waits for a user showed: " << modal;
        for (const std::string& change : monkey.changed_by_refresh())
            ADD_FAILURE() << "showing the document again changed it:\n" << change;
        EXPECT_TRUE(form.isVisible()) << monkey.ReplayText();

        // The document as the monkey left it saves, and reads back to the same bytes.
        const std::string saved = dir.path("final.rmw"), again = dir.path("final_again.rmw");
        monkey.forced_save = saved;
        ASSERT_TRUE(form.SaveAs1Click()) << monkey.ReplayText();
        auto reread = std::make_unique<LevelDocument>();
        ASSERT_EQ(ReadProjectFile(*reread, saved, nullptr), 0) << monkey.ReplayText();
        WriteProjectFile(*reread, again);
        EXPECT_EQ(test::read_file(saved), test::read_file(again)) << monkey.ReplayText();
        // Opened in the window and saved from it again, it is still the same.
        const std::string reopened = dir.path("final_reopened.rmw");
        ASSERT_TRUE(form.OpenProject(saved)) << monkey.ReplayText();
        monkey.forced_save = reopened;
        ASSERT_TRUE(form.SaveAs1Click()) << monkey.ReplayText();
        EXPECT_EQ(test::read_file(saved), test::read_file(reopened)) << monkey.ReplayText();
        if (HasFailure()) std::cerr << monkey.ReplayText();
    }
};

TEST_F(Monkey, RandomEventsOnTheMainWindowLeaveADocumentThatSavesAndReadsBackTheSame) {
    run({.seed = 12, .events = 1000});
}

}  // namespace
}  // namespace rw
