/*
 * Keeps recovery copies of the open document: each session writes session-<pid>.rmw and a .txt
 * naming its project into the recovery folder. Write runs one write at a time on a std::async
 * thread; collect turns a finished write's exception into failure_, which take_failure hands out
 * once. At start, Leftovers finds files of sessions whose process is gone, deletes those whose
 * project was saved later and returns the rest newest first; Adopt renames a chosen one to this
 * session's name, Remove deletes one with its .txt.
 */
#include "shell/crash_recovery.h"

#include <unistd.h>

#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "document/project_file.h"
#include "levelfile/errors.h"

namespace rw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSessionPrefix = "session-";
constexpr const char* kProjectLine = "project=";

// session_name(4242) gives "session-4242", so the copy is session-4242.rmw.
std::string session_name(long pid) {
    return kSessionPrefix + std::to_string(pid);
}

// The text file beside a recovery file that names its project.
std::string about_file(const std::string& recovery_file) {
    // recovery/session-4242.rmw gives recovery/session-4242.txt.
    return fs::path(recovery_file).replace_extension(".txt").string();
}

// Written whole to a temporary file and renamed over the old one, as every save is.
void write_about(const std::string& path, const std::string& project) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kProjectLine << project << '\n';
        out.flush();
        // The stream is checked after the flush, so a failed open or write throws before the
        // rename and the old file stays.
        if (!out) throw FileError(temporary, std::strerror(errno));
    }
    std::error_code error;
    // Renaming over the old file means a reader finds the old project line or the new one, never
    // half a file.
    fs::rename(temporary, path, error);
    if (error) throw FileError(path, error.message());
}

std::string read_project(const std::string& about) {
    std::ifstream in(about, std::ios::binary);
    std::string line;
    // Only a first line starting with "project=" counts; a missing file or other text gives an
    // empty project, which RecoveryQuestion treats as a level never saved.
    if (!std::getline(in, line) || line.rfind(kProjectLine, 0) != 0) return {};
    return line.substr(std::char_traits<char>::length(kProjectLine));
}

// Whether process `pid` is another editor still running, whose files are in use.
bool running_editor(long pid) {
    // kill with signal 0 sends nothing and only checks the process: on failure EPERM means it
    // exists under another user and counts as running, any other error as gone.
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0) return errno == EPERM;
    std::error_code e1, e2;
    // A live pid may belong to another program: the two /proc exe links tell an editor apart. If
    // either cannot be read the process counts as an editor, so its files are left alone.
    const fs::path theirs = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", e1);
    const fs::path ours = fs::read_symlink("/proc/self/exe", e2);
    return e1 || e2 || theirs == ours;
}

}  // namespace

int RecoveryIntervalMs() {
    bool ok = false;
    // A value of 500 gives 500 ms; unset, non-numeric, zero or negative values give 60000.
    const int ms = qEnvironmentVariableIntValue(kRecoveryIntervalVariable, &ok);
    return ok && ms > 0 ? ms : kRecoveryIntervalMs;
}

std::string RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
           "/Roomwright/recovery";
}

std::string RecoveryQuestion(const RecoveryEntry& entry) {
    const std::string what = entry.project.empty() ? "a level that was never saved" : entry.project;
    return "Roomwright did not close normally. Unsaved changes to " + what + " were kept at " +
           entry.written.toString("yyyy-MM-dd hh:mm:ss").toStdString() + ". Restore them?";
}

CrashRecovery::CrashRecovery(std::string folder)
    : folder_(std::move(folder)),
      file_(folder_ + "/" + session_name(static_cast<long>(::getpid())) + ".rmw"),
      about_(about_file(file_)) {}

CrashRecovery::~CrashRecovery() {
    Wait();
}

bool CrashRecovery::Write(std::unique_ptr<LevelDocument> snapshot, std::string project) {
    // One write at a time: one still running makes this call return false and the snapshot is
    // dropped; a finished one is collected first so its failure is kept.
    if (writing_.valid()) {
        if (writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        collect();
    }
    // The lambda owns the snapshot and the project name; it also holds this, which is why the
    // destructor waits.
    writing_ = std::async(std::launch::async,
                          [this, doc = std::move(snapshot), project = std::move(project)] {
                              std::error_code error;
                              fs::create_directories(folder_, error);
                              if (error) throw FileError(folder_, error.message());
                              write_about(about_, project);
                              WriteProjectFile(*doc, file_);
                          });
    return true;
}

void CrashRecovery::collect() {
    try {
        // get() rethrows the worker's exception and leaves writing_ invalid, so no write is
        // collected twice.
        writing_.get();
    } catch (const std::exception& e) {
        failure_ = e.what();
    }
}

void CrashRecovery::Wait() {
    if (writing_.valid()) collect();
}

void CrashRecovery::Discard() {
    Wait();
    std::error_code ignored;
    // Errors are ignored: a file never written is simply absent.
    fs::remove(file_, ignored);
    fs::remove(about_, ignored);
}

std::string CrashRecovery::take_failure() {
    // A write still running is not waited for; its failure comes with a later call.
    if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        collect();
    return std::exchange(failure_, {});
}

std::vector<RecoveryEntry> CrashRecovery::Leftovers() {
    std::vector<RecoveryEntry> entries;
    std::error_code error;
    // A missing folder sets error and the loop runs no times, giving an empty list.
    for (const fs::directory_entry& item : fs::directory_iterator(folder_, error)) {
        const fs::path& path = item.path();
        const std::string stem = path.stem().string();
        if (path.extension() != ".rmw" || stem.rfind(kSessionPrefix, 0) != 0) continue;
        // This session's own file is never offered.
        if (path.string() == file_) continue;
        char* end = nullptr;
        // strtol reads the digits after the prefix; anything left over, as in session-12a, means
        // the name is skipped.
        const long pid = std::strtol(stem.c_str() + std::strlen(kSessionPrefix), &end, 10);
        if (end == nullptr || *end != '\0' || running_editor(pid)) continue;
        RecoveryEntry entry{path.string(), read_project(about_file(path.string())),
                            QFileInfo(QString::fromStdString(path.string())).lastModified()};
        const QFileInfo project(QString::fromStdString(entry.project));
        // A project saved five minutes after the copy was written is newer, so the copy is deleted
        // instead of offered.
        if (!entry.project.empty() && project.exists() && project.lastModified() >= entry.written) {
            Remove(entry);  // the project was saved after this copy
            continue;
        }
        entries.push_back(std::move(entry));
    }
    // Newest first, by each recovery file's modification time.
    std::sort(entries.begin(), entries.end(),
              [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.written > b.written; });
    return entries;
}

void CrashRecovery::Adopt(const RecoveryEntry& entry) {
    Wait();
    std::error_code error;
    // Under this session's name the restored work is overwritten by later writes and removed by
    // Discard.
    fs::rename(entry.file, file_, error);
    if (error) throw FileError(entry.file, error.message());
    fs::remove(about_file(entry.file), error);
    write_about(about_, entry.project);
}

void CrashRecovery::Remove(const RecoveryEntry& entry) {
    std::error_code ignored;
    // Errors are ignored, so removing an entry already gone does nothing.
    fs::remove(entry.file, ignored);
    fs::remove(about_file(entry.file), ignored);
}

}  // namespace rw
