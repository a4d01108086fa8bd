/*
 * Tests `Localiser`, which rewrites the texts of a main window and its tool windows from language
 * files, along with `window_texts` and the functions that read and save language files. `Editor`
 * builds a main window and a tool window with named and unnamed controls. `LocaliserTest` writes
 * English and French files into a shipped directory and builds a `Localiser` that searches a user
 * directory before the shipped one. The tests show that `apply_language` changes every window at
 * once, falls back to English for each missing or empty text, restores the starting texts on
 * English, leaves controls that show data alone, and translates windows shown later. `main`
 * selects the offscreen platform before constructing `QApplication`.
 */
#include "localisation/localiser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>
#include <memory>

#include "localisation/window_texts.h"
#include "temp_dir.h"

namespace rw {
namespace {

void write_text(const std::string& path, const std::string& content) {
    // Binary mode writes "\n" unconverted, so the files hold exactly the bytes given.
    std::ofstream(path, std::ios::binary) << content;
}

template <class Control>
Control* add(QWidget& window, const char* name) {
    // The control is parented to the window and placed in its layout, so the window must already
    // have a layout, as each caller gives it one first.
    auto* control = new Control(&window);
    control->setObjectName(name);
    window.layout()->addWidget(control);
    return control;
}

// A main window with a menu and a tool window, made as the editor makes its windows.
struct Editor {
    Editor() {
        // The object names of the windows and controls are the section and key names used in
        // `kEnglish` and `kFrench`.
        main.setObjectName("form1");
        main.setWindowTitle("Roomforge");
        file_menu = main.menuBar()->addMenu("&File");
        file_menu->setObjectName("File1");
        file_menu->addAction("&New")->setObjectName("New1");
        file_menu->addSeparator();
        recent = file_menu->addAction("None");
        recent->setObjectName("None1");

        // A `Qt::Tool` child of main is a separate window that main owns. The localiser is given
        // only main, yet the tests expect this window's texts changed too.
        tool = new QWidget(&main, Qt::Tool);
        tool->setObjectName("froom_manager");
        tool->setWindowTitle("Room Manager");
        // The layout must exist before `add` is called, since `add` inserts into it.
        new QVBoxLayout(tool);
        add_button = add<QPushButton>(*tool, "SpeedButton19");
        add_button->setText("Add");
        add_button->setToolTip("Add a new room");
        add_button->setStatusTip("Add a new room");
        neighbour = add<QLabel>(*tool, "Label1");
        neighbour->setText("Neighbor");
        surface = add<QComboBox>(*tool, "ComboBox1");
        surface->addItems({"Floor", "Ceiling"});
        rooms = add<QListWidget>(*tool, "ListBox1");
        keep = add<QCheckBox>(*tool, "CheckBox1");
        keep->setText("Keep");
        // Controls without names, as a button box or a plain label make them.
        for (QPushButton*& cancel : cancels) {
            cancel = add<QPushButton>(*tool, "");
            cancel->setText("Cancel");
        }
        unnamed_label = add<QLabel>(*tool, "");
        unnamed_label->setText("Height = 2 clicks");
    }

    // Every text of both windows, to compare before and after.
    std::vector<std::string> texts() {
        // Each text is prefixed with its window's section, and the list's first item and the
        // recent action are added separately. Comparing two snapshots therefore also catches a
        // change to those controls.
        std::vector<std::string> all;
        for (QWidget* window : {static_cast<QWidget*>(&main), tool})
            for (const WindowText& t : window_texts(*window))
                all.push_back(window_section(*window) + "/" + t.key + "=" + t.text.toStdString());
        all.push_back(rooms->count() ? rooms->item(0)->text().toStdString() : "");
        all.push_back(recent->text().toStdString());
        return all;
    }

