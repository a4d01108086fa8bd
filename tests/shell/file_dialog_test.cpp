// The editor's file dialogs list game files whatever the letter case of their extensions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QTimer>
#include <set>

#include "gl_test_environment.h"
#include "shell/main_form.h"
#include "shell/shell_dialogs.h"
#include "temp_dir.h"

namespace rw {
namespace {

// The names the open dialog lists in `folder` under `filter`, read from the dialog itself.
std::set<std::string> listed_names(const std::string& folder, const std::string& filter) {
    // The dialog is modal, so the code that inspects it is queued on the event loop before
    // open_file is called. It runs once the dialog's own loop is spinning.
    std::set<std::string> names;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        (void)QTest::qWaitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
            return dialog != nullptr;
        });
        if (dialog == nullptr) return;
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (model != nullptr) {
            dialog->setDirectory(QString::fromStdString(folder));
            const QModelIndex root = model->index(QString::fromStdString(folder));
            (void)QTest::qWaitFor([&] { return model->rowCount(root) > 0; }, 3000);
            QTest::qWait(100);  // the rest of the folder
            for (int row = 0; row < model->rowCount(root); ++row)
                names.insert(model->index(row, 0, root).data().toString().toStdString());
        }
        // Rejecting ends the modal run, which lets open_file return.
        dialog->reject();
    });
    QtShellDialogs dialogs(nullptr);
    dialogs.open_file("Open", filter);
    return names;
}

// Only the names matter, so each file holds a single byte. The base level filter must take .PHD,
// .tr4 and .Tr2 whatever their case, and leave out .txt and .RMW. The project filter lists
// LEVEL.RMW alone.
TEST(FileDialogs, ListGameFilesWithUpperAndLowerCaseExtensionsAndNothingElse) {
    REQUIRE_DISPLAY();
    test::TempDir dir;
    for (const char* name : {"LEVEL1.PHD", "level2.tr4", "Level3.Tr2", "notes.txt", "LEVEL.RMW"})
        test::write_file(dir.path(name), {1});
    EXPECT_EQ(listed_names(dir.root().string(), kBaseLevelFilter),
              (std::set<std::string>{"LEVEL1.PHD", "Level3.Tr2", "level2.tr4"}));
    EXPECT_EQ(listed_names(dir.root().string(), kProjectFilter),
              (std::set<std::string>{"LEVEL.RMW"}));
}

}  // namespace
}  // namespace rw
