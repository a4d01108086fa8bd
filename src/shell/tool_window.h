#pragma once
// The base of the editor's tool windows: a window that stays above the main window, placed at
// its designed rectangle, whose handlers copy a control's value into the tool values, call the
// editing core and hand the result to the main window, and whose controls show the tool values
// again on refresh.

#include <QRect>
#include <QWidget>

#include "document/edit_context.h"

namespace rw {

class TForm1;

class ToolWindow : public QWidget {
  public:
    // `name` is the window's settings section and object name ("froom_manager").
    ToolWindow(TForm1& form, const char* name, const char* caption, QRect designed);

    // Shows the tool values and the document again; controls are filled with their signals
    // blocked, so showing a value never changes it.
    virtual void refresh() {}
    // A base level was read and swapped in: rebuild whatever the window shows of it (lists,
    // pictures, ranges). Not called when a load fails, so the window keeps the previous level.
    virtual void BaseLevelChanged() {}

    QRect designed_rect() const { return designed_; }
    // Puts the window's frame at the rectangle's corner and gives it the rectangle's size.
    void place(const QRect& rect);

  protected:
    ToolValues& tools();
    EditContext ctx();
    void apply(const EditResult& result);

    TForm1& form_;

  private:
    QRect designed_;
};

// The hint of a control: shown as its tool tip and, while the pointer is over it, in the main
// window's first status panel.
void set_hint(QWidget* control, const char* hint);

}  // namespace rw
