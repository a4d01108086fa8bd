/*
 * Helpers that make a read-only, unwrapped log and a 0 to 100 gauge, and that call the form's
 * KeepPainted after each change so it shows before a long operation goes on.
 */
#include "shell/progress_log.h"

#include <algorithm>

#include "shell/main_form.h"

namespace rw {

void add_log_line(TForm1& form, QPlainTextEdit& log, const std::string& line) {
    log.appendPlainText(QString::fromStdString(line));
    form.KeepPainted();
}

void set_gauge(TForm1& form, QProgressBar& gauge, int percent) {
    percent = std::clamp(percent, 0, 100);
    // An unchanged value returns early, so a repeated percent, for example 150 clamped to 100
    // twice, costs no second repaint.
    if (gauge.value() == percent) return;
    gauge.setValue(percent);
    form.KeepPainted();
}

QPlainTextEdit* make_log(QWidget* parent) {
    auto* log = new QPlainTextEdit(parent);
    log->setObjectName("Memo1");
    log->setReadOnly(true);
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    return log;
}

QProgressBar* make_gauge(QWidget* parent) {
    auto* gauge = new QProgressBar(parent);
    gauge->setObjectName("Gauge1");
    gauge->setRange(0, 100);
    gauge->setValue(0);
    return gauge;
}

}  // namespace rw
