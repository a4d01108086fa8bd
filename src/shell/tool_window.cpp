/*
 * Gives each tool window its object name, title and designed place, and reaches the main form for
 * everything else: tool values, the edit context and Apply all go through the form the window was
 * built with.
 */
#include "shell/tool_window.h"

#include "shell/main_form.h"

namespace rw {

ToolWindow::ToolWindow(TForm1& form, const char* name, const char* caption, QRect designed)
    : QWidget(&form, Qt::Tool), form_(form), designed_(designed) {
    setObjectName(name);
    setWindowTitle(caption);
    place(designed);
}

void ToolWindow::place(const QRect& rect) {
    move(rect.topLeft());
    resize(rect.size());
}

ToolValues& ToolWindow::tools() {
    return form_.tools();
}

EditContext ToolWindow::ctx() {
    return form_.edit_context();
}

void ToolWindow::apply(const EditResult& result) {
    form_.Apply(result);
}

void set_hint(QWidget* control, const char* hint) {
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

}  // namespace rw
