/*
 * Shows the base level's static meshes in a list, with an OpenGL preview of the selected mesh, the
 * values a new or replaced ornament takes, and buttons that edit the current room's ornaments. The
 * spins and the alignment list write straight into ToolValues. refresh copies ToolValues back into
 * every control with signals blocked. BaseLevelChanged rebuilds the list and then refreshes. The
 * preview follows the selection through CenterClick, which fits the camera to the mesh's box and
 * then backs the eye off until the whole box is in view. The ornament buttons build edit commands
 * from ctx() and pass them to apply.
 */
#include "shell/static_mesh_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/geometry_tools.h"
#include "document/static_mesh_manager.h"
#include "shell/main_form.h"
#include "shell/spin_range.h"
#include "view/mesh_drawing.h"

namespace rw {

namespace {

// The viewing distance computed in keep_box_in_sight is multiplied by this, which leaves 15% extra
// room.
constexpr double kSightMargin = 1.15;  // room left around a mesh in the preview
constexpr int kPreviewWidth = 206;
constexpr int kPreviewHeight = 200;
// Designed ranges of the spins; a value loaded from an ornament beyond them widens the range.
constexpr int kHighMaximum = 255;
constexpr int kColourMaximum = 31;
// A line's index is the value stored in ToolValues::alignment.
constexpr const char* kAlignments[] = {"Centered", "Left", "Front", "Right", "Back"};

// The range is set before the value, so a starting value is not clamped by the default range.
QSpinBox* spin_box(QWidget* parent, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

}  // namespace

Tfstatic_mesh::Tfstatic_mesh(TForm1& form)
    : ToolWindow(form, "fstatic_mesh", "Static Mesh Manager", QRect(-2, 0, 212, 574)) {
    // The controls must exist first, because the viewport attaches to Panel1, which is created
    // there.
    create_controls();
    connect_value_controls();

    // The preview shares display lists and textures with the main view, whose context exists
    // already: the main window makes its viewport before any tool window.
    viewport_.ColorBits = form.colour_bits();
    viewport_.AttachPanel(*Panel1);
    viewport_.SetCamera(&camera_);
    viewport_.NoClickPick = true;
    // Each preview draw runs draw_selected_mesh.
    viewport_.DrawProc = [this] { draw_selected_mesh(); };
}

Tfstatic_mesh::~Tfstatic_mesh() {
    // This runs while Panel1 still exists; the child widgets, and with them the container that
    // owns Panel1, are destroyed later, in the base class destructor.
    viewport_.ReleaseContext();
}

void Tfstatic_mesh::create_controls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(3);

    Panel1 = new TGLPanel;
    // Panel1 is a window, so it goes into the layout through a container, which also takes
    // ownership of it.
    QWidget* container = QWidget::createWindowContainer(Panel1, this);
    container->setFixedHeight(kPreviewHeight);
    // Its size before the window is first shown, so the preview draws (offscreen) already.
    Panel1->resize(kPreviewWidth, kPreviewHeight);
    column->addWidget(container);

    ListBox1 = new QListWidget(this);
    // With a stretch of 1, the list takes all spare height.
    column->addWidget(ListBox1, 1);

    auto* view_row = new QHBoxLayout;
    auto* center = new QPushButton("Center", this);
    auto_ = new QCheckBox("Auto", this);
    // With Auto on at start, a click on a list line recentres the preview.
    auto_->setChecked(true);
    perspective_ = new QCheckBox("P. Correct", this);
    view_row->addWidget(center);
    view_row->addWidget(auto_);
    view_row->addWidget(perspective_);
    column->addLayout(view_row);

    enabled_ = new QPushButton("Enabled", this);
    enabled_->setCheckable(true);
    column->addWidget(enabled_);

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(4);
    values->setVerticalSpacing(1);
    // Only red may go down to -1; every colour spin starts at 16.
    SpinEdit2 = spin_box(this, -1, kColourMaximum, 16);
    SpinEdit3 = spin_box(this, 0, kColourMaximum, 16);
    SpinEdit4 = spin_box(this, 0, kColourMaximum, 16);
    SpinEdit1 = spin_box(this, 0, kHighMaximum, 0);
    alignment_ = new QComboBox(this);
    for (const char* a : kAlignments)
        alignment_->addItem(a);
    values->addWidget(new QLabel("Red", this), 0, 0);
    values->addWidget(new QLabel("Green", this), 0, 1);
    values->addWidget(new QLabel("Blue", this), 0, 2);
    values->addWidget(SpinEdit2, 1, 0);
    values->addWidget(SpinEdit3, 1, 1);
    values->addWidget(SpinEdit4, 1, 2);
    values->addWidget(new QLabel("High", this), 2, 0);
    values->addWidget(new QLabel("Aligment", this), 2, 1, 1, 2);
    values->addWidget(SpinEdit1, 3, 0);
    values->addWidget(alignment_, 3, 1, 1, 2);
    column->addLayout(values);

