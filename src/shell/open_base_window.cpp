/*
 * Builds a window that stays on top, with a log above a gauge, and passes each log line and
 * percent to the shared progress_log helpers, which repaint the form as a base level loads.
 */
#include "shell/open_base_window.h"

#include <QVBoxLayout>

#include "shell/progress_log.h"

namespace rw {

TFopen_Base::TFopen_Base(TForm1& form)
    : ToolWindow(form, "fopen_base", "Open TR file Base", QRect(300, 20, 420, 300)) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    Memo1 = make_log(this);
    Gauge1 = make_gauge(this);
    layout->addWidget(Memo1);
    layout->addWidget(Gauge1);
}

void TFopen_Base::add_line(const std::string& line) {
    add_log_line(form_, *Memo1, line);
}

void TFopen_Base::clear() {
    Memo1->clear();
    // The gauge is reset directly rather than through set_gauge, so clearing forces no repaint.
    Gauge1->setValue(0);
}

void TFopen_Base::set_progress(int percent) {
    set_gauge(form_, *Gauge1, percent);
}

}  // namespace rw
