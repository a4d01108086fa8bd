#pragma once
// Every message box, question and file choice of the editor goes through one object, so tests
// answer them by script while the program shows Qt's own dialogs.

#include <string>

#include "levelfile/sinks.h"

class QDialog;
class QWidget;

namespace rw {

enum class SaveAnswer { kYes, kNo, kCancel };

class ShellDialogs : public MessageSink {
  public:
    // show_message: an information box; confirm: a Yes/No question (true is Yes).
    // An error box with an OK button.
    virtual void show_error(const std::string& text) { show_message(text); }
    // "Save the changes?" with Yes, No and Cancel.
    virtual SaveAnswer ask_save_changes(const std::string& text) = 0;
    // A file to open or to save as; empty when the user cancelled. `filter` is in Qt's form
    // ("Roomwright's RMW file format (*.rmw)"); matching ignores letter case.
    virtual std::string open_file(const std::string& caption, const std::string& filter) = 0;
    virtual std::string save_file(const std::string& caption, const std::string& filter,
                                  const std::string& default_suffix) = 0;
    // Runs one of the editor's own modal dialogs; true when it closed with OK.
    virtual bool run_modal(QDialog& dialog);
};

// The dialogs shown to the user, over `parent`.
class QtShellDialogs : public ShellDialogs {
  public:
    explicit QtShellDialogs(QWidget* parent) : parent_(parent) {}
    void show_message(const std::string& text) override;
    bool confirm(const std::string& text) override;
    void show_error(const std::string& text) override;
    SaveAnswer ask_save_changes(const std::string& text) override;
    std::string open_file(const std::string& caption, const std::string& filter) override;
    std::string save_file(const std::string& caption, const std::string& filter,
                          const std::string& default_suffix) override;

  private:
    QWidget* parent_;
};

}  // namespace rw