    QMainWindow main;
    QMenu* file_menu = nullptr;
    QAction* recent = nullptr;
    QWidget* tool = nullptr;
    QPushButton* add_button = nullptr;
    QLabel* neighbour = nullptr;
    QComboBox* surface = nullptr;
    QListWidget* rooms = nullptr;
    QCheckBox* keep = nullptr;
    // Two unnamed buttons with the same text, to check that one key translates both.
    QPushButton* cancels[2] = {};
    QLabel* unnamed_label = nullptr;
};

const char* kEnglish =
    "[form1]\n"
    "caption = Roomforge\n"
    "File1.text = &File\n"
    "New1.text = &New\n"
    "None1.text = None\n"
    "\n"
    "[froom_manager]\n"
    "caption = Room Manager\n"
    "SpeedButton19.text = Add\n"
    "SpeedButton19.hint = Add a new room\n"
    "Label1.text = Neighbor\n"
    "ComboBox1.item0 = Floor\n"
    "ComboBox1.item1 = Ceiling\n"
    "CheckBox1.text = Keep\n"
    "\"Cancel\".text = Cancel\n"
    "\"Height : 2 clicks\".text = Height = 2 clicks\n";

const char* kFrench =
    "[form1]\n"
    "caption = Roomforge\n"
    "File1.text = &Fichier\n"
    "New1.text = &Nouveau\n"
    "None1.text = Aucun\n"
    "\n"
    "[froom_manager]\n"
    "caption = Gestionnaire de salles\n"
    "SpeedButton19.text = Ajouter\n"
    "SpeedButton19.hint = Ajouter une salle\n"
    "Label1.text = Voisine\n"
    "ComboBox1.item0 = Sol\n"
    "ComboBox1.item1 = Plafond\n"  // CheckBox1 not translated yet
    "\"Cancel\".text = Annuler\n"
    "\"Height : 2 clicks\".text = Hauteur = 2 crans\n";

// Positions in the localiser's language list. No file is written for index 3, so it stands for a
// language without a file.
const int kFrench_ = 0;
const int kGerman = 3;

struct LocaliserTest : testing::Test {
    void SetUp() override {
        write_text(shipped.path("en.lng"), kEnglish);
        write_text(shipped.path("fr.lng"), kFrench);
    }
    std::unique_ptr<Localiser> localiser(Editor& editor) {
        // The user directory is listed first, which gives its files precedence over the shipped
        // ones.
        return std::make_unique<Localiser>(
            editor.main, std::vector<QString>{QString::fromStdString(user.root().string()),
                                              QString::fromStdString(shipped.root().string())});
    }
    // Each test gets new directories, so files a test writes do not reach the next one.
    test::TempDir user, shipped;
};

TEST_F(LocaliserTest, AShippedLanguageChangesEveryWindowAtOnceAndEnglishRestoresIt) {
    Editor editor;
    auto lang = localiser(editor);
    const std::vector<std::string> english = editor.texts();
    // Returns true because a French file is found.
    EXPECT_TRUE(lang->apply_language(kFrench_));
    EXPECT_EQ(lang->current_language_index(), kFrench_);
    EXPECT_EQ(editor.tool->windowTitle(), "Gestionnaire de salles");
    EXPECT_EQ(editor.add_button->text(), "Ajouter");
    EXPECT_EQ(editor.add_button->toolTip(), "Ajouter une salle");
    EXPECT_EQ(editor.add_button->statusTip(), "Ajouter une salle");
    EXPECT_EQ(editor.neighbour->text(), "Voisine");
    EXPECT_EQ(editor.surface->itemText(1), "Plafond");
    EXPECT_EQ(editor.file_menu->title(), "&Fichier");
    EXPECT_EQ(editor.file_menu->actions()[0]->text(), "&Nouveau");
    EXPECT_EQ(editor.recent->text(), "Aucun");
    // A text the translation lacks shows its English.
    EXPECT_EQ(editor.keep->text(), "Keep");

    EXPECT_TRUE(lang->apply_language(kEnglishLanguage));
    // Returning to English must restore every text, including the list item and recent action, to
    // its snapshot.
    EXPECT_EQ(editor.texts(), english);
}

TEST_F(LocaliserTest, ControlsWithoutNamesAreKnownByTheirEnglish) {
    Editor editor;
    auto lang = localiser(editor);
    const std::vector<std::string> english = editor.texts();
    lang->apply_language(kFrench_);
    EXPECT_EQ(editor.cancels[0]->text(), "Annuler");
    EXPECT_EQ(editor.cancels[1]->text(), "Annuler");
    EXPECT_EQ(editor.unnamed_label->text(), "Hauteur = 2 crans");
    // Switching to a language without a file brings the unnamed controls back to English as well.
    lang->apply_language(kGerman);
    EXPECT_EQ(editor.texts(), english);
}

TEST_F(LocaliserTest, ControlsShowingDataKeepIt) {
    Editor editor;
    auto lang = localiser(editor);
    // Data is set before the switch, and the French file's None1 entry must not overwrite the
    // path.
    editor.rooms->addItem("Room #1");
    editor.recent->setText("/home/lara/level.rmw");
    lang->apply_language(kFrench_);
    EXPECT_EQ(editor.rooms->item(0)->text(), "Room #1");
    EXPECT_EQ(editor.recent->text(), "/home/lara/level.rmw");
    // A label the window changed to show a value keeps the value through every switch.
    editor.neighbour->setText("Room 3");
    lang->apply_language(kEnglishLanguage);
    lang->apply_language(kFrench_);
    EXPECT_EQ(editor.neighbour->text(), "Room 3");
}

TEST_F(LocaliserTest, ALanguageWithoutAFileShowsEnglish) {
    Editor editor;
    auto lang = localiser(editor);
    const std::vector<std::string> english = editor.texts();
    lang->apply_language(kFrench_);
    // Returns false because no file exists, yet the index is still recorded as German.
    EXPECT_FALSE(lang->apply_language(kGerman));
    EXPECT_EQ(lang->current_language_index(), kGerman);
    EXPECT_EQ(editor.texts(), english);
    // An index the list does not have (a hand-edited setting) is English.
    lang->apply_language(kFrench_);
    // An index outside the list is stored as `kEnglishLanguage`, not 42.
    lang->apply_language(42);
    EXPECT_EQ(lang->current_language_index(), kEnglishLanguage);
    EXPECT_EQ(editor.texts(), english);
}

TEST_F(LocaliserTest, AWindowMadeLaterComesUpInTheChosenLanguage) {
    Editor editor;
    auto lang = localiser(editor);
    lang->apply_language(kFrench_);
    // Created after the switch with a section name the French file has. Showing it is enough for
    // it to come up translated.
    QWidget later(&editor.main, Qt::Tool);
    later.setObjectName("froom_manager");
    later.setWindowTitle("Room Manager");
    later.show();
    EXPECT_EQ(later.windowTitle(), "Gestionnaire de salles");
}

TEST_F(LocaliserTest, TheUsersOwnFileStandsBeforeTheShippedOne) {
    write_text(user.path("fr.lng"), "[froom_manager]\nSpeedButton19.text = Nouvelle salle\n");
    Editor editor;
    auto lang = localiser(editor);
    QString path;
    // The reported path names the user's copy, which stands first in the search list.
    lang->read_language(kFrench_, &path);
    EXPECT_EQ(path.toStdString(), user.path("fr.lng"));
    lang->apply_language(kFrench_);
    EXPECT_EQ(editor.add_button->text(), "Nouvelle salle");
    // English edited by the user replaces the shipped English, which the windows start with.
    write_text(user.path("en.lng"), "[froom_manager]\nSpeedButton19.text = Add room\n");
    Editor second;
    auto english = localiser(second);
    english->apply_language(kEnglishLanguage);
    EXPECT_EQ(second.add_button->text(), "Add room");
}

TEST_F(LocaliserTest, ATextLeftEmptyShowsItsEnglish) {
    // "SpeedButton19.text =" leaves the text empty, so the button keeps "Add" while the label
    // translates.
    write_text(user.path("fr.lng"),
               "[froom_manager]\nSpeedButton19.text =\nLabel1.text = Voisine\n");
    Editor editor;
    auto lang = localiser(editor);
    lang->apply_language(kFrench_);
    EXPECT_EQ(editor.neighbour->text(), "Voisine");
    EXPECT_EQ(editor.add_button->text(), "Add");
}

TEST_F(LocaliserTest, WithoutAnEnglishFileTheWindowsOwnTextsComeBack) {
    // Without en.lng, returning to English must bring back the texts the windows had before the
    // first switch.
    QFile::remove(QString::fromStdString(shipped.path("en.lng")));
    Editor editor;
    auto lang = localiser(editor);
    const std::vector<std::string> english = editor.texts();
    lang->apply_language(kFrench_);
    EXPECT_EQ(editor.add_button->text(), "Ajouter");
    lang->apply_language(kEnglishLanguage);
    EXPECT_EQ(editor.texts(), english);
}

TEST(WindowTexts, WalksTheControlsOfOneWindowInOrder) {
    // The expected keys show the order and the skips. Caption comes first, then controls in
    // creation order, with the group box's checkbox after the box. An unnamed button is keyed by
    // its quoted text. "Label1" showing a number is skipped, and the list marked with
    // `keep_untranslated` gives only its hint, not its items. The second control named "Button1",
    // the "qt_internal" label and the button of the separate tool window are all left out.
    QWidget window;
    window.setObjectName("fsample");
    window.setWindowTitle("Sample");
    new QVBoxLayout(&window);
    add<QPushButton>(window, "Button1")->setText("&Go");
    add<QPushButton>(window, "")->setText("Unnamed");
    add<QLabel>(window, "Label1")->setText("12");  // a value, not a text
    auto* box = add<QGroupBox>(window, "GroupBox1");
    box->setTitle("Options");
    box->setLayout(new QVBoxLayout);
    auto* inner = new QCheckBox("Inside", box);
    inner->setObjectName("CheckBox1");
    inner->setToolTip("A hint");
    auto* names = add<QListWidget>(window, "ListBox1");
    names->addItems({"Fran\u00e7ais", "English (UK)"});
    names->setToolTip("Languages");
    keep_untranslated(*names);
    add<QLabel>(window, "Button1")->setText("Same name");
    add<QLabel>(window, "qt_internal")->setText("Qt's own");
    auto* child = new QWidget(&window, Qt::Tool);
    child->setObjectName("fchild");
    (new QPushButton("Child's", child))->setObjectName("Button2");

    std::vector<std::string> keys;
    for (const WindowText& t : window_texts(window))
        keys.push_back(t.key + "=" + t.text.toStdString());
    EXPECT_EQ(keys, (std::vector<std::string>{"caption=Sample", "Button1.text=&Go",
                                              "\"Unnamed\".text=Unnamed", "GroupBox1.text=Options",
                                              "CheckBox1.text=Inside", "CheckBox1.hint=A hint",
                                              "ListBox1.hint=Languages"}));
}

TEST(LanguageFileOnDisk, AFileFarTooLargeIsRefusedAndAMissingOneIsEmpty) {
    test::TempDir dir;
    // A value of 5 MiB is refused whole: the result is empty, `found` is false and one problem is
    // reported.
    write_text(dir.path("huge.lng"), "[a]\nk = " + std::string(5 << 20, 'x') + "\n");
    std::vector<LanguageProblem> problems;
    bool found = true;
    EXPECT_TRUE(read_language_file(QString::fromStdString(dir.path("huge.lng")), &problems, &found)
                    .empty());
    EXPECT_FALSE(found);
    EXPECT_EQ(problems.size(), 1u);
    // A missing file also gives an empty result with `found` false, and null is accepted for the
    // problems.
    EXPECT_TRUE(
        read_language_file(QString::fromStdString(dir.path("none.lng")), nullptr, &found).empty());
    EXPECT_FALSE(found);
}

TEST(LanguageFileOnDisk, ASavedFileReadsBackIdentical) {
    test::TempDir dir;
    // The leading comment gives the saved file a line that is not an entry, which the byte
    // comparison must keep.
    LanguageFile file = LanguageFile::parse(std::string("# mine\n") + kFrench);
    file.set("froom_manager", "CheckBox1.text", "Garder");
    // The "sub" folder does not exist yet, so saving must create it.
    const QString path = QString::fromStdString(dir.path("sub/fr.lng"));
    QString error;
    ASSERT_TRUE(write_language_file(path, file, &error)) << error.toStdString();
    const LanguageFile read = read_language_file(path, nullptr);
    EXPECT_EQ(read.entries(), file.entries());
    EXPECT_EQ(read.write(), file.write());
    // A folder that cannot be made: a file stands in its place.
    write_text(dir.path("blocker"), "");
    error.clear();
    EXPECT_FALSE(
        write_language_file(QString::fromStdString(dir.path("blocker/fr.lng")), file, &error));
    // A failed save reports why through the error string.
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace rw

int main(int argc, char** argv) {
    // Google Test removes its own flags from argv before `QApplication` sees the arguments.
    testing::InitGoogleTest(&argc, argv);
    // No display is needed, not even to list the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A `QApplication` must exist before any widget is built, and every localiser test builds
    // widgets.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
