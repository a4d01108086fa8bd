/*
 * Builds the "Automatic Room Linking" dialog: a label, a combo box of six sides, and LINK and
 * CANCEL buttons wired to accept and reject. side() turns the chosen combo row into a LinkSide,
 * and the dialog centres itself on its screen each time it is shown.
 */
#include "shell/link_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/tool_controls.h"

namespace rw {

namespace {

// side() casts the row index straight to LinkSide, so the order of these texts decides which side
// each one yields.
constexpr const char* kSides[] = {"At Front", "At Back", "At Left", "At Right", "At Down", "At Up"};

}  // namespace

TFlink::TFlink(QWidget* parent) : QDialog(parent) {
    setObjectName("Flink");
    setWindowTitle("Automatic Room Linking");
    use_compact_style(*this);
    auto* column = new QVBoxLayout(this);
    compact(*column, 6);
    column->addWidget(make_label(this, "Label1", "Neighbor room is located at:"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* side : kSides)
        ComboBox1->addItem(side);
    ComboBox1->setCurrentIndex(0);
    column->addWidget(ComboBox1);
    auto* buttons = new QHBoxLayout;
    compact(*buttons, 0);
    Button1 = make_button(this, "Button1", "LINK");
    Button2 = make_button(this, "Button2", "CANCEL");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    column->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

LinkSide TFlink::side() const {
    // currentIndex() is -1 when no row is chosen; std::max turns that into 0, the first side.
    return static_cast<LinkSide>(std::max(0, ComboBox1->currentIndex()));
}

void TFlink::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        // The frame geometry is centred, so the title bar is included. This runs before
        // QDialog::showEvent, so the dialog already appears at its centred position.
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

}  // namespace rw
