/*
 * Builds the Render Options tool window as one row: a render mode group, a Show From row and
 * column pair, Hide Neighbor and Hide Portals boxes, Neighbor and High Sel. spins, and a Replicate
 * row and column pair. Mode, Show From, Hide and Neighbor controls change the form's scene and ask
 * for a redraw. High Sel. and the Replicate spins only store into the shared tool values. refresh
 * copies both the scene and the tool values back into the controls, so it must run after
 * create_controls has set every control pointer.
 */
#include "shell/render_options_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/main_form.h"
#include "shell/tool_controls.h"

namespace rw {

namespace {

// Radio k selects kModes[k], and refresh checks the radio whose entry equals the scene's
// render_mode, so this order must match the radios' order; a mode that matches no entry leaves
// every radio as it was.
constexpr uint8_t kModes[] = {kWireframe, kSolid, kTextured};
// Show From and Replicate spins both run from 1 up to kGridSize.
constexpr int kMaxShowFrom = kGridSize;
constexpr int kMaxReplicate = kGridSize;
// High Sel. runs from 0 to 64.
constexpr int kMaxHighSel = 64;

// A caption over a spin.
QVBoxLayout* captioned(QWidget* parent, const char* label_name, const char* caption,
                       QSpinBox* spin) {
    // The label goes above the spin, with a stretch below so the pair stays at the top of its
    // cell; the layout has no parent until the caller adds it.
    auto* column = new QVBoxLayout;
    compact(*column, 0);
    column->addWidget(make_label(parent, label_name, caption));
    column->addWidget(spin);
    column->addStretch(1);
    return column;
}

}  // namespace

TFrender_options::TFrender_options(TForm1& form)
    : ToolWindow(form, "frender_options", "Render Options", QRect(134, 474, 513, 96)) {
    use_compact_style(*this);
    // The controls must exist before refresh writes into them.
    create_controls();
    refresh();
}

void TFrender_options::create_controls() {
    auto* row = new QHBoxLayout(this);
    compact(*row, 3);

    QGroupBox* mode = make_group(this, "GroupBox1", "Render Mode");
    auto* mode_column = new QVBoxLayout(mode);
    compact(*mode_column);
    const char* const names[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    const char* const captions[] = {"Wireframe", "Solid", "Textured"};
    // k indexes names, captions, modes_ and kModes alike and is captured by value, so each radio
    // reports its own index; Wireframe starts checked until refresh shows the scene's mode.
    for (int k = 0; k < 3; ++k) {
        modes_[static_cast<size_t>(k)] = make_radio(mode, names[k], captions[k], k == 0);
        mode_column->addWidget(modes_[static_cast<size_t>(k)]);
        connect(modes_[static_cast<size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { RadioButtonClick(k); });
    }
    row->addWidget(mode);

    QGroupBox* show_from = make_group(this, "GroupBox2", "Show From");
    auto* show_row = new QHBoxLayout(show_from);
    compact(*show_row);
    SpinEdit1 = make_spin(show_from, "SpinEdit1", 1, kMaxShowFrom, 1);
    SpinEdit2 = make_spin(show_from, "SpinEdit2", 1, kMaxShowFrom, 1);
    show_row->addLayout(captioned(show_from, "Label1", "Row", SpinEdit1));
    show_row->addLayout(captioned(show_from, "Label2", "Column", SpinEdit2));
    row->addWidget(show_from);

    auto* hide = new QVBoxLayout;
    compact(*hide, 0);
    CheckBox1 = make_check(this, "CheckBox1", "Hide Neighbor", false);
    CheckBox2 = make_check(this, "CheckBox2", "Hide Portals", false);
    hide->addStretch(1);
    hide->addWidget(CheckBox1);
    hide->addWidget(CheckBox2);
    hide->addStretch(1);
    row->addLayout(hide);

    // Neighbor runs from 0 to kMaxRooms and starts at 0.
    SpinEdit4 = make_spin(this, "SpinEdit4", 0, kMaxRooms, 0);
    SpinEdit6 = make_spin(this, "SpinEdit6", 0, kMaxHighSel, 0);
    auto* single = new QVBoxLayout;
    compact(*single, 0);
    single->addLayout(captioned(this, "Label3", "Neighbor", SpinEdit4));
    single->addLayout(captioned(this, "Label4", "High Sel.", SpinEdit6));
    row->addLayout(single);

    QGroupBox* replicate = make_group(this, "GroupBox3", "Replicate");
    auto* replicate_row = new QHBoxLayout(replicate);
    compact(*replicate_row);
    SpinEdit5 = make_spin(replicate, "SpinEdit5", 1, kMaxReplicate, 1);
    SpinEdit3 = make_spin(replicate, "SpinEdit3", 1, kMaxReplicate, 1);
    replicate_row->addLayout(captioned(replicate, "Label5", "Row", SpinEdit5));
    replicate_row->addLayout(captioned(replicate, "Label6", "Col", SpinEdit3));
    row->addWidget(replicate);

    // Signals are connected only after every control exists, so the starting values given by
    // make_spin reach no handler.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit1Change(v); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit2Change(v); });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this](int v) { SpinEdit4Change(v); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { CheckBox1Click(on); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { CheckBox2Click(on); });
    // Values the editing reads at each click.
    connect(SpinEdit6, &QSpinBox::valueChanged, this, [this](int v) { tools().high_sel = v; });
    connect(SpinEdit5, &QSpinBox::valueChanged, this,
            [this](int v) { tools().replicate_rows = v; });
    connect(SpinEdit3, &QSpinBox::valueChanged, this,
            [this](int v) { tools().replicate_columns = v; });
}

void TFrender_options::refresh() {
    const tr_scene& scene = form_.scene();
    const ToolValues& t = tools();
    // Scans kModes for the scene's mode instead of indexing, because render_mode holds a mode
    // value, not a radio index.
    for (size_t k = 0; k < modes_.size(); ++k)
        if (scene.render_mode == kModes[k]) show_checked(modes_[k], true);
    show_value(SpinEdit1, scene.show_from_row, 1, kMaxShowFrom);
    show_value(SpinEdit2, scene.show_from_column, 1, kMaxShowFrom);
    show_checked(CheckBox1, scene.hide_neighbour);
    show_checked(CheckBox2, scene.hide_portals);
    show_value(SpinEdit4, scene.neighbour_room, 0, kMaxRooms);
    show_value(SpinEdit6, t.high_sel, 0, kMaxHighSel);
    show_value(SpinEdit5, t.replicate_rows, 1, kMaxReplicate);
    show_value(SpinEdit3, t.replicate_columns, 1, kMaxReplicate);
}

// T is deduced from both arguments, so the field's type must match the value exactly: an int for
// the spins and a bool for the boxes. The field is written before apply, so the redraw already
// sees the new value.
template <typename T>
void TFrender_options::set_scene(T& field, T value) {
    field = value;
    EditResult result;
    result.redraw = true;
    apply(result);
}

void TFrender_options::RadioButtonClick(int k) {
    // The mode is set through the form, not through set_scene; k is 0 to 2 from the radio loop.
    form_.SetRenderMode(kModes[k]);
}

void TFrender_options::SpinEdit1Change(int value) {
    set_scene(form_.scene().show_from_row, value);
}

void TFrender_options::SpinEdit2Change(int value) {
    set_scene(form_.scene().show_from_column, value);
}

void TFrender_options::SpinEdit4Change(int value) {
    set_scene(form_.scene().neighbour_room, value);
}

void TFrender_options::CheckBox1Click(bool on) {
    set_scene(form_.scene().hide_neighbour, on);
}

void TFrender_options::CheckBox2Click(bool on) {
    set_scene(form_.scene().hide_portals, on);
}

}  // namespace rw
