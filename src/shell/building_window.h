#pragma once
// The build log and progress, open until OK.

#include "levelfile/sinks.h"
#include "shell/tool_window.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace rw {

class Tfbuilding : public ToolWindow, public LogSink, public ProgressSink {
  public:
    explicit Tfbuilding(TForm1& form);

    // Each line is added to the log and painted at once, as is the gauge.
    void add_line(const std::string& line) override;
    void clear() override;
    void set_progress(int percent) override;

    void Button1Click();  // "OK"

    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
};

// Where the build windows go when shown: centred on the screen, 30 to the right, top at 20.
void PlaceNearScreenTop(QWidget& window);

}  // namespace rw
