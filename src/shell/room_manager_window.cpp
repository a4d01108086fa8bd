/*
 * Builds the Room Manager window: Add, Properties, Delete and Clone buttons, a list of room names,
 * X, Y and Z spins for the current room, and Center Camera. Each action takes an EditContext from
 * ctx() and passes the result of a document operation to apply. Add and Properties first prepare
 * the shared room dialog values, then run the one TFadd_rooms dialog modally, and apply the edit
 * only after OK. The selected list line is kept in tools().room_line. refresh and FillRoomList
 * block the list's signals, so selecting a line from code never runs ListBox2Click.
 */
#include "shell/room_manager_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/room_manager.h"
#include "document/room_selection.h"
#include "shell/add_rooms_dialog.h"
#include "shell/main_form.h"
#include "shell/tool_controls.h"

namespace rw {

namespace {

// X and Z run from 0 to 200 and Y from 1 to 64.
constexpr int kMaxPosition = 200;
constexpr int kMaxY = 64;

}  // namespace

TFroom_manager::TFroom_manager(TForm1& form)
    : ToolWindow(form, "froom_manager", "Room Manager", QRect(2, 0, 210, 256)) {
    use_compact_style(*this);
    create_controls();
    // One dialog is made here and reused for both adding rooms and editing properties.
    dialog_ = new TFadd_rooms(&form);
    refresh();
}

void TFroom_manager::create_controls() {
    auto* column = new QVBoxLayout(this);
    compact(*column, 3);

    auto* buttons = new QGridLayout;
    compact(*buttons, 0);
    QPushButton* add = make_button(this, "SpeedButton19", "Add");
    QPushButton* properties = make_button(this, "SpeedButton20", "Properties");
    QPushButton* remove = make_button(this, "SpeedButton21", "Delete");
    QPushButton* clone = make_button(this, "SpeedButton22", "Clone");
    set_hint(remove, "Delete the last room");
    set_hint(clone, "Clone the current room");
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(properties, 0, 1);
    buttons->addWidget(remove, 1, 0);
    buttons->addWidget(clone, 1, 1);
    column->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { SpeedButton19Click(); });
    connect(properties, &QPushButton::clicked, this, [this] { SpeedButton20Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { SpeedButton21Click(); });
    connect(clone, &QPushButton::clicked, this, [this] { SpeedButton22Click(); });

    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName("ListBox2");
    set_hint(ListBox2, "Make a room current");
    column->addWidget(ListBox2, 1);
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });

    auto* position = new QHBoxLayout;
    compact(*position, 0);
    // spin is a reference to the member pointer, so the spin made in the loop lands in SpinEdit5,
    // SpinEdit6 or SpinEdit7; each spin starts at its own minimum.
    const struct {
        QSpinBox*& spin;
        const char* name;
        const char* label_name;
        const char* caption;
        int minimum, maximum;
        PositionAxis axis;
    } spins[] = {{SpinEdit5, "SpinEdit5", "Label1", "X", 0, kMaxPosition, PositionAxis::kX},
                 {SpinEdit6, "SpinEdit6", "Label2", "Y", 1, kMaxY, PositionAxis::kY},
                 {SpinEdit7, "SpinEdit7", "Label3", "Z", 0, kMaxPosition, PositionAxis::kZ}};
    for (const auto& s : spins) {
        s.spin = make_spin(this, s.name, s.minimum, s.maximum, s.minimum);
        position->addWidget(make_label(this, s.label_name, s.caption));
        position->addWidget(s.spin, 1);
        // The axis is captured by value, so each spin sends its own axis with the new value to
        // SetRoomPosition.
        connect(s.spin, &QSpinBox::valueChanged, this, [this, axis = s.axis](int value) {
            EditContext c = ctx();
            apply(SetRoomPosition(c, axis, value));
        });
    }
    column->addLayout(position);

    QPushButton* center = make_button(this, "Button1", "Center Camera");
    column->addWidget(center);
    connect(center, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFroom_manager::refresh() {
    {
        // The blocker is scoped to this block, so signals are blocked only while the row is set.
        const QSignalBlocker blocker(ListBox2);
        const int line = tools().room_line;
        // A stored line past the end clears the selection: room_line 5 with 3 names shows no line
        // selected.
        ListBox2->setCurrentRow(line < ListBox2->count() ? line : -1);
    }
    const LevelDocument& doc = form_.document();
    // When the current room is not live, the position spins keep whatever they showed before.
    if (!is_live_room(doc, doc.current_room)) return;
    // Rooms sent beyond the spins' ranges show where they are.
    const Room& room = doc.room(doc.current_room);
    show_value(SpinEdit5, room.pos_x, 0, kMaxPosition);
    show_value(SpinEdit6, room.pos_y, 1, kMaxY);
    show_value(SpinEdit7, room.pos_z, 0, kMaxPosition);
}

void TFroom_manager::FillRoomList() {
    const QSignalBlocker blocker(ListBox2);
    ListBox2->clear();
    const LevelDocument& doc = form_.document();
    // Rooms are numbered from 1, so list row n - 1 holds room n's name.
    for (int n = 1; n <= doc.room_count; ++n)
        ListBox2->addItem(QString::fromStdString(doc.room(n).name.str()));
    // clear drops the selection, so refresh selects the stored line again.
    refresh();
}

bool TFroom_manager::run_room_dialog(bool properties) {
    // Values are taken back only after OK, so Cancel leaves room_dialog as it was.
    dialog_->FillFrom(tools().room_dialog, properties);
    if (!form_.dialogs().run_modal(*dialog_)) return false;
    dialog_->StoreInto(tools().room_dialog);
    return true;
}

void TFroom_manager::SpeedButton19Click() {
    EditContext c = ctx();
    // The result of the preparation is not checked, so the dialog always shows.
    PrepareAddRoomDialog(c);
    if (!run_room_dialog(false)) return;
    apply(AddRoom(c));
}

void TFroom_manager::SpeedButton20Click() {
    EditContext c = ctx();
    // The || stops at a failed preparation, so the dialog never shows and nothing is applied.
    if (!PrepareRoomPropertiesDialog(c) || !run_room_dialog(true)) return;
    apply(EditRoomProperties(c));
}

void TFroom_manager::SpeedButton21Click() {
    EditContext c = ctx();
    apply(DeleteRoom(c));
}

void TFroom_manager::SpeedButton22Click() {
    EditContext c = ctx();
    apply(CloneRoom(c));
}

void TFroom_manager::ListBox2Click() {
    // currentRow is -1 when no line is selected; the line is stored before the context is built
    // and RoomListClick runs.
    tools().room_line = ListBox2->currentRow();
    EditContext c = ctx();
    apply(RoomListClick(c));
}

void TFroom_manager::Button1Click() {
    EditContext c = ctx();
    apply(CenterCamera(c));
}

}  // namespace rw
