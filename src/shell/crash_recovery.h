#pragma once
// Unsaved work kept safe while the editor runs: every minute a document with unsaved changes is
// written to a recovery file of its own session in the user's data folder, on a worker thread
// from a copy, so the window never waits for the deflating. A save, a clean exit or a discarded
// document removes the file; a session that ended any other way leaves it for the next start.

#include <QDateTime>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "document/level_document.h"

namespace rw {

// How often unsaved work is written; the environment variable shortens it (for tests).
inline constexpr int kRecoveryIntervalMs = 60000;
inline constexpr const char* kRecoveryIntervalVariable = "ROOMWRIGHT_RECOVERY_INTERVAL_MS";
int RecoveryIntervalMs();

// $XDG_DATA_HOME/Roomwright/recovery (or the platform's per-user data folder).
std::string RecoveryFolder();

// The recovery file a session left behind.
struct RecoveryEntry {
    std::string file;     // the copy of the document, a project file
    std::string project;  // the project it belongs to; empty for one never saved
    QDateTime written;    // when the copy was last written
};

// The question that offers an entry back, naming its project and the time it was written.
std::string RecoveryQuestion(const RecoveryEntry& entry);

class CrashRecovery {
  public:
    // This session's recovery files in `folder`; the process id tells sessions apart.
    explicit CrashRecovery(std::string folder);
    ~CrashRecovery();  // waits for a write under way; leaves the files
    CrashRecovery(const CrashRecovery&) = delete;
    CrashRecovery& operator=(const CrashRecovery&) = delete;

    // Starts writing `snapshot`, the document of `project`, unless a write is still under way
    // (false then). A failure of the previous write is returned once by take_failure().
    bool Write(std::unique_ptr<LevelDocument> snapshot, std::string project);
    void Wait();
    // Removes this session's files, after any write under way.
    void Discard();
    // The failure of the last write that finished, once; empty when none.
    std::string take_failure();

    // Files left by sessions that are not running, newest first. Those whose project has been
    // saved since (the project is newer) are removed instead.
    std::vector<RecoveryEntry> Leftovers();
    // Takes a left entry over as this session's own, so its work stays on disk while restored.
    void Adopt(const RecoveryEntry& entry);
    static void Remove(const RecoveryEntry& entry);

    const std::string& file() const { return file_; }

  private:
    void collect();

    std::string folder_, file_, about_;
    std::future<void> writing_;
    std::string failure_;
};

}  // namespace rw
