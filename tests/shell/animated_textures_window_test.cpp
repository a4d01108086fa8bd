/*
 * Tests load the sample project and drive the animated-textures window of the resulting form. The
 * fixture picks the first range holding more than two textures so that frame cycling and
 * wrap-around can be observed. The tests cover the range list, the 100 ms timer that advances
 * frames only while the window is active, clicks on the preview that set the form's texture tools,
 * and the original-size checkbox that resizes the preview.
 */
#include "shell/animated_textures_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <vector>

#include "gl_test_environment.h"
#include "shell/main_form.h"

namespace rw {
namespace {

// Builds a path under the RW_SAMPLES_DIR directory given at build time.
std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// Scrolls first so the item's rectangle lies inside the viewport, then clicks its centre in
// viewport coordinates as a real mouse would.
void click_line(QListWidget* list, int line) {
    QListWidgetItem* item = list->item(line);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

struct AnimatedWindow : testing::Test {
    void SetUp() override {
        REQUIRE_DISPLAY();
        EditorOptions options;
        options.project_path = sample("sample.rmw");
        form = std::make_unique<TForm1>(options);
        ASSERT_TRUE(form->base_level().is_loaded());
        window = form->windows().animated;
        // The first range of more than two textures.
        const AnimatedTextureList& ranges = window->ranges();
        // The loop stops at the first range with a count above 2 because the `line < 0` condition
        // fails once one is found.
        for (int i = 0; i < ranges.range_count && line < 0; ++i)
            if (ranges.ranges[static_cast<size_t>(i)].count > 2) line = i;
        // Fails the fixture when the sample has no range of three or more textures.
        ASSERT_GE(line, 0);
    }
    void TearDown() override { form.reset(); }

    const AnimatedRange& range() const {
        return window->ranges().ranges[static_cast<size_t>(line)];
    }

    std::unique_ptr<TForm1> form;
    TFanimated* window = nullptr;
    // Stays -1 until SetUp finds a suitable range; range() relies on it having been set.
    int line = -1;
};

TEST_F(AnimatedWindow, ListsTheBaseLevelsRanges) {
    const int count = window->ranges().range_count;
    ASSERT_GT(count, 0);
    ASSERT_EQ(window->range_list()->count(), count);
    EXPECT_EQ(window->range_list()->item(0)->text(), "Animated Texture #1");
    EXPECT_EQ(window->range_list()->item(count - 1)->text(),
              QString("Animated Texture #%1").arg(count));
    EXPECT_EQ(window->range_list()->currentRow(), 0);
    EXPECT_EQ(window->timer()->interval(), 100);
}

TEST_F(AnimatedWindow, CyclesThroughTheRangeEvery100MsOnlyWhileItIsTheActiveWindow) {
    form->show();
    window->show();
    click_line(window->range_list(), line);
    // Selecting a range resets the counter to 1.
    ASSERT_EQ(window->ranges().selected, line);
    ASSERT_EQ(window->ranges().frame, 1);

    QApplication::setActiveWindow(window);
    ASSERT_TRUE(window->isActiveWindow());
    // The counter names the texture that shows next: 2, 3, ... and back to 1 after the last.
    const int count = range().count;
    std::vector<int> seen;
    // Records count+1 successive changes so that one wrap back to the start is included. Each wait
    // allows up to 1000 ms for a single 100 ms tick.
    while (static_cast<int>(seen.size()) < count + 1) {
        const int before = window->ranges().frame;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->ranges().frame != before; }, 1000));
        seen.push_back(window->ranges().frame);
    }
    std::vector<int> expected;
    for (int k = 1; k <= count + 1; ++k)
        expected.push_back(k % count + 1);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(window->preview()->pixmap().isNull());

    // With the form active instead, 350 ms spans more than three ticks, so any frame change would
    // show that the timer still runs.
    QApplication::setActiveWindow(form.get());
    ASSERT_FALSE(window->isActiveWindow());
    const int stopped_at = window->ranges().frame;
    QTest::qWait(350);
    EXPECT_EQ(window->ranges().frame, stopped_at);
}

TEST_F(AnimatedWindow, APressOnThePreviewSendsTheRangesFirstTexture) {
    click_line(window->range_list(), line);
    // The range stores texture indices from zero while the tool values are one-based, so 1 is
    // added. A left click sets top_floor and a shift right click sets wall_ceiling.
    const int texture = range().textures[0] + 1;
    QTest::mouseClick(window->preview(), Qt::LeftButton);
    EXPECT_EQ(form->tools().top_floor, texture);
    QTest::mouseClick(window->preview(), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(form->tools().wall_ceiling, texture);
}

TEST_F(AnimatedWindow, OriginalSizeShowsTheFrameAtItsOwnSize) {
    window->show();
    click_line(window->range_list(), line);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->preview()->pixmap().isNull(); }, 1000));
    // The preview starts at a fixed 151x140. After the box is ticked, it takes the size of the
    // frame's own pixmap, which for this sample is narrower.
    EXPECT_EQ(window->preview()->size(), QSize(151, 140));
    QTest::mouseClick(window->original_size_box(), Qt::LeftButton);
    const QSize own = window->preview()->pixmap().size();
    EXPECT_LT(own.width(), 151);
    EXPECT_EQ(window->preview()->size(), own);
}

}  // namespace
}  // namespace rw
