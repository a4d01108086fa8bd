// Crash recovery of the main window: unsaved work written every minute, removed once saved or
// closed cleanly, and offered back at the next start when a session ended without either.

#include <QTimer>

#include "document/project_file.h"
#include "shell/crash_recovery.h"
#include "shell/main_form.h"

namespace rw {

namespace {

// Nothing written yet: the next tick with unsaved changes writes.
constexpr uint64_t kNothingWritten = UINT64_MAX;

}  // namespace

void TForm1::StartCrashRecovery() {
    recovery_ = std::make_unique<CrashRecovery>(RecoveryFolder());
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { AutosaveTick(); });
    timer->start(RecoveryIntervalMs());
}

void TForm1::AutosaveTick() {
    if (!recovery_ || Busy()) return;
    const std::string failure = recovery_->take_failure();
    if (!failure.empty())
        set_status(0, QString::fromStdString("The recovery copy was not written: " + failure));
    if (!IsModified()) return;
    const uint64_t count = editor_state_->modification_count;
    const std::string& project = editor_state_->project_path;
    if (count == autosaved_count_ && project == autosaved_project_) return;
    // The copy is taken here, on the window's thread; the worker only reads it.
    if (recovery_->Write(std::make_unique<LevelDocument>(*document_), project)) {
        autosaved_count_ = count;
        autosaved_project_ = project;
    }
}

void TForm1::DiscardRecovery() {
    if (!recovery_) return;
    recovery_->Discard();
    autosaved_count_ = kNothingWritten;
}

bool TForm1::OfferRecovery() {
    if (!recovery_) return false;
    for (const RecoveryEntry& entry : recovery_->Leftovers()) {
        if (!dialogs_->confirm(RecoveryQuestion(entry))) {
            CrashRecovery::Remove(entry);
            continue;
        }
        if (!ConfirmDiscardChanges()) return false;
        if (RestoreRecovery(entry)) return true;
        CrashRecovery::Remove(entry);  // unreadable: the reader said why
    }
    return false;
}

bool TForm1::RestoreRecovery(const RecoveryEntry& entry) {
    try {
        BusyScope busy(*this);
        if (ReadProjectFile(*document_, entry.file, dialogs_.get()) != 0) return false;
    } catch (const std::exception& e) {
        dialogs_->show_error(entry.file + ": " + e.what());
        return false;
    }
    editor_state_->project_path = entry.project;
    mark_saved();
    // The copy becomes this session's own until the work is saved, and the work is unsaved.
    recovery_->Adopt(entry);
    ++editor_state_->modification_count;
    AfterProjectLoad();
    return true;
}

}  // namespace rw
