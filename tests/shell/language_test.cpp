// The editor's windows in other languages: the English base file made from the windows
// themselves, switching every open window to a shipped translation and back, and the language
// window's list and translator.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "gl_test_environment.h"
#include "localisation/language_text.h"
#include "localisation/localiser.h"
#include "localisation/window_texts.h"
#include "scripted_dialogs.h"
#include "shell/language_window.h"
#include "shell/main_form.h"
#include "temp_dir.h"

namespace rw {
namespace {

// The English base file is read from the source folder, so rewriting it with RW_UPDATE_LANGUAGE
// changes the file kept with the sources.
const std::string kEnglishFile = std::string(RW_SOURCE_DIR) + "/data/languages/en.lng";
// Indexes into kLanguages and into the language window's list, whose order is checked in the menu
// test: 0 French, 3 German, 4 Italian, 5 Spanish.
constexpr int kFrench = 0;
constexpr int kGerman = 3;
constexpr int kSpanish = 5;
constexpr int kItalian = 4;  // no file is shipped for it

// window_texts_of starts its file from this text, so whatever write() keeps of it is part of the
// comparison with en.lng.
constexpr const char* kEnglishHeader =
    "# Roomwright language file: English, the base every other language falls back on.\n"
    "# Each [section] is a window; each line a text of it: the control's name and property\n"
    "# (text, hint, item0..., tab0..., column0...), \"caption\" for the window's own, or the\n"
    "# English of a control without a name, in quotes. This file is made from the windows by\n"
    "# the shell tests (LanguageFiles.TheEnglishFileHoldsEveryTextOfEveryWindow); after\n"
    "# changing a window's texts, run them with RW_UPDATE_LANGUAGE=1 to write it again.\n";

// Binary mode compares line endings byte for byte. A missing file gives an empty string.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Windows made when first asked for, opened through their menu items (the scripted dialogs
// return from a modal one at once), so that their texts are walked too.
void open_windows_made_on_demand(TForm1& form) {
    for (const char* item : {"Config1", "Credits1", "KeysGuide2", "keysGuide1", "Language1",
                             "ShowTolbar1", "RenderLevel1"}) {
        // Items are found by object name. ASSERT in a void helper returns only from the helper, so
        // later code in the test still runs.
        QAction* action = form.menuBar()->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
}

// Every text of every window of the form, as a language file.
LanguageFile window_texts_of(TForm1& form) {
    LanguageFile file = LanguageFile::parse(kEnglishHeader);
    // Windows without a section name are skipped. When two windows give the same section and key,
    // the first text found is kept.
    for (QWidget* window : windows_of(form)) {
        const std::string section = window_section(*window);
        if (section.empty()) continue;
        for (const WindowText& text : window_texts(*window))
            if (file.find(section, text.key) == nullptr)
                file.set(section, text.key, text.text.toStdString());
    }
    return file;
}

// Reports both ways: texts the windows have that the file lacks or holds differently, then file
// entries that no window has any more.
std::vector<std::string> differences(const LanguageFile& file, const LanguageFile& windows) {
    std::vector<std::string> found;
    for (const LanguageEntry& e : windows.entries()) {
        const std::string* text = file.find(e.section, e.key);
        if (text == nullptr)
            found.push_back("missing [" + e.section + "] " + e.key + " = " + e.text);
        else if (*text != e.text)
            found.push_back("changed [" + e.section + "] " + e.key + " = " + e.text);
    }
    for (const LanguageEntry& e : file.entries())
        if (windows.find(e.section, e.key) == nullptr)
            found.push_back("no longer in a window [" + e.section + "] " + e.key);
    return found;
}

struct LanguageFiles : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        // The user's language folder, where the language window saves, and settings of the
        // test's own.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            // The old values are recorded before setenv so TearDown can set them back. A variable
            // that was unset is recorded as an empty string.
            const char* old = std::getenv(name);
            saved_environment[name] = old != nullptr ? old : "";
        }
        // Language files the window saves and the form's settings go under the temporary folder.
        // The translator test later finds its saved file below data.
        setenv("XDG_DATA_HOME", data.root().c_str(), 1);
        setenv("XDG_CONFIG_HOME", data.path("config").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_environment)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // The form owns the scripted dialogs, and dialogs keeps a raw pointer to them so tests can set
    // answers. It is valid only while that form lives.
    std::unique_ptr<TForm1> make_form() {
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        dialogs = scripted.get();
        return std::make_unique<TForm1>(EditorOptions{}, std::move(scripted));
    }
    test::TempDir data;
    test::ScriptedDialogs* dialogs = nullptr;
    std::map<std::string, std::string> saved_environment;
};

TEST_F(LanguageFiles, TheEnglishFileHoldsEveryTextOfEveryWindow) {
    auto form = make_form();
    open_windows_made_on_demand(*form);
    const LanguageFile windows = window_texts_of(*form);
    ASSERT_GT(windows.size(), 50u);
    // With RW_UPDATE_LANGUAGE set to any value, the test writes the file from the windows and
    // skips the comparison.
    if (std::getenv("RW_UPDATE_LANGUAGE") != nullptr) {
        std::ofstream(kEnglishFile, std::ios::binary) << windows.write();
        GTEST_SKIP() << "wrote " << kEnglishFile;
    }
    const LanguageFile file = LanguageFile::parse(read_text(kEnglishFile));
    // Each difference becomes its own failure naming the entry. The whole-file comparison after it
    // also catches differences in order or layout.
    for (const std::string& difference : differences(file, windows))
        ADD_FAILURE() << difference;
    EXPECT_EQ(file.write(), windows.write())
        << "run the shell tests with RW_UPDATE_LANGUAGE=1 to write " << kEnglishFile << " again";
}

// Each window's texts, by window.
std::map<std::string, std::vector<std::string>> texts_by_window(TForm1& form) {
    // Unlike window_texts_of, windows without a section are kept under an empty name and duplicate
    // keys are not merged, so the comparison covers every text in order.
    std::map<std::string, std::vector<std::string>> all;
    for (QWidget* window : windows_of(form))
        for (const WindowText& text : window_texts(*window))
            all[window_section(*window)].push_back(text.key + "=" + text.text.toStdString());
    return all;
}

TEST_F(LanguageFiles, EveryTextOfTheWindowsIsInEachShippedTranslation) {
    auto form = make_form();
    open_windows_made_on_demand(*form);
    // Italian is left out, since no file is shipped for it.
    for (const int language : {kFrench, kGerman, kSpanish}) {
        const LanguageFile translation = form->localiser().read_language(language);
        SCOPED_TRACE(std::string(kLanguages[static_cast<size_t>(language)].file_name));
        ASSERT_FALSE(translation.empty());
        for (QWidget* window : windows_of(*form)) {
            const std::string section = window_section(*window);
            for (const WindowText& text : window_texts(*window))
                EXPECT_NE(translation.find(section, text.key), nullptr)
                    << "[" << section << "] " << text.key << " = " << text.text.toStdString();
        }
    }
}

TEST_F(LanguageFiles, AShippedTranslationChangesEveryOpenWindowAndEnglishRestoresIt) {
    auto form = make_form();
    form->ShowToolWindows();
    open_windows_made_on_demand(*form);
    const auto english = texts_by_window(*form);
    const LanguageFile french = form->localiser().read_language(kFrench);
    ASSERT_FALSE(french.empty());

    EXPECT_TRUE(form->apply_language(kFrench));
    EXPECT_EQ(form->language_index(), kFrench);
    for (QWidget* window : windows_of(*form)) {
        const std::string section = window_section(*window);
        SCOPED_TRACE(section);
        for (const WindowText& text : window_texts(*window)) {
            const std::string* wanted = french.find(section, text.key);
            ASSERT_NE(wanted, nullptr) << text.key;
            EXPECT_EQ(text.text.toStdString(), *wanted) << text.key;
        }
    }
    // Every window that had texts must show some change in French. Windows with no texts are
    // skipped, since an empty list always equals itself.
    const auto shown = texts_by_window(*form);
    for (const auto& [section, texts] : english)
        if (!texts.empty()) {
            EXPECT_NE(shown.at(section), texts) << section;
        }

    // Going back to English must restore every text exactly, window by window and in order.
    EXPECT_TRUE(form->apply_language(kEnglishLanguage));
    EXPECT_EQ(texts_by_window(*form), english);
}

TEST_F(LanguageFiles, ALanguageWithoutAFileShowsEnglish) {
    auto form = make_form();
    const auto english = texts_by_window(*form);
    // French is applied first, so the check below proves that Italian's missing file brings back
    // English and not the previous language. apply_language returns false, yet the index still
    // becomes Italian.
    form->apply_language(kFrench);
    EXPECT_FALSE(form->apply_language(kItalian));
    EXPECT_EQ(form->language_index(), kItalian);
    EXPECT_EQ(texts_by_window(*form), english);
}

TEST_F(LanguageFiles, TheLanguageMenuItemOpensTheListAndAChoiceTranslatesAtOnce) {
    auto form = make_form();
    QAction* item = form->menuBar()->findChild<QAction*>("Language1");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    TFlanguage& window = *form->windows().language;
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), kLanguageCaption);
    EXPECT_FALSE(window.translating());
    std::vector<std::string> names;
    for (int i = 0; i < window.ListBox1->count(); ++i)
        names.push_back(window.ListBox1->item(i)->text().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Fran\u00e7ais", "English (UK)", "English (US)",
                                               "Deutsch", "Italiano", "Espa\u00f1ol", "Svenska",
                                               "Portugu\u00eas", "Korean"}));
    // The list opens on the current language, which is English at start.
    EXPECT_EQ(window.ListBox1->currentRow(), kEnglishLanguage);

    // Changing the current row is enough to apply the language, with no button involved.
    window.ListBox1->setCurrentRow(kFrench);  // as a click does
    EXPECT_EQ(form->language_index(), kFrench);
    const LanguageFile french = form->localiser().read_language(kFrench);
    // The menu item's text now comes from the French file.
    EXPECT_EQ(item->text().toStdString(), *french.find("form1", "Language1.text"));
    // The language names stay as they are, each in its own language.
    EXPECT_EQ(window.ListBox1->item(kEnglishLanguage)->text(), "English (UK)");
}

