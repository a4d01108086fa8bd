// The tools bar's commands that belong to the main window: showing the bar, building at once,
// and drawing a range of rooms together.

#include <QSpinBox>

#include "shell/main_form.h"
#include "shell/show_from_to_dialog.h"
#include "shell/tools_bar_window.h"

namespace rw {

void TForm1::ShowMainToolbar1Click() {
    windows_.tools_bar->show();
    windows_.tools_bar->raise();
}

void TForm1::BuildNow() {
    run_build();
}

void TForm1::RenderLevel1Click() {
    if (windows_.show_from_to == nullptr) windows_.show_from_to = new Tshowfromto(this);
    Tshowfromto& range = *windows_.show_from_to;
    if (!dialogs().run_modal(range) || !viewport_.context_ready()) return;
    // The view keeps these rooms until the next Redraw replaces its list.
    viewport_.BeginListPaint();
    scene_.DrawRange(range.SpinEdit1->value(), range.SpinEdit2->value());
    viewport_.EndListPaint();
}

}  // namespace rw
