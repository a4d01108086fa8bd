#pragma once
// The steps and progress of loading a base level.

#include "levelfile/sinks.h"
#include "shell/tool_window.h"

class QPlainTextEdit;
class QProgressBar;

namespace rw {

class TFopen_Base : public ToolWindow, public LogSink, public ProgressSink {
  public:
    explicit TFopen_Base(TForm1& form);

    // Each line is added to the log and painted at once, as is the gauge.
    void add_line(const std::string& line) override;
    void clear() override;
    void set_progress(int percent) override;

    QPlainTextEdit* Memo1 = nullptr;
    QProgressBar* Gauge1 = nullptr;
};

}  // namespace rw
