/*
 * Sends every message box, question and file choice to Qt's standard dialogs over one parent
 * widget, all captioned "Roomforge". The two file choices share one setup and one way to read the
 * answer, and an empty string stands for a cancelled or empty choice.
 */
#include "shell/shell_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <memory>

namespace rw {

namespace {

const char* kBoxCaption = "Roomforge";

QString text_of(const std::string& s) {
    return QString::fromStdString(s);
}

// Qt's own dialog, which filters names without regard to letter case (LEVEL1.PHD).
QFileDialog* file_dialog(QWidget* parent, const std::string& caption, const std::string& filter) {
    // The starting directory is left empty, so Qt picks it.
    auto* dialog = new QFileDialog(parent, text_of(caption), {}, text_of(filter));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    // The caller's unique_ptr owns the dialog, so it must not also delete itself when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

std::string chosen_file(QFileDialog& dialog) {
    // Cancelling, or accepting with no file selected, both give the empty string that callers read
    // as "no file".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

// The base version just runs the dialog; a scripted ShellDialogs can override it to answer without
// showing anything.
bool ShellDialogs::run_modal(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

void QtShellDialogs::show_message(const std::string& text) {
    QMessageBox::information(parent_, kBoxCaption, text_of(text));
}

bool QtShellDialogs::confirm(const std::string& text) {
    return QMessageBox::question(parent_, kBoxCaption, text_of(text)) == QMessageBox::Yes;
}

void QtShellDialogs::show_error(const std::string& text) {
    QMessageBox::critical(parent_, kBoxCaption, text_of(text));
}

SaveAnswer QtShellDialogs::ask_save_changes(const std::string& text) {
    const auto answer =
        QMessageBox::question(parent_, kBoxCaption, text_of(text),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) return SaveAnswer::kYes;
    if (answer == QMessageBox::No) return SaveAnswer::kNo;
    // Any answer other than Yes or No counts as Cancel.
    return SaveAnswer::kCancel;
}

std::string QtShellDialogs::open_file(const std::string& caption, const std::string& filter) {
    std::unique_ptr<QFileDialog> dialog(file_dialog(parent_, caption, filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be accepted.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return chosen_file(*dialog);
}

std::string QtShellDialogs::save_file(const std::string& caption, const std::string& filter,
                                      const std::string& default_suffix) {
    std::unique_ptr<QFileDialog> dialog(file_dialog(parent_, caption, filter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one added.
    dialog->setDefaultSuffix(text_of(default_suffix));
    return chosen_file(*dialog);  // Qt asks before overwriting
}

}  // namespace rw
