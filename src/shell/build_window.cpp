/*
 * Builds the modal "Building new playable level" dialog and moves its values to and from a
 * LevelDocument. FillFrom shows the document's texts and resolves stored paths against the project
 * file; StoreInto checks every path with paths_fit first and only then writes texts, paths and the
 * weather choice. "Build Level" needs the base and new level fields filled and all paths storable,
 * then closes with accept; "OK" stores into the form's document and closes with reject; "Cancel"
 * only rejects. Each Browse fills its field from the form's file dialogs.
 */
#include "shell/build_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/project_paths.h"
#include "shell/building_window.h"
#include "shell/main_form.h"

namespace rw {

namespace {

// Bold marks the base level and new level captions, the two fields "Build Level" requires.
QLabel* label(const char* text, QWidget* parent, bool bold = false) {
    auto* l = new QLabel(text, parent);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

// A given width caps how many characters can be typed: 100 for the description, 250 for the
// comments.
QLineEdit* field(const char* name, QWidget* parent, int width = 0) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Paths have no width here: a long one is stored relative to the project or refused.
    if (width > 0) edit->setMaxLength(width);
    return edit;
}

// With auto-default off, Enter does not go to whichever button has focus; only the button made
// default below answers it.
QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

std::string text_of(const QLineEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

Tfbuild::Tfbuild(TForm1& form) : QDialog(&form), form_(form) {
    setObjectName("fbuild");
    setWindowTitle("Building new playable level");
    setModal(true);
    resize(480, 430);

    Edit1 = field("Edit1", this, 100);
    Edit2 = field("Edit2", this, 250);
    Edit3 = field("Edit3", this);
    Edit4 = field("Edit4", this);
    Edit5 = field("Edit5", this);
    Edit6 = field("Edit6", this);
    Edit7 = field("Edit7", this);
    Button1 = button("Button1", "Browse", this);
    Button2 = button("Button2", "Browse", this);
    Button5 = button("Button5", "Browse", this);
    Button6 = button("Button6", "Browse", this);
    Button7 = button("Button7", "Browse", this);
    Button3 = button("Button3", "Build Level", this);
    Button8 = button("Button8", "OK", this);
    Button4 = button("Button4", "Cancel", this);
    // Enter anywhere in the dialog means "Build Level".
    Button3->setDefault(true);
    // The items table field and its Browse stay disabled: that path is shown and stored but not
    // chosen here.
    Edit5->setEnabled(false);
    Button5->setEnabled(false);

    auto* top = new QGridLayout;
    top->addWidget(label("Level's Descrip", this), 0, 0);
    // Description and comments span both the field column and the button column.
    top->addWidget(Edit1, 0, 1, 1, 2);
    top->addWidget(label("Comments", this), 1, 0);
    top->addWidget(Edit2, 1, 1, 1, 2);
    top->addWidget(label("Base Level", this, true), 2, 0);
    top->addWidget(Edit3, 2, 1);
    top->addWidget(Button1, 2, 2);

    auto* files = new QGroupBox("Auxiliar Files", this);
    auto* aux = new QGridLayout(files);
    QLabel* items = label("Items Table", files);
    items->setEnabled(false);
    aux->addWidget(items, 0, 0);
    aux->addWidget(Edit5, 0, 1);
    aux->addWidget(Button5, 0, 2);
    aux->addWidget(label("Meshes File", files), 1, 0);
    aux->addWidget(Edit6, 1, 1);
    aux->addWidget(Button6, 1, 2);
    aux->addWidget(label("Scripting File", files), 2, 0);
    aux->addWidget(Edit7, 2, 1);
    aux->addWidget(Button7, 2, 2);

    auto* target = new QGridLayout;
    target->addWidget(label("New Level", this, true), 0, 0);
    target->addWidget(Edit4, 0, 1);
    target->addWidget(Button2, 0, 2);

    auto* weather = new QGroupBox("TR5 Weather", this);
    auto* radios = new QHBoxLayout(weather);
    RadioButton1 = new QRadioButton("Normal", weather);
    RadioButton2 = new QRadioButton("Raining", weather);
    RadioButton3 = new QRadioButton("Snowing", weather);
    // Normal stays ticked when FillFrom meets a weather value outside 0 to 2.
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        radios->addWidget(r);
    CheckBox1 = new QCheckBox("Do not Open Base \nwhen open RMW file", this);
    CheckBox1->setObjectName("CheckBox1");
    auto* options = new QHBoxLayout;
    options->addWidget(weather);
    options->addWidget(CheckBox1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Button3, Button8, Button4})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(files);
    layout->addLayout(target);
    layout->addLayout(options);
    layout->addLayout(buttons);

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
}

void Tfbuild::FillFrom(const LevelDocument& doc, const std::string& project_file) {
    auto show_path = [&](QLineEdit* edit, const ShortString<kStoredPathCapacity>& path) {
        // A path stored relative to the project appears as the full name of the file it means.
        edit->setText(QString::fromStdString(ResolveStoredPath(path.view(), project_file)));
    };
    Edit1->setText(QString::fromStdString(doc.level_description.str()));
    Edit2->setText(QString::fromStdString(doc.comments.str()));
    show_path(Edit3, doc.base_level_path);
    show_path(Edit5, doc.items_table_path);
    show_path(Edit6, doc.mesh_file_path);
    show_path(Edit7, doc.script_path);
    show_path(Edit4, doc.new_level_path);
    // Another weather value keeps the choice the window had.
    QRadioButton* const weather[] = {RadioButton1, RadioButton2, RadioButton3};
    if (doc.tr5_weather >= 0 && doc.tr5_weather <= 2) weather[doc.tr5_weather]->setChecked(true);
}

bool Tfbuild::paths_fit(const std::string& project_file) {
    // Order checked: base level, items table, meshes, scripting, new level. The first path
    // PathToStore refuses stops the check after its one message.
    for (const QLineEdit* edit : {Edit3, Edit5, Edit6, Edit7, Edit4}) {
        const std::string path = text_of(edit);
        if (!PathToStore(path, project_file)) {
            form_.dialogs().show_error(PathTooLongMessage(path));
            return false;
        }
    }
    return true;
}

bool Tfbuild::StoreInto(LevelDocument& doc, const std::string& project_file) {
    // Every path is checked before anything is written, so a refused path leaves doc as it was.
    if (!paths_fit(project_file)) return false;
    doc.level_description.assign(text_of(Edit1));
    doc.comments.assign(text_of(Edit2));
    auto store = [&](ShortString<kStoredPathCapacity>& path, const QLineEdit* edit) {
        // paths_fit has just seen PathToStore give a value for the same text and project file, so
        // the optional holds one here.
        path.assign(*PathToStore(text_of(edit), project_file));
    };
    store(doc.base_level_path, Edit3);
    store(doc.items_table_path, Edit5);
    store(doc.mesh_file_path, Edit6);
    store(doc.script_path, Edit7);
    store(doc.new_level_path, Edit4);
    // Normal is the fallback: with neither Raining nor Snowing ticked the value is 0.
    doc.tr5_weather = RadioButton2->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : 0;
    return true;
}

void Tfbuild::Button3Click() {
    // Blank or space-only base or new level fields make the click do nothing, without a message.
    if (trimmed(text_of(Edit3)).empty() || trimmed(text_of(Edit4)).empty()) return;
    // Paths are checked against the project the editor has open; a refused one keeps the dialog
    // open.
    if (!paths_fit(form_.editor_state().project_path)) return;
    accept();
}

void Tfbuild::Button8Click() {
    // The settings reach the form's document, but the dialog closes with reject, so its result is
    // never a build request; a refused path keeps it open.
    if (!StoreInto(form_.document(), form_.editor_state().project_path)) return;
    reject();
}

void Tfbuild::Button4Click() {
    reject();
}

// new_file picks the save dialog over the open dialog; an empty name returned leaves the field as
// it was.
void Tfbuild::browse(QLineEdit* edit, const char* filter, bool new_file) {
    const std::string file = new_file ? form_.dialogs().save_file("New Level", filter, "")
                                      : form_.dialogs().open_file("Open", filter);
    if (!file.empty()) edit->setText(QString::fromStdString(file));
}

void Tfbuild::Button1Click() {
    browse(Edit3, kBaseLevelFilter);
}

void Tfbuild::Button2Click() {
    browse(Edit4, kNewLevelFilter, true);
}

void Tfbuild::Button5Click() {
    browse(Edit5, kItemsTableFilter);
}

void Tfbuild::Button6Click() {
    browse(Edit6, kMeshFileFilter);
}

void Tfbuild::Button7Click() {
    browse(Edit7, kScriptFileFilter);
}

void Tfbuild::showEvent(QShowEvent* event) {
    // Placed before the base class handles the show, so the dialog appears where it belongs.
    PlaceNearScreenTop(*this);
    QDialog::showEvent(event);
}

}  // namespace rw
