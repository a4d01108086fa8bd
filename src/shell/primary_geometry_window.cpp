/*
 * A compact tool window with one checkable picture button per shape, from 1 up to kWallShape (the
 * last one captioned WALL), and a Back-Front/Left-Right pair of radio buttons. A shape click or a
 * direction click builds an EditContext and applies ChooseShape or ChooseDirection. refresh shows
 * the current shape from the editor state and the direction from tools(). The icons depend on the
 * direction, and pictures_left_right_ records which set is drawn, so they are redrawn only when
 * the direction has changed.
 */
#include "shell/primary_geometry_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/geometry_tools.h"
#include "document/shape_table.h"
#include "shell/main_form.h"
#include "shell/shape_pictures.h"
#include "shell/tool_controls.h"

namespace rw {

namespace {

// The buttons of shapes 1 to 12, in the order they stand in the window.
constexpr const char* kShapeButtons[] = {"SpeedButton5",  "SpeedButton6",  "SpeedButton7",
                                         "SpeedButton8",  "SpeedButton9",  "SpeedButton13",
                                         "SpeedButton14", "SpeedButton15", "SpeedButton16",
                                         "SpeedButton17", "SpeedButton18", "SpeedButton1"};
// Shape n goes to row (n-1)/4 and column (n-1)%4, so shape 6 lands in row 1, column 1.
constexpr int kColumns = 4;
const QSize kPictureSize(40, 34);

}  // namespace

TFPrimary_Geometry::TFPrimary_Geometry(TForm1& form)
    : ToolWindow(form, "fprimary_geometry", "Primary geometry Edit", QRect(2, 255, 210, 219)) {
    use_compact_style(*this);
    create_controls();
    refresh();
}

void TFPrimary_Geometry::create_controls() {
    auto* column = new QVBoxLayout(this);
    compact(*column, 3);

    auto* grid = new QGridLayout;
    compact(*grid, 0);
    auto* group = new QButtonGroup(this);
    // Exclusive, so checking one shape unchecks the one before it; each button's id in the group
    // is its shape number.
    group->setExclusive(true);
    for (int shape = 1; shape <= kWallShape; ++shape) {
        auto* button = new QToolButton(this);
        button->setObjectName(kShapeButtons[shape - 1]);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setIconSize(kPictureSize);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        if (shape == kWallShape) {
            button->setText("WALL");
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        group->addButton(button, shape);
        // shapes_ is indexed from 0, so shape n sits at index n-1, the same mapping shape_button
        // and draw_pictures use.
        shapes_[static_cast<size_t>(shape - 1)] = button;
        grid->addWidget(button, (shape - 1) / kColumns, (shape - 1) % kColumns);
        connect(button, &QToolButton::clicked, this, [this, shape] { ShapeButtonClick(shape); });
    }
    column->addLayout(grid, 1);

    QGroupBox* direction = make_group(this, "GroupBox1", "Direction");
    auto* direction_row = new QHBoxLayout(direction);
    compact(*direction_row);
    RadioButton1 = make_radio(direction, "RadioButton1", "Back-Front", true);
    RadioButton2 = make_radio(direction, "RadioButton2", "Left-Right", false);
    direction_row->addWidget(RadioButton1);
    direction_row->addWidget(RadioButton2);
    column->addWidget(direction);
    // Back-Front passes false and Left-Right passes true, the same meaning left_right has in
    // tools() and in draw_pictures.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { DirectionClick(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { DirectionClick(true); });

    // The icons start in the Back-Front set, matching pictures_left_right_ starting false and
    // RadioButton1 starting checked.
    draw_pictures(false);
}

void TFPrimary_Geometry::draw_pictures(bool left_right) {
    for (int shape = 1; shape <= kWallShape; ++shape)
        shapes_[static_cast<size_t>(shape - 1)]->setIcon(
            ShapePicture(shape, left_right, kPictureSize));
    pictures_left_right_ = left_right;
}

QToolButton* TFPrimary_Geometry::shape_button(int shape) const {
    // A shape outside 1..kWallShape gives null, so refresh leaves the shape buttons untouched when
    // the current shape is 0 or unknown.
    if (shape < 1 || shape > kWallShape) return nullptr;
    return shapes_[static_cast<size_t>(shape - 1)];
}

void TFPrimary_Geometry::refresh() {
    if (QToolButton* button = shape_button(form_.editor_state().current_shape))
        show_checked(button, true);
    const bool left_right = tools().left_right;
    show_checked(left_right ? RadioButton2 : RadioButton1, true);
    // The sloped shapes' pictures follow the direction.
    if (left_right != pictures_left_right_) draw_pictures(left_right);
}

void TFPrimary_Geometry::ShapeButtonClick(int shape) {
    EditContext c = ctx();
    apply(ChooseShape(c, shape));
}

void TFPrimary_Geometry::DirectionClick(bool left_right) {
    EditContext c = ctx();
    apply(ChooseDirection(c, left_right));
    // The icons are redrawn here at once; a later refresh then finds pictures_left_right_ already
    // equal and skips drawing them again.
    draw_pictures(left_right);
}

}  // namespace rw
