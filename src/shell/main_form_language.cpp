// The main window's languages: the localiser that shows every window in the chosen language,
// the language window, its "Language" menu item and Shift+F2.

#include <QAction>
#include <QDir>
#include <QStandardPaths>

#include "localisation/localiser.h"
#include "shell/data_files.h"
#include "shell/language_window.h"
#include "shell/main_form.h"

namespace rw {

namespace {

// The user's own language files (the language window saves there) come first, then those
// shipped beside the program, or in the share folder of an installed one.
std::vector<QString> language_folders() {
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    std::vector<QString> folders = {QDir(user).filePath("Roomwright/languages")};
    for (const std::string& folder : DataFolders())
        folders.push_back(QString::fromStdString(folder));
    return folders;
}

}  // namespace

void TForm1::create_localisation() {
    setObjectName("form1");  // the window's section, in the settings and the language files
    localiser_ = new Localiser(*this, language_folders());
    windows_.language = new TFlanguage(*this);

    // Shift+F2 reaches the language window from every window of the editor.
    auto* shift_f2 = new QAction(this);
    shift_f2->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
    shift_f2->setShortcutContext(Qt::ApplicationShortcut);
    addAction(shift_f2);
    connect(shift_f2, &QAction::triggered, this, [this] { windows_.language->ShiftF2(); });
}

bool TForm1::apply_language(int index) {
    const bool found = localiser_->apply_language(index);
    language_index_ = localiser_->current_language_index();
    windows_.language->refresh();
    return found;
}

void TForm1::Language1Click() {
    windows_.language->Open(false);
}

}  // namespace rw
