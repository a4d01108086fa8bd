#pragma once
// The monkey: random events on the real main window, drawn from a seeded generator so that a
// failure replays from its seed. Clicks with random modifiers in the 3D view, keys of the key
// table, menu commands, random values in the controls of every tool window (found by walking
// each window's children, so a new window is covered without naming it), and every message,
// question, file choice and modal dialog answered at random. Files it chooses lie in its own
// folder.

#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/shell_dialogs.h"

class QDialog;
class QWidget;
class QWindow;

namespace rw {
class TForm1;
}

namespace rw::test {

struct MonkeyConfig {
    uint64_t seed = 1;
    int events = 600;
    bool verbose = false;  // every event on the error stream as it happens
};

// The configuration with RW_MONKEY_SEED, RW_MONKEY_EVENTS and RW_MONKEY_VERBOSE of the
// environment in place of the defaults given.
MonkeyConfig MonkeyConfigFromEnvironment(MonkeyConfig defaults);

class Monkey {
  public:
    // `folder` receives every file the monkey chooses or saves.
    Monkey(const MonkeyConfig& config, std::filesystem::path folder);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs the configured number of events on `form`. A real modal dialog that shows up (one
    // that bypassed ShellDialogs and would wait for a user) is closed and reported in
    // unexpected_modals().
    void Run(TForm1& form);

    // What a failure message needs to replay the run: the seed, the event count and the last
    // events.
    std::string ReplayText() const;

    const std::vector<std::string>& unexpected_modals() const { return unexpected_modals_; }
    // Times that showing the document again in every window changed it.
    const std::vector<std::string>& changed_by_refresh() const { return changed_by_refresh_; }
    int messages_shown() const { return messages_shown_; }
    int modal_runs() const { return modal_runs_; }
    // Events of each kind, for the run's summary line.
    std::string Summary() const;

    // ---- Used by the dialogs ----
    uint64_t random(uint64_t below);  // 0 .. below-1
    bool chance(double p);
    void note(const std::string& what);  // one step of the current event, for the replay text
    std::string OpenFileAnswer(const std::string& filter);
    std::string SaveFileAnswer(const std::string& default_suffix);
    // Drives a modal dialog as a user would: a few random controls, then one of its buttons.
    bool RunModal(QDialog& dialog);
    void CountMessage() { ++messages_shown_; }
    // The project file the next "Save As" answers with, for the final save.
    std::string forced_save;

  private:
    void one_event(TForm1& form, int index);
    void click_view(TForm1& form);
    void press_key(TForm1& form);
    void menu_command(TForm1& form);
    void tool_window_control(TForm1& form);
    void click_preview(TForm1& form);
    // One random act on one of `root`'s controls; false when it has none to act on.
    bool act_on_control(QWidget& root);
    void act_on(QWidget& widget);
    void settle();
    void check_refresh_keeps_document(TForm1& form);
    void watch_for_modals();
    void watchdog();

    std::string path_in_folder(const std::string& stem, const std::string& suffix);

    MonkeyConfig config_;
    std::filesystem::path folder_;
    std::mt19937_64 generator_;
    TForm1* form_ = nullptr;
    std::deque<std::string> recent_;  // the last steps, newest last
    mutable std::mutex recent_mutex_;
    std::vector<std::string> unexpected_modals_, changed_by_refresh_;
    std::set<QDialog*> driven_;  // modal dialogs the monkey is answering now
    std::vector<std::string> saved_projects_;
    int messages_shown_ = 0, modal_runs_ = 0, modal_depth_ = 0, event_index_ = 0;
    int counts_[6] = {};
    std::atomic<int64_t> last_progress_ms_{0};
    std::atomic<bool> stop_watchdog_{false};
};

// A ShellDialogs whose every answer is the monkey's random choice.
class MonkeyDialogs : public ShellDialogs {
  public:
    explicit MonkeyDialogs(Monkey& monkey) : monkey_(monkey) {}
    void show_message(const std::string& text) override;
    void show_error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    SaveAnswer ask_save_changes(const std::string& text) override;
    std::string open_file(const std::string& caption, const std::string& filter) override;
    std::string save_file(const std::string& caption, const std::string& filter,
                          const std::string& default_suffix) override;
    bool run_modal(QDialog& dialog) override;

  private:
    Monkey& monkey_;
};

}  // namespace rw::test
