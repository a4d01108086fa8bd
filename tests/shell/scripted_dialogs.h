#pragma once
// A ShellDialogs that answers by script and remembers what it was asked, for the window tests.

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/shell_dialogs.h"

namespace rw::test {

struct ScriptedDialogs : ShellDialogs {
    void show_message(const std::string& text) override { messages.push_back(text); }
    void show_error(const std::string& text) override { errors.push_back(text); }
    bool confirm(const std::string& text) override {
        questions.push_back(text);
        return confirm_answer;
    }
    SaveAnswer ask_save_changes(const std::string& text) override {
        save_questions.push_back(text);
        return save_answer;
    }
    std::string open_file(const std::string&, const std::string& filter) override {
        filters.push_back(filter);
        return next(files_to_open);
    }
    std::string save_file(const std::string&, const std::string& filter,
                          const std::string&) override {
        filters.push_back(filter);
        return next(files_to_save);
    }
    // Runs `modal` on the dialog instead of its event loop: it sets the controls and presses
    // its buttons; the dialog's result after that is the answer.
    bool run_modal(QDialog& dialog) override {
        ++modal_runs;
        dialog.setResult(QDialog::Rejected);
        if (modal) modal(dialog);
        return dialog.result() == QDialog::Accepted;
    }

    static std::string next(std::deque<std::string>& queue) {
        if (queue.empty()) return {};
        std::string front = queue.front();
        queue.pop_front();
        return front;
    }

    bool confirm_answer = true;
    SaveAnswer save_answer = SaveAnswer::kCancel;
    std::deque<std::string> files_to_open, files_to_save;
    std::function<void(QDialog&)> modal;

    std::vector<std::string> messages, errors, questions, save_questions, filters;
    int modal_runs = 0;
};

}  // namespace rw::test
