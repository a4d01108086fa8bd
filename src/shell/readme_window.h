#pragma once
// "freadme": the user's guide, readme.txt from beside the program, as read-only text.

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace rw {

class TForm1;

inline constexpr const char* kReadmeFileName = "readme.txt";

// The text of readme.txt from the first of `folders` that has it; when none has it (or it
// cannot be read), a text that says so and names the folders searched.
std::string ReadmeText(const std::vector<std::string>& folders);

class Tfreadme : public QDialog {
  public:
    explicit Tfreadme(TForm1& form);

    // Loads readme.txt from the editor's data folders.
    void FormCreate();

    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace rw
