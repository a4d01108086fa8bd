#pragma once
// A read-only log and a gauge that show each step of a long operation as it happens.

#include <QPlainTextEdit>
#include <QProgressBar>
#include <string>

namespace rw {

class TForm1;

// Adds `line` to the log and paints it before the operation goes on.
void add_log_line(TForm1& form, QPlainTextEdit& log, const std::string& line);
// Moves the gauge to `percent` (0 to 100) and paints it, when it changed.
void set_gauge(TForm1& form, QProgressBar& gauge, int percent);

QPlainTextEdit* make_log(QWidget* parent);
QProgressBar* make_gauge(QWidget* parent);

}  // namespace rw
