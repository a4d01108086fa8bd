// The texture and mesh windows follow the base level: every load that reads whole shows the new
// level in all of them, and a load that fails leaves each showing the level it showed.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "gl_test_environment.h"
#include "levelfile/level_file.h"
#include "scripted_dialogs.h"
#include "shell/animated_textures_window.h"
#include "shell/main_form.h"
#include "shell/open_base_window.h"
#include "shell/selected_textures_window.h"
#include "shell/static_mesh_window.h"
#include "shell/texture_panel_window.h"
#include "temp_dir.h"

namespace rw {
namespace {

std::string sample(const char* name) {
    return std::string(RW_SAMPLES_DIR) + "/" + name;
}

// What the four windows show of a base level.
struct Shown {
    std::array<QSize, 4> panel_pictures;
    int texture_maximum;
    int static_meshes;
    int animated_ranges;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shown(const TForm1& form) {
    const EditorWindows& w = form.windows();
    Shown s{};
    for (int k = 0; k < 4; ++k)
        s.panel_pictures[static_cast<size_t>(k)] = w.texture_panel->picture(k)->pixmap().size();
    s.texture_maximum = w.textures->spin(0)->maximum();
    s.static_meshes = w.static_mesh->mesh_list()->count();
    s.animated_ranges = w.animated->range_list()->count();
    return s;
}

TEST(BaseLevelWindows, FollowEveryLoadThatReadsWholeAndKeepTheirLevelWhenOneFails) {
    REQUIRE_DISPLAY();
    test::TempDir dir;
    // The sample level cut down: fewer textures, one static mesh, no animated ranges.
    const std::string smaller = dir.path("smaller.tr4");
    {
        Ttrlevel level;
        ASSERT_EQ(load_level(level, sample("sample.tr4")), 0);
        level.set_num_object_textures(60);
        level.set_num_static_meshes(1);
        level.set_num_animated_textures(0);
        ASSERT_EQ(save_level(level, smaller), 0);
    }
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    test::ScriptedDialogs& answers = *dialogs;
    EditorOptions options;
    options.project_path = sample("sample.rmw");
    TForm1 form(options, std::move(dialogs));
    form.tools().selected_mesh = 3;
    const Shown sample_level = shown(form);
    ASSERT_GT(sample_level.static_meshes, 1);
    ASSERT_GT(sample_level.animated_ranges, 0);

    form.editor_state().base_level_file = smaller;
    ASSERT_EQ(form.LoadBaseLevel(), 0);
    const Shown smaller_level = shown(form);
    EXPECT_NE(smaller_level, sample_level);
    EXPECT_EQ(smaller_level.texture_maximum, 60);
    EXPECT_EQ(smaller_level.static_meshes, 1);
    EXPECT_EQ(smaller_level.animated_ranges, 0);
    for (int k = 0; k < 4; ++k) {
        const Bitmap& panel = form.base_view().panels[static_cast<size_t>(k)].panel_bitmap;
        // A panel the smaller level has no texture for shows no picture at all.
        const QSize expected =
            panel.height() > 0 ? QSize(panel.width(), panel.height()) : QSize(0, 0);
        EXPECT_EQ(smaller_level.panel_pictures[static_cast<size_t>(k)], expected);
    }
    // The mesh line selected before is gone: the first line stands in for it.
    EXPECT_EQ(form.tools().selected_mesh, 0);
    EXPECT_EQ(form.tools().mesh_count, 1);

    form.editor_state().base_level_file = dir.path("missing.tr4");
    EXPECT_NE(form.LoadBaseLevel(), 0);
    EXPECT_EQ(answers.errors.size(), 1u);
    EXPECT_EQ(shown(form), smaller_level);
    EXPECT_EQ(form.tools().mesh_count, 1);
}

TEST(BaseLevelWindows, TheOpenBaseWindowShowsEachStepAndTheGaugeMovingWhileTheLevelIsRead) {
    REQUIRE_DISPLAY();
    auto dialogs = std::make_unique<test::ScriptedDialogs>();
    TForm1 form(EditorOptions{}, std::move(dialogs));
    TFopen_Base& progress = *form.windows().open_base;
    // What the window showed each time its gauge moved.
    struct Moment {
        int percent;
        bool visible;
        QString log;
    };
    std::vector<Moment> moments;
    QObject::connect(progress.Gauge1, &QProgressBar::valueChanged, [&](int percent) {
        moments.push_back({percent, progress.isVisible(), progress.Memo1->toPlainText()});
    });
    const std::string path = sample("sample.tr4");
    form.editor_state().base_level_file = path;
    ASSERT_EQ(form.LoadBaseLevel(), 0);

    std::vector<int> percents;
    for (const Moment& m : moments) {
        if (m.percent == 0) continue;  // the gauge set back before the read
        SCOPED_TRACE(m.percent);
        EXPECT_TRUE(m.visible);
        EXPECT_TRUE(m.log.startsWith(QString::fromStdString("Loading Tr base file " + path)));
        percents.push_back(m.percent);
    }
    ASSERT_GE(percents.size(), 3u) << "the gauge moves step by step";
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_GE(percents.back(), 80);

    const QStringList steps = {"Loading Tr base file ",
                               "Building texture table...",
                               "Building texture panel...",
                               "Building Meshes...",
                               "Loading textures into Opengl buffers...",
                               "Building Animated texture panel..."};
    const QString log = progress.Memo1->toPlainText();
    for (const QString& step : steps)
        EXPECT_TRUE(log.contains(step)) << step.toStdString() << " in\n" << log.toStdString();
    EXPECT_FALSE(progress.isVisible()) << "closed once the level is shown";
}

}  // namespace
}  // namespace rw
