/*
 * Shows the build's log lines and progress in a window kept above the others, and is the LogSink
 * and ProgressSink the build writes to. add_line and set_progress pass the work to add_log_line
 * and set_gauge with the main form; clear empties both.
 */
#include "shell/building_window.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/progress_log.h"

namespace rw {

Tfbuilding::Tfbuilding(TForm1& form)
    : ToolWindow(form, "fbuilding", "Building playable Level...", QRect(300, 20, 520, 420)) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    Memo1 = make_log(this);
    Gauge1 = make_gauge(this);
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    layout->addWidget(Memo1);
    layout->addWidget(Gauge1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void Tfbuilding::add_line(const std::string& line) {
    add_log_line(form_, *Memo1, line);
}

void Tfbuilding::clear() {
    Memo1->clear();
    Gauge1->setValue(0);
}

void Tfbuilding::set_progress(int percent) {
    set_gauge(form_, *Gauge1, percent);
}

void Tfbuilding::Button1Click() {
    close();
}

void Tfbuilding::showEvent(QShowEvent* event) {
    PlaceNearScreenTop(*this);
    ToolWindow::showEvent(event);
}

void PlaceNearScreenTop(QWidget& window) {
    // Before a window is shown its screen may be unknown, so the primary screen stands in; with no
    // screen the window stays where it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A 520-wide window on a 1920-wide screen goes to x = (1920 - 520) / 2 + 30 = 730.
    window.move((screen->geometry().width() - window.width()) / 2 + 30, 20);
}

}  // namespace rw