TEST_F(LanguageFiles, TheChosenLanguageIsSavedAndShownAtTheNextStart) {
    {
        auto form = make_form();
        // The choice is made in one form and saved when FormClose runs. The block destroys that
        // form before a second one reads the settings back.
        form->windows().language->ListBox1->setCurrentRow(kGerman);
        form->FormClose();
    }
    auto form = make_form();
    EXPECT_EQ(form->language_index(), kGerman);
    EXPECT_EQ(form->windows().language->ListBox1->currentRow(), kGerman);
    const LanguageFile german = form->localiser().read_language(kGerman);
    QAction* item = form->menuBar()->findChild<QAction*>("Language1");
    EXPECT_EQ(item->text().toStdString(), *german.find("form1", "Language1.text"));
}

TEST_F(LanguageFiles, ShiftF2OpensTheTranslatorFromAnyWindow) {
    auto form = make_form();
    form->show();
    TFlanguage& window = *form->windows().language;
    QAction* shift_f2 = nullptr;
    // If several actions carry Shift+F2, the last one found is used. ApplicationShortcut lets it
    // fire while any window of the program has focus.
    for (QAction* action : form->actions())
        if (action->shortcut() == QKeySequence(Qt::SHIFT | Qt::Key_F2)) shift_f2 = action;
    ASSERT_NE(shift_f2, nullptr);
    EXPECT_EQ(shift_f2->shortcutContext(), Qt::ApplicationShortcut);
    shift_f2->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.translating());
    // A second trigger turns translating off again.
    shift_f2->trigger();
    EXPECT_FALSE(window.translating());
}

