// Crash recovery: unsaved work is written to a recovery file while the editor runs, removed once
// saved, and offered back, with its edits, at the start after a session that was killed.

#include "shell/crash_recovery.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <memory>

#include "document/project_file.h"
#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"
#include "temp_dir.h"
#include "user_folders.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

// Builds the path of a file in the samples folder that RW_SAMPLES_DIR gives at build time.
std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// A process id no running program has.
constexpr long kEndedSession = 999999999;

// Each test works on a copy of the sample project in a temporary folder, and under a test
// UserFolders, so recovery files land in its data folder. SetUp records the project's room count
// as the baseline, and a recovered document is recognised by having one room more.
struct CrashRecoveryTest : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        project = dir.path("level.rmw");
        fs::copy_file(sample("sample.rmw"), project);
        auto doc = std::make_unique<LevelDocument>();  // too big for the stack
        ASSERT_EQ(ReadProjectFile(*doc, project, nullptr), 0);
        rooms_in_project = doc->room_count;
    }

    // Starts a main form on path, or on no project when path is empty, with fresh scripted
    // dialogs. dialogs is pointed anew on each call, so it belongs to the form started last.
    std::unique_ptr<TForm1> start(const std::string& path = "") {
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        dialogs = scripted.get();
        EditorOptions options;
        options.project_path = path;
        return std::make_unique<TForm1>(options, std::move(scripted));
    }
    static void trigger(TForm1& form, const char* item) {
        form.menuBar()->findChild<QAction*>(item)->trigger();
    }
    // Returns -1 when the file cannot be read. A missing or half-written copy therefore never
    // counts as holding more rooms than the project.
    static int rooms_in(const std::string& file) {
        auto doc = std::make_unique<LevelDocument>();
        if (ReadProjectFile(*doc, file, nullptr) != 0) return -1;
        return doc->room_count;
    }
    // The recovery folder as the editor places it under the test's data folder.
    std::string folder() const { return folders.data() + "/Roomwright/recovery"; }

    // Leaves a recovery file as a session that ended without closing would: the document with
    // one room more than the project, for `owner` (empty: never saved).
    RecoveryEntry leave_recovery(const std::string& owner) {
        auto doc = std::make_unique<LevelDocument>();
        EXPECT_EQ(ReadProjectFile(*doc, project, nullptr), 0);
        // The extra room is a copy of room 1 stored after the last one. That is enough to tell the
        // recovered document from the project.
        doc->room(doc->room_count + 1) = doc->room(1);
        ++doc->room_count;
        fs::create_directories(folder());
        // The file is named after kEndedSession, so it belongs to no live session.
        const std::string base = folder() + "/session-" + std::to_string(kEndedSession);
        WriteProjectFile(*doc, base + ".rmw");
        // The .txt beside the copy names the owning project; an empty owner line marks work that
        // was never saved.
        std::ofstream(base + ".txt") << "project=" << owner << '\n';
        return {base + ".rmw", owner, {}};
    }
    // Makes the project look saved `seconds` from now.
    void touch_project(int seconds) {
        // Moving the project's time lets a test order its save against the copy. For example,
        // touch_project(-60) makes the project a minute older than the copy.
        fs::last_write_time(project,
                            fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
    }

    test::UserFolders folders;
    test::TempDir dir;
    std::string project;
    int rooms_in_project = 0;
    test::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(CrashRecoveryTest, UnsavedWorkIsWrittenOnlyWhileUnsavedAndASaveRemovesIt) {
    auto form = start(project);
    CrashRecovery& recovery = *form->recovery();
    // Each AutosaveTick is followed by Wait, so the check sees the write once it has finished.
    form->AutosaveTick();
    recovery.Wait();
    EXPECT_FALSE(fs::exists(recovery.file()));  // nothing unsaved

    // Cloning a room is the edit, after which the copy holds rooms_in_project + 1 rooms.
    trigger(*form, "Clone1");
    ASSERT_TRUE(form->IsModified());
    form->AutosaveTick();
    recovery.Wait();
    ASSERT_TRUE(fs::exists(recovery.file()));
    EXPECT_EQ(fs::path(recovery.file()).parent_path(), fs::path(folder()));
    EXPECT_EQ(rooms_in(recovery.file()), rooms_in_project + 1);
    EXPECT_EQ(recovery.take_failure(), "");

    trigger(*form, "Save1");
    EXPECT_FALSE(form->IsModified());
    EXPECT_FALSE(fs::exists(recovery.file()));
    // A save also leaves no companion file behind: the whole recovery folder is empty.
    EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(CrashRecoveryTest, AnOrderlyEndRemovesTheRecoveryFile) {
    std::string file;
    {
        auto form = start(project);
        trigger(*form, "Clone1");
        form->AutosaveTick();
        form->recovery()->Wait();
        file = form->recovery()->file();
        ASSERT_TRUE(fs::exists(file));
        // Answering No lets close go on without writing the project, yet the recovery file must
        // still be gone afterwards.
        dialogs->save_answer = SaveAnswer::kNo;  // close without saving
        form->close();
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(CrashRecoveryTest, ALeftRecoveryIsOfferedNamingItsProjectAndRestoredAsUnsavedWork) {
    const RecoveryEntry left = leave_recovery(project);
    // The project is made a minute older than the copy, so the copy is the newer work and is
    // offered.
    touch_project(-60);
    auto form = start();
    ASSERT_TRUE(form->OfferRecovery());
    ASSERT_EQ(dialogs->questions.size(), 1u);
    const std::string& question = dialogs->questions[0];
    EXPECT_NE(question.find(project), std::string::npos) << question;
    // rfind at position 0 checks that the question starts with this text.
    EXPECT_EQ(question.rfind("Roomwright did not close normally. Unsaved changes to ", 0), 0u);
    EXPECT_NE(question.find(" were kept at 20"), std::string::npos) << question;
    EXPECT_EQ(form->document().room_count, rooms_in_project + 1);
    EXPECT_EQ(form->editor_state().project_path, project);
    EXPECT_TRUE(form->IsModified());
    // The work stays on disk as this session's own until it is saved.
    EXPECT_FALSE(fs::exists(left.file));
    // The restored work is written under this session's own recovery file.
    EXPECT_EQ(rooms_in(form->recovery()->file()), rooms_in_project + 1);
    trigger(*form, "Save1");
    EXPECT_EQ(rooms_in(project), rooms_in_project + 1);
    EXPECT_TRUE(fs::is_empty(folder()));
}

// There are two ways a left copy goes unused: the user declines it, or the project was saved after
// the copy, so the copy is dropped without a question. In both cases both files of the copy are
// deleted, and the new form keeps its empty document.
TEST_F(CrashRecoveryTest, ADeclinedOrOutdatedRecoveryIsRemovedAndTheDocumentKept) {
    const struct {
        const char* name;
        int project_age;  // seconds the project was saved before (negative: after) the copy
        bool answer;
        size_t questions;
    } cases[] = {{"declined", 60, false, 1}, {"project saved after the copy", -60, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecoveryEntry left = leave_recovery(project);
        // Negating the age gives the two cases. For "declined", age 60 gives touch_project(-60),
        // so the project is older, the copy is newer and is asked about. For age -60 it gives
        // touch_project(60), so the project is newer and no question comes.
        touch_project(-c.project_age);
        auto form = start();
        dialogs->confirm_answer = c.answer;
        EXPECT_FALSE(form->OfferRecovery());
        EXPECT_EQ(dialogs->questions.size(), c.questions);
        // A room count of 0 means the form started with no project and nothing was restored.
        EXPECT_EQ(form->document().room_count, 0);
        EXPECT_FALSE(fs::exists(left.file));
        EXPECT_FALSE(fs::exists(fs::path(left.file).replace_extension(".txt")));
    }
}

TEST_F(CrashRecoveryTest, WorkNeverSavedIsOfferedAsSuch) {
    leave_recovery("");
    auto form = start();
    ASSERT_TRUE(form->OfferRecovery());
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_NE(dialogs->questions[0].find("a level that was never saved"), std::string::npos);
    EXPECT_EQ(form->document().room_count, rooms_in_project + 1);
    EXPECT_EQ(form->editor_state().project_path, "");
    EXPECT_TRUE(form->IsModified());
}

// Runs a shell command line, returning what it printed; empty when it failed.
std::string run(const QString& command, int timeout_ms = 30000) {
    // On a timeout or a nonzero exit, the process is killed and waited on so no child keeps
    // running, and the result is empty.
    QProcess process;
    process.start("sh", {"-c", command});
    if (!process.waitForFinished(timeout_ms) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Output is trimmed, so a window id comes back without its trailing newline.
    return process.readAllStandardOutput().trimmed().toStdString();
}

// Runs the real editor as a separate process and drives it with xdotool key presses until a
// recovery copy holding the edit appears. It then kills the editor and checks that a new form
// offers that copy.
TEST_F(CrashRecoveryTest, AKilledEditorIsOfferedBackWithItsEditsAtTheNextStart) {
    // Without xdotool on the PATH the test fails rather than being skipped.
    ASSERT_FALSE(run("command -v xdotool").empty())
        << "this test types into the editor with xdotool";
    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The recovery interval is set only in the child's environment; this process's environment is
    // left as it is.
    environment.insert(kRecoveryIntervalVariable, "100");
    editor.setProcessEnvironment(environment);
    editor.start(QString(RW_PROGRAM_DIR) + "/roomyard", {QString::fromStdString(project)});
    ASSERT_TRUE(editor.waitForStarted());
    const QString pid = QString::number(editor.processId());
    // --sync waits, within the 30 s timeout, for a visible window of this pid whose title starts
    // with the caption prefix.
    const std::string window = run("timeout 30 xdotool search --sync --onlyvisible --all --pid " +
                                   pid + " --name '^Roomforge - '");
    ASSERT_FALSE(window.empty()) << "the editor's window did not appear";
    // The editor's copy is named after its process id, in the same session-<pid>.rmw form that
    // leave_recovery writes.
    const std::string copy = folder() + "/session-" + pid.toStdString() + ".rmw";

    // "&Clone Room" (Ctrl+L) on the main window; typed again should another window have taken
    // the focus, until a copy with the clone is written.
    int rooms = -1;
    QElapsedTimer waited;
    waited.start();
    // Each round focuses the window and types once, then polls for up to 2 s (20 × 100 ms). Rounds
    // repeat until the copy holds more rooms than the project or 30 s have passed.
    while (rooms <= rooms_in_project && waited.elapsed() < 30000) {
        run(QString("xdotool windowfocus %1; sleep 0.2; xdotool key --clearmodifiers ctrl+l")
                .arg(QString::fromStdString(window)));
        for (int i = 0; i < 20 && rooms <= rooms_in_project; ++i) {
            QThread::msleep(100);
            if (fs::exists(copy)) rooms = rooms_in(copy);
        }
    }
    editor.kill();  // SIGKILL: no chance to clean up
    editor.waitForFinished();
    EXPECT_EQ(editor.exitStatus(), QProcess::CrashExit);
    ASSERT_GT(rooms, rooms_in_project) << "no recovery copy with the edit was written";
    // The copy is read again after the kill, so the count compared is that of the copy as it was
    // last written.
    rooms = rooms_in(copy);

    auto form = start();
    ASSERT_TRUE(form->OfferRecovery());
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_NE(dialogs->questions[0].find(project), std::string::npos) << dialogs->questions[0];
    EXPECT_EQ(form->document().room_count, rooms);
    EXPECT_EQ(form->editor_state().project_path, project);
    EXPECT_TRUE(form->IsModified());
}

}  // namespace
}  // namespace rw
