/*
 * Builds the secondary geometry tool window. It has a checkable Select Mode button and Reset All,
 * a side choice, floor and ceiling up-down adjusters with Random buttons, a Floor or Ceiling
 * choice with two triangle-pair picture buttons, and a triangle choice. Each handler takes an
 * EditContext from ctx() and applies the matching geometry operation; the window keeps no edit
 * state of its own. refresh shows the selection mode from the scene and the side, triangle and
 * surface from the tool values. UpDown is a small widget of two arrows that feed one callback with
 * +1 or -1.
 */
#include "shell/secondary_geometry_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/geometry_tools.h"
#include "shell/main_form.h"
#include "shell/shape_pictures.h"
#include "shell/tool_controls.h"

namespace rw {

namespace {

// Used both as the icon size and as the size the pair picture is drawn at, so the picture fills
// the icon area.
const QSize kPictureSize(40, 34);

}  // namespace

// The callback is copied into both arrow lambdas. Because the arrows auto-repeat, holding one down
// calls it again and again, each time with 1 or -1.
UpDown::UpDown(QWidget* parent, const char* name, std::function<void(int)> clicked)
    : QWidget(parent) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    // No margins and no spacing, so the two 22 by 14 arrows stack tightly.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setAutoRepeat(true);
        arrow->setFixedSize(22, 14);
        column->addWidget(arrow);
    }
    connect(up_, &QToolButton::clicked, this, [clicked] { clicked(1); });
    connect(down_, &QToolButton::clicked, this, [clicked] { clicked(-1); });
}

TFsecoundary_Geometry::TFsecoundary_Geometry(TForm1& form)
    : ToolWindow(form, "fsecoundary_geometry", "Secoundary Geometry Edit",
                 QRect(7, 170, 202, 317)) {
    use_compact_style(*this);
    create_controls();
    refresh();
}

