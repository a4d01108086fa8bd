/*
 * Tests here drive the main form's Help actions through ScriptedDialogs. Its modal callback
 * receives each dialog the form would run, so a test can inspect and click inside it, and the test
 * then checks how many runs happened. The About box is checked for its picture and its OK button.
 * The Help menu test checks which windows each action opens, including the keys window, which is
 * not modal.
 */
#include "shell/about_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/keys_window.h"
#include "shell/main_form.h"

namespace rw {
namespace {

// Credits1Click hands the About box to the modal callback. There the picture must decode to
// 320x240, and the label text is printed on failure to show what was shown instead of a pixmap.
// Clicking OK must hide the shown box.
TEST(AboutBox, ShowsThePictureDecodedFromTheJpegBesideTheProgramAndOkCloses) {
    REQUIRE_DISPLAY();
    auto scripted = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs& dialogs = *scripted;
    TForm1 form(EditorOptions{}, std::move(scripted));
    dialogs.modal = [](QDialog& dialog) {
        auto& about = static_cast<TAboutBox&>(dialog);
        const QPixmap picture = about.Image1->pixmap();
        EXPECT_EQ(picture.size(), QSize(320, 240)) << about.Image1->text().toStdString();
        about.show();
        EXPECT_EQ(about.OKButton->text(), "OK.");
        QTest::mouseClick(about.OKButton, Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    };
    form.Credits1Click();
    // One run proves the callback's expectations actually executed rather than being skipped.
    EXPECT_EQ(dialogs.modal_runs, 1);
}

// The Help menu and "&Config" open their windows.
TEST(HelpMenu, EachItemOpensItsWindow) {
    REQUIRE_DISPLAY();
    auto scripted = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs& dialogs = *scripted;
    TForm1 form(EditorOptions{}, std::move(scripted));
    std::vector<std::string> opened;
    dialogs.modal = [&](QDialog& dialog) { opened.push_back(dialog.windowTitle().toStdString()); };
    // Four actions give only three titles. KeysGuide2 raises the keys window, which bypasses the
    // modal hook and is checked separately below.
    for (const char* item : {"Config1", "keysGuide1", "Credits1", "KeysGuide2"}) {
        QAction* action = form.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Config options", "freadme", "About Roomwright"}));
    ASSERT_NE(form.windows().keys, nullptr);
    EXPECT_TRUE(form.windows().keys->isVisible());  // not modal: it stays up beside the editor
}

}  // namespace
}  // namespace rw
