/*
 * Builds the dialog used both to add a room and to edit a room's properties. It has spin boxes for
 * size, position, ambient light and the four default textures, a name field, room-type check boxes
 * and a ReBuild box. FillFrom loads a RoomDialogValues into the controls and sets the caption and
 * limits for the mode. StoreInto reads the controls back into the same structure. The
 * constructor's call to create_controls must come first, because both methods dereference the
 * control pointers it sets.
 */
#include "shell/add_rooms_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/room_manager.h"
#include "shell/tool_controls.h"

namespace rw {

namespace {

constexpr int kMaxRoomSide = 31;
constexpr int kMaxRoomHeight = 63;
constexpr int kMaxPosition = 200;
constexpr int kMaxAddedY = 63;
constexpr int kMaxRoomY = 64;  // the room manager's Y spin moves a room up to 64
constexpr int kMaxAmbient = 31;
constexpr int kMaxTexture = 32767;
// Limits typing in the name field and also cuts the stored name in StoreInto.
constexpr int kMaxNameLength = 40;

// A caption over a control.
QVBoxLayout* captioned(QWidget* parent, const char* label_name, const char* caption,
                       QWidget* control) {
    // The caption and control sit in a column with no spacing, so the pair reads as one unit in
    // the row layouts.
    auto* column = new QVBoxLayout;
    compact(*column, 0);
    column->addWidget(make_label(parent, label_name, caption));
    column->addWidget(control);
    return column;
}

}  // namespace

TFadd_rooms::TFadd_rooms(QWidget* parent) : QDialog(parent) {
    setObjectName("Fadd_rooms");
    setWindowTitle(kAddRoomCaption);
    use_compact_style(*this);
    // The compact style is applied to the dialog before any control exists.
    create_controls();
}

void TFadd_rooms::create_controls() {
    auto* column = new QVBoxLayout(this);
    compact(*column, 4);

    SpinEdit1 = make_spin(this, "SpinEdit1", 1, kMaxRoomSide, 10);
    SpinEdit2 = make_spin(this, "SpinEdit2", 1, kMaxRoomSide, 10);
    SpinEdit4 = make_spin(this, "SpinEdit4", 1, kMaxRoomHeight, 3);
    auto* size = new QHBoxLayout;
    compact(*size, 0);
    size->addLayout(captioned(this, "Label1", "Long", SpinEdit1));
    size->addLayout(captioned(this, "Label2", "Width", SpinEdit2));
    size->addLayout(captioned(this, "Label4", "Heigth ", SpinEdit4));
    column->addLayout(size);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(kMaxNameLength);
    column->addLayout(captioned(this, "Label5", "Room's Name", Edit1));

    SpinEdit10 = make_spin(this, "SpinEdit10", 0, kMaxPosition, 50);
    SpinEdit3 = make_spin(this, "SpinEdit3", 1, kMaxAddedY, 32);
    SpinEdit11 = make_spin(this, "SpinEdit11", 0, kMaxPosition, 50);
    auto* position = new QHBoxLayout;
    compact(*position, 0);
    position->addLayout(captioned(this, "Label6", "X-Position", SpinEdit10));
    position->addLayout(captioned(this, "Label3", "Y-Position", SpinEdit3));
    position->addLayout(captioned(this, "Label7", "Z-Position", SpinEdit11));
    column->addLayout(position);

    auto* flags = new QGridLayout;
    compact(*flags, 0);
    CheckBox6 = make_check(this, "CheckBox6", "Tiled Boxes", true);
    CheckBox1 = make_check(this, "CheckBox1", "Water", false);
    CheckBox2 = make_check(this, "CheckBox2", "Sky", false);
    CheckBox3 = make_check(this, "CheckBox3", "Outdoor", false);
    CheckBox4 = make_check(this, "CheckBox4", "Quicksand", false);
    flags->addWidget(CheckBox6, 0, 0);
    flags->addWidget(CheckBox1, 0, 1);
    flags->addWidget(CheckBox2, 0, 2);
    flags->addWidget(CheckBox3, 1, 0);
    flags->addWidget(CheckBox4, 1, 1);
    column->addLayout(flags);

    SpinEdit5 = make_spin(this, "SpinEdit5", 0, kMaxAmbient, 16);
    auto* ambient = new QHBoxLayout;
    compact(*ambient, 0);
    ambient->addWidget(make_label(this, "Label8", "Ambient Ligtht"));
    ambient->addWidget(SpinEdit5);
    ambient->addStretch(1);
    column->addLayout(ambient);

    // The default textures: a "Top" and a "Walls" row under floor and ceiling.
    auto* textures = new QHBoxLayout;
    compact(*textures, 0);
    struct Pair {
        const char* group_name;
        const char* caption;
        // References to the member pointers let the loop fill SpinEdit6 and SpinEdit8 for the
        // floor and SpinEdit7 and SpinEdit9 for the ceiling.
        QSpinBox*& top;
        const char* top_name;
        QSpinBox*& walls;
        const char* walls_name;
    };
    const Pair pairs[] = {
        {"GroupBox1", "Texture Floor", SpinEdit6, "SpinEdit6", SpinEdit8, "SpinEdit8"},
        {"GroupBox2", "Texture Ceiling", SpinEdit7, "SpinEdit7", SpinEdit9, "SpinEdit9"}};
    for (const Pair& p : pairs) {
        QGroupBox* group = make_group(this, p.group_name, p.caption);
        auto* grid = new QGridLayout(group);
        compact(*grid);
        // The texture spins share one range, 1 to kMaxTexture, which FillFrom also uses.
        p.top = make_spin(group, p.top_name, 1, kMaxTexture, 1);
        p.walls = make_spin(group, p.walls_name, 1, kMaxTexture, 1);
        grid->addWidget(new QLabel("Top", group), 0, 0);
        grid->addWidget(p.top, 0, 1);
        grid->addWidget(new QLabel("Walls", group), 1, 0);
        grid->addWidget(p.walls, 1, 1);
        textures->addWidget(group);
    }
    column->addLayout(textures);

    CheckBox5 = make_check(this, "CheckBox5", "ReBuild", false);
    column->addWidget(CheckBox5);

    auto* buttons = new QHBoxLayout;
    compact(*buttons, 0);
    OkButton = make_button(this, "Button1", "OK");
    CancelButton = make_button(this, "Button2", "CANCEL");
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    column->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFadd_rooms::FillFrom(const RoomDialogValues& v, bool properties) {
    // The properties flag changes three things: the caption, the upper bound of the Y spin, and
    // whether ReBuild is shown. Each value is shown within the same bounds the controls were built
    // with.
    setWindowTitle(properties ? kRoomPropertiesCaption : kAddRoomCaption);
    show_value(SpinEdit1, v.rows, 1, kMaxRoomSide);
    show_value(SpinEdit2, v.columns, 1, kMaxRoomSide);
    show_value(SpinEdit4, v.height, 1, kMaxRoomHeight);
    Edit1->setText(QString::fromStdString(v.name));
    show_value(SpinEdit10, v.pos_x, 0, kMaxPosition);
    // A room the room manager raised to 64 shows its height; a new one goes up to 63.
    show_value(SpinEdit3, v.pos_y, 1, properties ? kMaxRoomY : kMaxAddedY);
    show_value(SpinEdit11, v.pos_z, 0, kMaxPosition);
    show_checked(CheckBox6, v.tiled_boxes);
    show_checked(CheckBox1, v.water);
    show_checked(CheckBox2, v.sky);
    show_checked(CheckBox3, v.outdoor);
    show_checked(CheckBox4, v.quicksand);
    show_value(SpinEdit5, v.ambient, 0, kMaxAmbient);
    show_value(SpinEdit6, v.default_floor_texture, 1, kMaxTexture);
    show_value(SpinEdit8, v.default_floor_wall_texture, 1, kMaxTexture);
    show_value(SpinEdit7, v.default_ceiling_texture, 1, kMaxTexture);
    show_value(SpinEdit9, v.default_ceiling_wall_texture, 1, kMaxTexture);
    // ReBuild is cleared on every fill, so a choice from an earlier opening does not carry over.
    show_checked(CheckBox5, false);
    CheckBox5->setVisible(properties);
}

void TFadd_rooms::StoreInto(RoomDialogValues& v) const {
    v.rows = SpinEdit1->value();
    v.columns = SpinEdit2->value();
    v.height = SpinEdit4->value();
    // left() keeps at most kMaxNameLength characters, however the text was set.
    v.name = Edit1->text().left(kMaxNameLength).toStdString();
    v.pos_x = SpinEdit10->value();
    v.pos_y = SpinEdit3->value();
    v.pos_z = SpinEdit11->value();
    v.tiled_boxes = CheckBox6->isChecked();
    v.water = CheckBox1->isChecked();
    v.sky = CheckBox2->isChecked();
    v.outdoor = CheckBox3->isChecked();
    v.quicksand = CheckBox4->isChecked();
    v.ambient = SpinEdit5->value();
    v.default_floor_texture = SpinEdit6->value();
    v.default_floor_wall_texture = SpinEdit8->value();
    v.default_ceiling_texture = SpinEdit7->value();
    v.default_ceiling_wall_texture = SpinEdit9->value();
    // rebuild is set only when the box is visible and checked. FillFrom hides the box in add mode,
    // so rebuild is always false there.
    v.rebuild = !CheckBox5->isHidden() && CheckBox5->isChecked();
}

// Centred across the screen, then 30 pixels to the right, near its top.
void TFadd_rooms::showEvent(QShowEvent* event) {
    // Nothing moves when no screen is known. On a screen 1920 wide with a frame 400 wide, the
    // dialog goes to x = 760 + 30 = 790 and y = 20, before the base class shows it.
    if (const QScreen* screen = this->screen()) {
        const int width = screen->geometry().width();
        move((width - frameGeometry().width()) / 2 + 30, 20);
    }
    QDialog::showEvent(event);
}

}  // namespace rw