void TFsecoundary_Geometry::create_controls() {
    auto* column = new QVBoxLayout(this);
    compact(*column, 3);

    auto* mode_row = new QHBoxLayout;
    compact(*mode_row, 0);
    // Checkable, so the state after the click is what SpeedButton1Click sends to SetSelectMode;
    // refresh sets it from whether the scene's edit_mode is kSelectionMode.
    SpeedButton1 = make_button(this, "SpeedButton1", "Select Mode");
    SpeedButton1->setCheckable(true);
    set_hint(SpeedButton1, "Enable secoundary mode edit");
    QPushButton* reset = make_button(this, "SpeedButton2", "Reset All");
    mode_row->addWidget(SpeedButton1);
    mode_row->addWidget(reset);
    column->addLayout(mode_row);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(reset, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });

    QGroupBox* side = make_group(this, "GroupBox1", "Side");
    auto* side_grid = new QGridLayout(side);
    compact(*side_grid);
    const struct {
        AdjustSide side;
        const char* name;
        const char* caption;
    } sides[] = {{AdjustSide::kFront, "RadioButton1", "Front"},
                 {AdjustSide::kBack, "RadioButton2", "Back"},
                 {AdjustSide::kLeft, "RadioButton3", "Left"},
                 {AdjustSide::kRight, "RadioButton4", "Right"},
                 {AdjustSide::kAll, "RadioButton5", "All"}};
    // cell fills a three-column grid: Front, Back and Left on row 0, then Right and All on row 1.
    int cell = 0;
    for (const auto& s : sides) {
        // All starts checked.
        QRadioButton* radio = make_radio(side, s.name, s.caption, s.side == AdjustSide::kAll);
        // sides_ is indexed by the AdjustSide value, not by table order, so each enum value must
        // be below the array's size of 5.
        sides_[static_cast<size_t>(s.side)] = radio;
        side_grid->addWidget(radio, cell / 3, cell % 3);
        ++cell;
        connect(radio, &QRadioButton::clicked, this, [this, which = s.side] { SideClick(which); });
    }
    column->addWidget(side);

    auto* adjusters = new QGridLayout;
    compact(*adjusters, 0);
    adjusters->addWidget(make_label(this, "Label1", "Floor-->"), 0, 0, Qt::AlignRight);
    // UpDown1 adjusts the floor and UpDown2 the ceiling; each reports 1 or -1.
    adjusters->addWidget(new UpDown(this, "UpDown1", [this](int d) { UpDown1Click(d); }), 0, 1);
    adjusters->addWidget(new UpDown(this, "UpDown2", [this](int d) { UpDown2Click(d); }), 0, 2);
    adjusters->addWidget(make_label(this, "Label2", "<--Ceiling"), 0, 3, Qt::AlignLeft);
    QPushButton* random_floor = make_button(this, "Button1", "Random");
    QPushButton* random_ceiling = make_button(this, "Button2", "Random");
    set_hint(random_floor, "Generate randomized floor shapes");
    set_hint(random_ceiling, "Generate randomized Ceiling shapes");
    // Each Random button spans two columns, under the arrow pair on its side.
    adjusters->addWidget(random_floor, 1, 0, 1, 2);
    adjusters->addWidget(random_ceiling, 1, 2, 1, 2);
    column->addLayout(adjusters);
    connect(random_floor, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(random_ceiling, &QPushButton::clicked, this, [this] { Button2Click(); });

    QGroupBox* pairs = make_group(this, "GroupBox2", "");
    auto* pairs_grid = new QGridLayout(pairs);
    compact(*pairs_grid);
    // Floor starts checked and reports false, Ceiling reports true.
    RadioButton6 = make_radio(pairs, "RadioButton6", "Floor", true);
    RadioButton7 = make_radio(pairs, "RadioButton7", "Ceiling", false);
    pairs_grid->addWidget(RadioButton6, 0, 0);
    pairs_grid->addWidget(RadioButton7, 0, 1);
    connect(RadioButton6, &QRadioButton::clicked, this, [this] { SurfaceClick(false); });
    connect(RadioButton7, &QRadioButton::clicked, this, [this] { SurfaceClick(true); });
    // kind 1 makes SpeedButton3 in column 0, which calls MakeTrianglePairs with 1; kind 2 makes
    // SpeedButton4 in column 1, which calls it with 2. The same kind chooses the picture.
    for (int kind = 1; kind <= 2; ++kind) {
        auto* button = new QToolButton(pairs);
        button->setObjectName(kind == 1 ? "SpeedButton3" : "SpeedButton4");
        button->setIconSize(kPictureSize);
        button->setIcon(TrianglePairPicture(kind, kPictureSize));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        pairs_grid->addWidget(button, 1, kind - 1);
        if (kind == 1)
            connect(button, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
        else
            connect(button, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    }
    column->addWidget(pairs);

    QGroupBox* triangle = make_group(this, "GroupBox3", "");
    auto* triangle_row = new QHBoxLayout(triangle);
    compact(*triangle_row);
    const struct {
        AdjustTriangle triangle;
        const char* name;
        const char* caption;
    } triangles[] = {{AdjustTriangle::kTriangle1, "RadioButton8", "Trian1"},
                     {AdjustTriangle::kTriangle2, "RadioButton9", "Trian2"},
                     {AdjustTriangle::kBoth, "RadioButton10", "Both"}};
    for (const auto& t : triangles) {
        // Both starts checked.
        QRadioButton* radio =
            make_radio(triangle, t.name, t.caption, t.triangle == AdjustTriangle::kBoth);
        // Indexed by the AdjustTriangle value, so each value must be below the array's size of 3.
        triangles_[static_cast<size_t>(t.triangle)] = radio;
        triangle_row->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this,
                [this, which = t.triangle] { TriangleClick(which); });
    }
    column->addWidget(triangle);
    column->addStretch(1);
}

void TFsecoundary_Geometry::refresh() {
    const ToolValues& t = tools();
    show_checked(SpeedButton1, form_.scene().edit_mode == kSelectionMode);
    const auto side = static_cast<size_t>(t.side);
    // A side value outside the array leaves every side radio unchanged; the same holds for the
    // triangle below.
    if (side < sides_.size()) show_checked(sides_[side], true);
    const auto triangle = static_cast<size_t>(t.triangle);
    if (triangle < triangles_.size()) show_checked(triangles_[triangle], true);
    // Checks one radio of the surface pair from ceiling_surface.
    show_checked(t.ceiling_surface ? RadioButton7 : RadioButton6, true);
}

void TFsecoundary_Geometry::SpeedButton1Click() {
    EditContext c = ctx();
    apply(SetSelectMode(c, SpeedButton1->isChecked()));
}

void TFsecoundary_Geometry::SpeedButton2Click() {
    EditContext c = ctx();
    apply(ResetAllSelection(c));
}

void TFsecoundary_Geometry::SideClick(AdjustSide side) {
    EditContext c = ctx();
    apply(ChooseAdjustSide(c, side));
}

void TFsecoundary_Geometry::UpDown1Click(int d) {
    EditContext c = ctx();
    apply(AdjustFloor(c, d));
}

void TFsecoundary_Geometry::UpDown2Click(int d) {
    EditContext c = ctx();
    apply(AdjustCeiling(c, d));
}

void TFsecoundary_Geometry::Button1Click() {
    // A new generator is seeded from the clock on each click; none is kept between clicks.
    std::mt19937 random = ClockSeededRandom();
    EditContext c = ctx();
    apply(RandomFloor(c, random));
}

void TFsecoundary_Geometry::Button2Click() {
    std::mt19937 random = ClockSeededRandom();
    EditContext c = ctx();
    apply(RandomCeiling(c, random));
}

// false chooses the floor and true the ceiling, as sent by the surface radios.
void TFsecoundary_Geometry::SurfaceClick(bool ceiling) {
    EditContext c = ctx();
    apply(ChooseSurface(c, ceiling));
}

void TFsecoundary_Geometry::SpeedButton3Click() {
    EditContext c = ctx();
    apply(MakeTrianglePairs(c, 1));
}

void TFsecoundary_Geometry::SpeedButton4Click() {
    EditContext c = ctx();
    apply(MakeTrianglePairs(c, 2));
}

void TFsecoundary_Geometry::TriangleClick(AdjustTriangle triangle) {
    EditContext c = ctx();
    apply(ChooseAdjustTriangle(c, triangle));
}

}  // namespace rw
