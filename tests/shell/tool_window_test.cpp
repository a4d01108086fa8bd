// Every editing tool window fits its controls into its designed size.

#include <QDir>

#include "editor_window_fixture.h"
#include "shell/portal_manager_window.h"
#include "shell/primary_geometry_window.h"
#include "shell/render_options_window.h"
#include "shell/room_manager_window.h"
#include "shell/secondary_geometry_window.h"
#include "shell/sector_properties_window.h"
#include "shell/tool_window.h"

namespace rw {
namespace {

using ToolWindows = test::EditorWindowFixture;

TEST_F(ToolWindows, EachWindowsControlsFitItsDesignedSize) {
    const EditorWindows& w = form->windows();
    // The six windows are held through their common ToolWindow base, so one loop can compare each
    // one's designed_rect with what its own layout asks for.
    ToolWindow* const windows[] = {w.portal_manager, w.primary_geometry,   w.render_options,
                                   w.room_manager,   w.secondary_geometry, w.sector_properties};
    for (ToolWindow* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QSize designed = window->designed_rect().size();
        // minimumSizeHint is the size the window's controls ask for; each dimension is checked on
        // its own, so a hint of 220 x 200 against a designed 210 x 253 fails on the width alone.
        const QSize needed = window->minimumSizeHint();
        EXPECT_LE(needed.width(), designed.width());
        EXPECT_LE(needed.height(), designed.height());
        // Fitting is not enough: the window must also have been given exactly its designed size.
        EXPECT_EQ(window->size(), designed);
        // For a look at it.
        window->grab().save(QDir::current().filePath(window->objectName() + ".png"));
    }
}

}  // namespace
}  // namespace rw
