#pragma once
// The language window: the list of languages, whose choice shows every window in that language
// at once, and the translator's part (Shift+F2) with every window's texts in a tree, a primary
// and a secondary language side by side, the secondary one edited in place and saved as a
// language file in the user's language folder.

#include <QString>

#include "localisation/language_file.h"
#include "shell/tool_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace rw {

inline constexpr const char* kLanguageCaption = "Select a language or Press Shift+F2";

class TFlanguage : public ToolWindow {
  public:
    explicit TFlanguage(TForm1& form);

    // Shows the window; `translate` opens the translator's part as well.
    void Open(bool translate);
    // Shift+F2: opens the window on the translator's part, or shows and hides that part.
    void ShiftF2();
    bool translating() const;

    // Handlers.
    void ListBox1Click();    // shows every window in the chosen language
    void ComboBox1Change();  // the primary language
    void ComboBox2Change();  // the secondary language, the one edited
    void Button1Click();     // "Save"
    void TreeView1Edited(QTreeWidgetItem* item, int column);

    // The list selects the language shown.
    void refresh() override;

    // The file the secondary language is saved to, and its texts with the edits.
    QString secondary_path() const;
    const LanguageFile& secondary() const { return secondary_; }
    bool edited() const { return edited_; }

    QListWidget* ListBox1 = nullptr;
    QWidget* Panel2 = nullptr;  // the translator's part
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label3 = nullptr;  // what became of the last save

  private:
    void build_translator(QWidget* panel);
    void show_translator(bool shown);
    void read_secondary();
    void fill_tree();
    // Asks about unsaved edits of the secondary language; false when the user cancels.
    bool keep_or_drop_edits();

    LanguageFile primary_;
    LanguageFile secondary_;
    int primary_index_ = -1;
    int secondary_index_ = -1;
    bool edited_ = false;
};

}  // namespace rw
