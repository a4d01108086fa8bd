/*
 * Builds the room range dialog with a first-room and a last-room spin edit above OK and Cancel,
 * then centres it on the primary screen.
 */
#include "shell/show_from_to_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace rw {

namespace {

constexpr int kLastRoomNumber = 255;

// The range is set before the value, so a starting value up to 255 is not clamped by the spin
// box's default range.
QSpinBox* room_spin(QWidget* parent, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(1, kLastRoomNumber);
    spin->setValue(value);
    return spin;
}

}  // namespace

Tshowfromto::Tshowfromto(QWidget* parent) : QDialog(parent) {
    setObjectName("showfromto");
    setWindowTitle("Enter the room range to render");
    auto* column = new QVBoxLayout(this);
    auto* range = new QHBoxLayout;
    SpinEdit1 = room_spin(this, 1);
    SpinEdit2 = room_spin(this, kLastRoomNumber);
    range->addWidget(SpinEdit1);
    range->addWidget(SpinEdit2);
    column->addLayout(range);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("OK", this);
    Button2 = new QPushButton("Cancel", this);
    // Enter in a spin edit presses OK.
    Button1->setDefault(true);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog takes its final size first, because the centring below works from rect().
    adjustSize();
    // Centred on the desktop.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace rw
