/*
 * A compact tool window that edits the portal-view values kept in ToolValues and lists the current
 * room's portal views. The spin boxes and the type combo write into tools() as soon as they
 * change. The buttons and a list click each build an EditContext and pass the result of
 * AddPortalView, ReplacePortalView, DeleteLastPortalView or PortalListClick to apply. refresh
 * copies ToolValues back into the controls, with signals blocked where needed, so showing a value
 * never writes it back. FillPortalList rebuilds the list from the current room.
 */
#include "shell/portal_manager_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/portal_manager.h"
#include "shell/main_form.h"
#include "shell/tool_controls.h"

namespace rw {

namespace {

// The captions in ComboBox1's order; the chosen index is stored as portal_type, so this order
// fixes what each number means.
constexpr const char* kFacings[] = {"Front", "Back", "Left", "Right", "Ceiling", "Floor"};

}  // namespace

TFportal_Manager::TFportal_Manager(TForm1& form)
    : ToolWindow(form, "fportal_manager", "Portals View Manager", QRect(2, 3, 210, 253)) {
    // create_controls must run before refresh, which reads the widgets it makes.
    use_compact_style(*this);
    create_controls();
    refresh();
}

void TFportal_Manager::create_controls() {
    auto* column = new QVBoxLayout(this);
    compact(*column, 3);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    set_hint(ListBox1, "Select the current  portal view");
    column->addWidget(ListBox1, 1);

    auto* values = new QGridLayout;
    compact(*values, 0);
    SpinEdit9 = make_spin(this, "SpinEdit9", 1, kMaxRooms, 1);
    set_hint(SpinEdit9, "What room the portal will show");
    SpinEdit8 = make_spin(this, "SpinEdit8", kMinPortalViewSize, kMaxPortalViewWidth, 1);
    set_hint(SpinEdit8, "the width in tiles for the portal view");
    SpinEdit10 = make_spin(this, "SpinEdit10", kMinPortalViewSize, kMaxPortalViewHeight, 1);
    set_hint(SpinEdit10, "The heigh or long in tiles for the portal view");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* facing : kFacings)
        ComboBox1->addItem(facing);
    ComboBox1->setCurrentIndex(0);
    set_hint(ComboBox1, "Where is facing the portal view");
    values->addWidget(make_label(this, "Label1", "Room #"), 0, 0);
    values->addWidget(make_label(this, "Label4", "Type"), 0, 1);
    values->addWidget(SpinEdit9, 1, 0);
    values->addWidget(ComboBox1, 1, 1);
    values->addWidget(make_label(this, "Label2", "Width"), 2, 0);
    values->addWidget(make_label(this, "Label3", "Height"), 2, 1);
    values->addWidget(SpinEdit8, 3, 0);
    values->addWidget(SpinEdit10, 3, 1);
    column->addLayout(values);

    auto* buttons = new QHBoxLayout;
    compact(*buttons, 0);
    QPushButton* add = make_button(this, "Button1", "Add");
    QPushButton* replace = make_button(this, "Button2", "Replace");
    QPushButton* remove = make_button(this, "Button3", "Delete");
    set_hint(remove, "Delete the last portal view");
    buttons->addWidget(add);
    buttons->addWidget(replace);
    buttons->addWidget(remove);
    column->addLayout(buttons);

    // Each spin is paired with a pointer to the ToolValues member it edits, so one loop connects
    // all three: SpinEdit8 changed to 4 sets tools().portal_width to 4.
    const std::pair<QSpinBox*, int32_t ToolValues::*> spins[] = {
        {SpinEdit9, &ToolValues::portal_room},
        {SpinEdit8, &ToolValues::portal_width},
        {SpinEdit10, &ToolValues::portal_height}};
    for (const auto& [spin, value] : spins)
        connect(spin, &QSpinBox::valueChanged, this, [this, value](int v) { tools().*value = v; });
    // activated is emitted only for a user's choice, not for setCurrentIndex, so refresh setting
    // the index writes nothing back.
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int index) { tools().portal_type = index; });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(add, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(replace, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TFportal_Manager::refresh() {
    const ToolValues& t = tools();
    show_value(SpinEdit9, t.portal_room, 1, kMaxRooms);
    show_value(SpinEdit8, t.portal_width, kMinPortalViewSize, kMaxPortalViewWidth);
    show_value(SpinEdit10, t.portal_height, kMinPortalViewSize, kMaxPortalViewHeight);
    // The index is set only when portal_type lies within the combo's entries, so an out-of-range
    // value leaves the shown choice as it is.
    const QSignalBlocker blocker(ComboBox1);
    if (t.portal_type >= 0 && t.portal_type < ComboBox1->count())
        ComboBox1->setCurrentIndex(t.portal_type);
    const QSignalBlocker list_blocker(ListBox1);
    // A portal_line past the end of the list, such as 3 with two lines listed, clears the
    // selection with -1.
    ListBox1->setCurrentRow(t.portal_line < ListBox1->count() ? t.portal_line : -1);
}

void TFportal_Manager::FillPortalList() {
    const QSignalBlocker blocker(ListBox1);
    ListBox1->clear();
    EditContext c = ctx();
    if (has_current_room(c)) {
        // The room's count is clamped to 0..kMaxPortalViews, so a bad count neither lists lines
        // below zero nor runs past the limit; lines are numbered from 1.
        const int count = std::clamp(current_room(c).portal_view_count, 0, kMaxPortalViews);
        for (int k = 1; k <= count; ++k)
            ListBox1->addItem(QString::fromStdString(PortalListLine(k)));
    }
    ListBox1->setCurrentRow(tools().portal_line < ListBox1->count() ? tools().portal_line : -1);
}

void TFportal_Manager::Button1Click() {
    EditContext c = ctx();
    apply(AddPortalView(c));
}

void TFportal_Manager::Button2Click() {
    EditContext c = ctx();
    apply(ReplacePortalView(c));
}

void TFportal_Manager::Button3Click() {
    EditContext c = ctx();
    apply(DeleteLastPortalView(c));
}

void TFportal_Manager::ListBox1Click() {
    // The clicked row is stored in tools() before the context is made and PortalListClick runs.
    tools().portal_line = ListBox1->currentRow();
    EditContext c = ctx();
    apply(PortalListClick(c));
}

}  // namespace rw