    auto* ornament_row = new QHBoxLayout;
    auto* replace = new QPushButton("Replace", this);
    auto* rotate = new QPushButton("Rotate", this);
    auto* remove = new QPushButton("Delete", this);
    ornament_row->addWidget(replace);
    ornament_row->addWidget(rotate);
    ornament_row->addWidget(remove);
    column->addLayout(ornament_row);

    connect(center, &QPushButton::clicked, this, [this] { CenterClick(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(perspective_, &QCheckBox::clicked, this, [this] { PCorrectClick(); });
    connect(enabled_, &QPushButton::clicked, this, [this] { EnabledClick(); });
    connect(replace, &QPushButton::clicked, this, [this] { ReplaceClick(); });
    connect(rotate, &QPushButton::clicked, this, [this] { RotateClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { DeleteClick(); });
}

// The spins and the alignment list only hold values a new or replaced ornament takes.
void Tfstatic_mesh::connect_value_controls() {
    // Each spin writes its value through its member pointer; for example, typing 20 in SpinEdit3
    // sets tools().green to 20.
    const std::pair<QSpinBox*, int32_t ToolValues::*> spins[] = {{SpinEdit1, &ToolValues::high},
                                                                 {SpinEdit2, &ToolValues::red},
                                                                 {SpinEdit3, &ToolValues::green},
                                                                 {SpinEdit4, &ToolValues::blue}};
    for (const auto& [spin, value] : spins)
        connect(spin, &QSpinBox::valueChanged, this, [this, value](int v) { tools().*value = v; });
    connect(alignment_, &QComboBox::currentIndexChanged, this,
            [this](int index) { tools().alignment = index; });
}

// Any k other than 0 or 1 gives the blue spin.
QSpinBox* Tfstatic_mesh::colour_spin(int k) const {
    return k == 0 ? SpinEdit2 : k == 1 ? SpinEdit3 : SpinEdit4;
}

void Tfstatic_mesh::refresh() {
    ToolValues& t = tools();
    // This is compared before setCurrentRow below moves the list to the stored row.
    const bool other_mesh = ListBox1->currentRow() != t.selected_mesh;
    {
        // The blockers keep the values being copied in from firing the connected lambdas, which
        // would write partial or clamped values back into ToolValues while they are being read.
        const QSignalBlocker blocks[] = {QSignalBlocker(ListBox1),  QSignalBlocker(SpinEdit1),
                                         QSignalBlocker(SpinEdit2), QSignalBlocker(SpinEdit3),
                                         QSignalBlocker(SpinEdit4), QSignalBlocker(alignment_),
                                         QSignalBlocker(enabled_)};
        ListBox1->setCurrentRow(t.selected_mesh);
        show_in_range(SpinEdit1, t.high, 0, kHighMaximum);
        show_in_range(SpinEdit2, t.red, -1, kColourMaximum);
        show_in_range(SpinEdit3, t.green, 0, kColourMaximum);
        show_in_range(SpinEdit4, t.blue, 0, kColourMaximum);
        // A stored alignment outside the list shows no line selected, not a wrong one.
        alignment_->setCurrentIndex(
            t.alignment >= 0 && t.alignment < alignment_->count() ? t.alignment : -1);
        // The button shows whether the scene is in static mesh mode.
        enabled_->setChecked(form_.scene().edit_mode == kStaticMeshMode);
    }
    // An ornament loaded by a Ctrl+click brings its mesh into the preview.
    if (other_mesh) CenterClick();
}

void Tfstatic_mesh::BaseLevelChanged() {
    // A negative count is treated as no meshes.
    const int count = std::max(form_.base_level().num_static_meshes, 0);
    ToolValues& t = tools();
    t.mesh_count = count;
    // The line selected before stays when the new level has it; else the first line, so the
    // preview and a click in static mesh mode have a mesh.
    if (t.selected_mesh < 0 || t.selected_mesh >= count) t.selected_mesh = count > 0 ? 0 : -1;
    {
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
        // Lines are numbered from 0, so row i is static mesh i.
        for (int i = 0; i < count; ++i)
            ListBox1->addItem(QString("Static Mesh#%1").arg(i));
        ListBox1->setCurrentRow(t.selected_mesh);
    }
    // Row and selection now agree, so refresh won't recentre; the call below does.
    refresh();
    CenterClick();  // also when no mesh is left: the old level's mesh must go
}

int Tfstatic_mesh::selected_entry() {
    const ToolValues& t = tools();
    // The index is checked against mesh_count before the lookup.
    if (t.selected_mesh < 0 || t.selected_mesh >= t.mesh_count) return -1;
    return static_mesh_entry(form_.base_view().mesh_list, form_.base_level(), t.selected_mesh);
}

void Tfstatic_mesh::draw_selected_mesh() {
    const Ttrlevel& level = form_.base_level();
    // A level without mesh pointers draws an empty preview.
    if (level.num_mesh_pointers == 0) return;
    const int entry = selected_entry();
    if (entry < 0) return;
    viewport_.gl->color({255, 255, 255});
    draw_mesh(*viewport_.gl, form_.base_view().mesh_list, level, entry, 0, 0, 0, 0, 1, true,
              perspective_flag_);
}

void Tfstatic_mesh::CenterClick() {
    const Tmesh_list& list = form_.base_view().mesh_list;
    const int entry = selected_entry();
    // The entry is checked against the actual size of the meshes vector as well.
    if (list.mesh_count != 0 && entry >= 0 && entry < static_cast<int>(list.meshes.size())) {
        const MeshEntry& m = list.meshes[static_cast<size_t>(entry)];
        for (size_t a = 0; a < 3; ++a) {
            // The box is offset by the mesh's centering, so the fit matches the mesh as it is
            // drawn.
            viewport_.bounds_min[a] = m.box_min[a] + m.centering[a];
            viewport_.bounds_max[a] = m.box_max[a] + m.centering[a];
        }
        viewport_.FitToBounds();
        // This can only move the eye further back than the fit put it.
        keep_box_in_sight();
    }
    // The preview redraws even when nothing is selected, so a stale mesh disappears.
    viewport_.Redraw();
}

// The fit puts the eye 4 units before the box, which crops a mesh taller than about 3 units
// (a crate of half a block is 5); back the eye off until the scaled box fits the view.
void Tfstatic_mesh::keep_box_in_sight() {
    // The vertical scale is used for all three axes.
    const double s = viewport_.view_scale[1];
    const double half_width = (viewport_.bounds_max[0] - viewport_.bounds_min[0]) / 2 * s;
    const double half_height = (viewport_.bounds_max[1] - viewport_.bounds_min[1]) / 2 * s;
    // front is the scaled z of the box's face nearest the eye.
    const double front = viewport_.bounds_max[2] * s;
    // The sizes are floored at 1, so a panel that has no size yet causes no division by zero.
    const double aspect = static_cast<double>(std::max(Panel1->panel_width(), 1)) /
                          std::max(Panel1->panel_height(), 1);
    const double tangent = std::tan(kViewFieldOfView / 2 * std::numbers::pi / 180);
    // Dividing half_width by aspect turns the width into an equivalent height. For example, with
    // half extents of 2 high and 3 wide, an aspect of 1 and a tangent of 0.5, needed = 3 / 0.5 ×
    // 1.15 = 6.9.
    const double needed = std::max(half_height, half_width / aspect) / tangent * kSightMargin;
    // The eye only moves away from the box, never closer.
    if (static_cast<double>(camera_.GetZ()) - front < needed)
        camera_.SetZ(static_cast<float>(front + needed));
}

void Tfstatic_mesh::ListBox1Click() {
    // The list row becomes the selection; this is -1 when no row is current.
    tools().selected_mesh = ListBox1->currentRow();
    if (auto_->isChecked()) {
        CenterClick();
    } else {
        viewport_.Redraw();
    }
}

void Tfstatic_mesh::PCorrectClick() {
    // The flag is passed to draw_mesh on each preview draw.
    perspective_flag_ = perspective_->isChecked();
    viewport_.Redraw();
}

void Tfstatic_mesh::EnabledClick() {
    EditContext c = ctx();
    // The button's new checked state turns static mesh mode on or off through an edit command.
    apply(SetStaticMeshMode(c, enabled_->isChecked()));
}

void Tfstatic_mesh::ReplaceClick() {
    EditContext c = ctx();
    apply(ReplaceOrnament(c));
}

void Tfstatic_mesh::RotateClick() {
    EditContext c = ctx();
    apply(RotateOrnament(c));
}

void Tfstatic_mesh::DeleteClick() {
    EditContext c = ctx();
    apply(DeleteOrnament(c));
}

}  // namespace rw
