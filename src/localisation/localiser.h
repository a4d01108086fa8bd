#pragma once
// Shows the editor's windows in the chosen language: at once in every open window, and in every
// window made later as it comes up. A text is looked up by its window's section and its key in
// the language's file; a text the file lacks, or a language without a file, shows the English
// of the base file. Only texts that still show one of their known wordings are replaced, so a
// control showing data (a room's name in place of "None") keeps it.

#include <QObject>
#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "localisation/language_file.h"
#include "localisation/languages.h"

class QWidget;

namespace rw {

class Localiser : public QObject {
  public:
    // `root` is the main window: it and the windows it owns are translated. `folders` are
    // searched in order for language files; the first is the user's own, where the language
    // window saves.
    Localiser(QWidget& root, std::vector<QString> folders);

    // The entry of the language list shown now.
    int current_language_index() const { return index_; }
    // Shows every window in the language of the list's entry `index` (English for an index
    // out of the list). False when the language has no file, so the windows show English.
    bool apply_language(int index);
    // Shows one window in the current language.
    void localise(QWidget& window);

    // The file of a language as found in the folders (empty when none has it), and its path.
    LanguageFile read_language(int index, QString* path = nullptr) const;
    const LanguageFile& english() const { return english_; }
    // The English of every text: the base file's or, without one, what the open windows
    // showed before they were translated.
    std::vector<LanguageEntry> english_texts() const;
    const std::vector<QString>& folders() const { return folders_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool owns(const QWidget& window) const;
    void learn(const LanguageFile& language);
    bool known(const std::string& section, const std::string& key, const QString& text) const;

    QWidget& root_;
    std::vector<QString> folders_;
    int index_ = kEnglishLanguage;
    LanguageFile english_;
    LanguageFile current_;
    // Every wording of a text met so far, by section and key: a control showing one of them
    // still shows the text, not data.
    std::map<std::pair<std::string, std::string>, std::set<QString>> wordings_;
};

// Reads a language file; an empty file when it is missing or cannot be read. Files beyond a
// size no language file reaches are refused.
LanguageFile read_language_file(const QString& path, std::vector<LanguageProblem>* problems,
                                bool* found = nullptr);
// Writes a language file whole, replacing the old one only once the new one is complete.
// False (with the cause in `error`) when it cannot be written.
bool write_language_file(const QString& path, const LanguageFile& file, QString* error);

}  // namespace rw
