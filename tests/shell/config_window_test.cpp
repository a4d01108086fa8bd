/*
 * Tests the configuration dialog that the main form opens through Config1Click. The dialog's modal
 * run is replaced by a scripted callback, so each test can inspect or click the dialog while it is
 * up. The fixture gives ownership of the ScriptedDialogs to the form but keeps a raw pointer, so
 * tests can set the callback and read modal_runs afterwards. The tests check four things: the
 * radio buttons mirror the form's colour bits, a click changes those bits at once, the driver
 * labels come from the current GL context, and OK accepts and hides the dialog.
 */
#include "shell/config_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gl_test_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_form.h"

namespace rw {
namespace {

struct ConfigWindow : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        auto scripted = std::make_unique<test::ScriptedDialogs>();
        // The pointer is taken before the move, because the unique_ptr is empty once moved. From
        // then on the form owns the object, so this pointer is valid only while form lives.
        dialogs = scripted.get();
        form = std::make_unique<TForm1>(EditorOptions{}, std::move(scripted));
    }
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> form;
};

TEST_F(ConfigWindow, ShowsTheCurrentColourBitsAndARadioClickSetsThemAtOnce) {
    // Each row pairs a colour depth with the radio that should be checked. Depth 15 matches none
    // of the three, so every radio stays unchecked.
    const struct {
        int bits;
        bool ticked[3];
    } shown[] = {{16, {true, false, false}},
                 {24, {false, true, false}},
                 {32, {false, false, true}},
                 {15, {false, false, false}}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.bits);
        form->set_colour_bits(c.bits);
        // The callback captures c by reference, which holds because Config1Click runs it within
        // this same iteration.
        dialogs->modal = [&](QDialog& dialog) {
            auto& config = static_cast<TFconfig&>(dialog);
            EXPECT_EQ(config.windowTitle(), "Config options");
            EXPECT_EQ(config.RadioButton1->isChecked(), c.ticked[0]);
            EXPECT_EQ(config.RadioButton2->isChecked(), c.ticked[1]);
            EXPECT_EQ(config.RadioButton3->isChecked(), c.ticked[2]);
        };
        form->Config1Click();
        // Each click must give exactly one modal run. The counter is reset so the next row counts
        // only its own run.
        ASSERT_EQ(dialogs->modal_runs, 1);
        dialogs->modal_runs = 0;
    }

    // The clicks go 32, 24, 16, so each one changes the value. Each check reads the form while the
    // dialog is still open, which shows the value is set on the click and not on close. The last
    // click leaves 32 for the checks made after the dialog returns.
    dialogs->modal = [&](QDialog& dialog) {
        auto& config = static_cast<TFconfig&>(dialog);
        const std::pair<QRadioButton*, int> clicks[] = {
            {config.RadioButton3, 32}, {config.RadioButton2, 24}, {config.RadioButton1, 16}};
        for (const auto& [radio, bits] : clicks) {
            QTest::mouseClick(radio, Qt::LeftButton);
            EXPECT_EQ(form->colour_bits(), bits) << radio->text().toStdString();
        }
        QTest::mouseClick(config.RadioButton3, Qt::LeftButton);
    };
    form->Config1Click();
    EXPECT_EQ(form->colour_bits(), 32);
    // The dialog object outlives its modal run because the form keeps it in windows().config, so
    // its radio state is still there to read.
    EXPECT_TRUE(form->windows().config->RadioButton3->isChecked());
}

TEST_F(ConfigWindow, ShowsTheDriverStringsOfTheMainViewsContext) {
    dialogs->modal = [&](QDialog& dialog) {
        dialog.show();  // the strings are read as it comes up
        auto& config = static_cast<TFconfig&>(dialog);
        EXPECT_FALSE(config.vendor()->text().isEmpty());
        EXPECT_FALSE(config.renderer()->text().isEmpty());
        EXPECT_TRUE(config.version()->text().contains('.'))
            << config.version()->text().toStdString();
        dialog.hide();
    };
    form->Config1Click();
    ASSERT_EQ(dialogs->modal_runs, 1);
}

TEST_F(ConfigWindow, WithNoContextCurrentTheDriverLabelsAreEmpty) {
    // The first call creates the dialog. The context is then released and FormActivate is called
    // directly, so the labels are read with no context current.
    form->Config1Click();
    TFconfig& config = *form->windows().config;
    form->panel().done_current();
    config.FormActivate();
    EXPECT_TRUE(config.vendor()->text().isEmpty());
    EXPECT_TRUE(config.renderer()->text().isEmpty());
    EXPECT_TRUE(config.version()->text().isEmpty());
}

TEST_F(ConfigWindow, OkClosesTheWindow) {
    dialogs->modal = [&](QDialog& dialog) {
        dialog.show();
        // The first push button found must be OK, as the check on its text confirms.
        auto* ok = dialog.findChild<QPushButton*>();
        EXPECT_EQ(ok->text(), "OK");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    form->Config1Click();
}

}  // namespace
}  // namespace rw