// Finds the child row whose first column is key, under the top-level row whose first column is
// section. It returns nullptr if either is absent.
QTreeWidgetItem* tree_item(QTreeWidget& tree, const std::string& section, const std::string& key) {
    for (int w = 0; w < tree.topLevelItemCount(); ++w) {
        QTreeWidgetItem* window = tree.topLevelItem(w);
        if (window->text(0).toStdString() != section) continue;
        for (int c = 0; c < window->childCount(); ++c)
            if (window->child(c)->text(0).toStdString() == key) return window->child(c);
    }
    return nullptr;
}

TEST_F(LanguageFiles, TheTranslatorShowsTwoLanguagesAndSavesTheEditedOne) {
    auto form = make_form();
    TFlanguage& window = *form->windows().language;
    window.ShiftF2();
    ASSERT_TRUE(window.translating());
    // The first combo shows English as the reference, and the second shows the language being
    // edited, French by default.
    EXPECT_EQ(window.ComboBox1->currentIndex(), kEnglishLanguage);
    EXPECT_EQ(window.ComboBox2->currentIndex(), kFrench);
    const LanguageFile shipped = form->localiser().read_language(kFrench);
    const LanguageFile& english = form->localiser().english();
    // Every English text is in the tree, beside its French.
    size_t rows = 0;
    for (int w = 0; w < window.TreeView1->topLevelItemCount(); ++w)
        rows += static_cast<size_t>(window.TreeView1->topLevelItem(w)->childCount());
    // One child row per English entry, summed over all section rows.
    EXPECT_EQ(rows, english.size());
    QTreeWidgetItem* item = tree_item(*window.TreeView1, "form1", "Language1.text");
    ASSERT_NE(item, nullptr);
    // Column 1 holds the English text and column 2 the French.
    EXPECT_EQ(item->text(1), "Language");
    EXPECT_EQ(item->text(2).toStdString(), *shipped.find("form1", "Language1.text"));

    // Texts typed as the file writes them: a line break as \n, spaces at the ends in quotes.
    item->setText(2, "\" Langue\\nchoisie \"");
    EXPECT_TRUE(window.edited());
    // The typed text has quotes around it and a backslash followed by n. The window stores it
    // decoded, with a real line break and a space at each end.
    EXPECT_EQ(*window.secondary().find("form1", "Language1.text"), " Langue\nchoisie ");
    // Button1 saves into the user's language folder under the temporary data root, not over the
    // shipped file.
    window.Button1->click();
    EXPECT_FALSE(window.edited());
    const std::string saved_path = data.path("Roomwright/languages/fr.lng");
    EXPECT_EQ(window.secondary_path().toStdString(), saved_path);
    const std::string saved = read_text(saved_path);
    const LanguageFile read = LanguageFile::parse(saved);
    // Writing the parsed file gives back the same bytes, so the saved file is in write()'s own
    // layout.
    EXPECT_EQ(read.write(), saved);
    EXPECT_EQ(read.entries(), window.secondary().entries());
    // Only the edited line differs from the shipped file.
    LanguageFile expected = shipped;
    expected.set("form1", "Language1.text", " Langue\nchoisie ");
    EXPECT_EQ(saved, expected.write());

    // The saved language is the one the windows use from now on.
    form->apply_language(kFrench);
    // After apply_language(kFrench), the menu shows the edited text with its line break, so the
    // saved copy is what the windows now use.
    QAction* menu_item = form->menuBar()->findChild<QAction*>("Language1");
    EXPECT_EQ(menu_item->text(), " Langue\nchoisie ");
}

TEST_F(LanguageFiles, UnsavedEditsAreOfferedForSavingBeforeAnotherLanguageIsShown) {
    auto form = make_form();
    TFlanguage& window = *form->windows().language;
    window.ShiftF2();
    QTreeWidgetItem* item = tree_item(*window.TreeView1, "form1", "Language1.text");
    ASSERT_NE(item, nullptr);
    item->setText(2, "Langue choisie");
    // Cancel keeps French and the edits. No discards the edits and moves to index 3, German. A
    // question is asked each time, and no file is written.
    dialogs->save_answer = SaveAnswer::kCancel;
    window.ComboBox2->setCurrentIndex(3);
    EXPECT_EQ(window.ComboBox2->currentIndex(), kFrench);
    EXPECT_TRUE(window.edited());
    dialogs->save_answer = SaveAnswer::kNo;
    window.ComboBox2->setCurrentIndex(3);
    EXPECT_EQ(window.ComboBox2->currentIndex(), 3);
    EXPECT_FALSE(window.edited());
    EXPECT_EQ(dialogs->save_questions.size(), 2u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(data.path("Roomwright/languages/fr.lng"))));
}

}  // namespace
}  // namespace rw
