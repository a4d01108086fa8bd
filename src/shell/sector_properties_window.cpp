/*
 * Builds the Sector Properties window. It has Room Above, Room Side and Room Below spins, Climb
 * Walls boxes, step sound radios, a Death box and the "When Click just put" boxes. The spins and
 * the step sound radios go through document operations passed to apply. Each box made by value_box
 * writes straight into one bool member of the tool values and is recorded in boxes_, so refresh
 * can show all of them in one loop. The checked step sound comes from the editor state's
 * step_sound_choice, not from the tool values.
 */
#include "shell/sector_properties_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/sector_properties.h"
#include "shell/main_form.h"
#include "shell/tool_controls.h"

namespace rw {

TFsector_properties::TFsector_properties(TForm1& form)
    : ToolWindow(form, "fsector_properties", "Sector Properties", QRect(646, 228, 152, 342)) {
    use_compact_style(*this);
    create_controls();
    refresh();
}

// The box starts from the current tool value. A click stores the new state into that member and
// does nothing more: there is no apply and no redraw. The pair stored in boxes_ lets refresh read
// the member back later.
QCheckBox* TFsector_properties::value_box(QWidget* parent, const char* name, const char* caption,
                                          bool ToolValues::*value) {
    QCheckBox* box = make_check(parent, name, caption, tools().*value);
    boxes_.emplace_back(box, value);
    connect(box, &QCheckBox::clicked, this, [this, value](bool on) { tools().*value = on; });
    return box;
}

void TFsector_properties::create_controls() {
    auto* column = new QVBoxLayout(this);
    compact(*column, 3);

    // The portal rooms.
    auto* rooms = new QGridLayout;
    compact(*rooms, 0);
    // spin refers to the member pointer, so make_spin's result lands in SpinEdit1, SpinEdit2 or
    // SpinEdit3; handler is a member function called through this->*handler.
    struct Spin {
        QSpinBox*& spin;
        const char* name;
        const char* label_name;
        const char* caption;
        const char* hint;
        void (TFsector_properties::*handler)(int);
    };
    const Spin spins[] = {
        {SpinEdit1, "SpinEdit1", "Label1", "Room Above",
         "Sector will be colisional with a room above", &TFsector_properties::SpinEdit1Change},
        {SpinEdit2, "SpinEdit2", "Label2", "Room Side",
         "Sector will be colisional with a room at side", &TFsector_properties::SpinEdit2Change},
        {SpinEdit3, "SpinEdit3", "Label3", "Room Below",
         "Sector will be colisional with a room below", &TFsector_properties::SpinEdit3Change},
    };
    // row is raised only after the spin is placed, so each spin shares its label's row, rows 0 to
    // 2.
    int row = 0;
    for (const Spin& s : spins) {
        // Each portal spin runs from 0 to kMaxPortalRoomSpin and starts at 0.
        s.spin = make_spin(this, s.name, 0, kMaxPortalRoomSpin, 0);
        set_hint(s.spin, s.hint);
        rooms->addWidget(make_label(this, s.label_name, s.caption), row, 0);
        rooms->addWidget(s.spin, row++, 1);
        connect(s.spin, &QSpinBox::valueChanged, this,
                [this, handler = s.handler](int value) { (this->*handler)(value); });
    }
    column->addLayout(rooms);

    QGroupBox* climb = make_group(this, "GroupBox1", "Climb Walls");
    auto* climb_grid = new QGridLayout(climb);
    compact(*climb_grid);
    // Front and Back fill row 0, Left and Right row 1, and Ceiling sits alone in row 2.
    climb_grid->addWidget(value_box(climb, "CheckBox1", "Front", &ToolValues::climb_front), 0, 0);
    climb_grid->addWidget(value_box(climb, "CheckBox2", "Back", &ToolValues::climb_back), 0, 1);
    climb_grid->addWidget(value_box(climb, "CheckBox3", "Left", &ToolValues::climb_left), 1, 0);
    climb_grid->addWidget(value_box(climb, "CheckBox4", "Right", &ToolValues::climb_right), 1, 1);
    climb_grid->addWidget(value_box(climb, "CheckBox5", "Ceiling", &ToolValues::climb_ceiling), 2,
                          0);
    column->addWidget(climb);

    QGroupBox* sounds = make_group(this, "GroupBox2", "S.Sounds");
    auto* sound_grid = new QGridLayout(sounds);
    compact(*sound_grid);
    const char* const sound_names[] = {"RadioButton1", "RadioButton2", "RadioButton3",
                                       "RadioButton4"};
    const char* const sound_captions[] = {"Normal", "Wood", "Metal", "Grass"};
    // k indexes the names, captions and step_sounds_ and is sent to ChooseStepSound: 0 Normal, 1
    // Wood, 2 Metal, 3 Grass, in two columns. Normal starts checked.
    for (int k = 0; k < 4; ++k) {
        auto* radio = make_radio(sounds, sound_names[k], sound_captions[k], k == 0);
        step_sounds_[static_cast<size_t>(k)] = radio;
        sound_grid->addWidget(radio, k / 2, k % 2);
        connect(radio, &QRadioButton::clicked, this, [this, k] { RadioButtonClick(k); });
    }
    column->addWidget(sounds);

    QCheckBox* death = value_box(this, "CheckBox12", "Death", &ToolValues::death);
    set_hint(death, "Select mortal sector");
    column->addWidget(death);

    QGroupBox* put = make_group(this, "GroupBox3", "When Click just put");
    auto* put_column = new QVBoxLayout(put);
    compact(*put_column);
    // Boxes are stacked in the order of these calls, so CheckBox8 (Portals) appears above
    // CheckBox7 (Textures).
    put_column->addWidget(value_box(put, "CheckBox6", "Shapes    ", &ToolValues::put_shapes));
    put_column->addWidget(value_box(put, "CheckBox8", "Portals", &ToolValues::put_portals));
    put_column->addWidget(value_box(put, "CheckBox7", "Textures", &ToolValues::put_textures));
    put_column->addWidget(value_box(put, "CheckBox9", "Climb Walls", &ToolValues::put_climb_walls));
    put_column->addWidget(
        value_box(put, "CheckBox10", "Step Sounds", &ToolValues::put_step_sounds));
    put_column->addWidget(value_box(put, "CheckBox11", "Death", &ToolValues::put_death));
    column->addWidget(put);
    column->addStretch(1);
}

void TFsector_properties::refresh() {
    const ToolValues& t = tools();
    show_value(SpinEdit1, t.room_above, 0, kMaxPortalRoomSpin);
    show_value(SpinEdit2, t.room_side, 0, kMaxPortalRoomSpin);
    show_value(SpinEdit3, t.room_below, 0, kMaxPortalRoomSpin);
    // Covers every box that value_box made, the climb, Death and put boxes alike.
    for (const auto& [box, value] : boxes_)
        show_checked(box, t.*value);
    const int choice = form_.editor_state().step_sound_choice;
    // A choice outside 0 to 3 leaves every sound radio as it was.
    if (choice >= 0 && choice < 4) show_checked(step_sounds_[static_cast<size_t>(choice)], true);
}

void TFsector_properties::SpinEdit1Change(int value) {
    EditContext c = ctx();
    apply(SetRoomAbove(c, value));
}

void TFsector_properties::SpinEdit2Change(int value) {
    EditContext c = ctx();
    apply(SetRoomSide(c, value));
}

void TFsector_properties::SpinEdit3Change(int value) {
    EditContext c = ctx();
    apply(SetRoomBelow(c, value));
}

void TFsector_properties::RadioButtonClick(int choice) {
    EditContext c = ctx();
    apply(ChooseStepSound(c, choice));
}

}  // namespace rw
