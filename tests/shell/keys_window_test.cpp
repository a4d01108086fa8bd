/*
 * Opens the keys guide through the main form's menu handler. It checks the window's flags, parent,
 * read-only text and position on the screen. The text is checked at sample lines and then in full
 * against kKeysGuideLines. A second open must reuse the window already made.
 */
#include "shell/keys_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "gl_test_environment.h"
#include "shell/main_form.h"

namespace rw {
namespace {

TEST(KeysGuide, ShowsItsLinesReadOnlyAboveTheMainWindowNearTheTopOfTheScreen) {
    REQUIRE_DISPLAY();
    TForm1 form;
    form.KeysGuide2Click();
    const Tfkeys* keys = form.windows().keys;
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->windowTitle(), "Keys Guide.");
    EXPECT_TRUE(keys->windowFlags().testFlag(Qt::Tool));  // stays above the main window
    EXPECT_EQ(keys->parentWidget(), &form);
    EXPECT_TRUE(keys->Memo1->isReadOnly());

    const QStringList lines = keys->Memo1->toPlainText().split(u'\n');
    // Splitting on newlines gives one entry per line, so a trailing newline in the text would add
    // an empty 36th entry.
    ASSERT_EQ(lines.size(), 35);
    const std::pair<int, const char*> samples[] = {
        {0, "     ******   ROOMWRIGHT V 2.00 'S KEYS GUIDE. ********"},
        {1, ""},
        {2, "- Right Mouse Button                                Rotate de Room."},
        {14, "- Shift + Ctrl + Alt + Click                     Put Lara's Start Position. "},
        {16, "In Secoundary Geometry edit mode:"},
        {22, "================"},
        {24, "- Right click                          Select Floor-wall Texture "},
        {33, "- Shift+ Cursor key DOWN     Increase heigh selector  ceiling at current sector."},
        {34,
         "------------------------------------ END TEXT "
         "-----------------------------------------------------------"},
    };
    // Failure messages count lines from 1, while the index counts from 0.
    for (const auto& [index, text] : samples)
        EXPECT_EQ(lines[index].toStdString(), text) << "line " << index + 1;
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(lines[i].toStdString(), kKeysGuideLines[static_cast<size_t>(i)]);

    const QRect screen = keys->screen()->geometry();
    // The window is centred horizontally, then shifted 30 pixels right and placed 20 pixels below
    // the screen's top. On a 1920-wide screen with a 600-wide window at left 0, x = (1920-600)/2 +
    // 30 = 690.
    EXPECT_EQ(keys->pos(),
              QPoint(screen.left() + (screen.width() - keys->width()) / 2 + 30, screen.top() + 20));
    form.KeysGuide2Click();  // a second time shows the same window
    EXPECT_EQ(form.windows().keys, keys);
}

}  // namespace
}  // namespace rw
