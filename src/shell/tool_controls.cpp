/*
 * Builds the tool windows' controls and fills them from data without firing their handlers. Each
 * make_ function creates a control owned by the given parent, sets its object name and its first
 * state, and fixes its height to the compact rows. use_compact_style and compact shrink the
 * window's font and its layouts' gaps. show_value and show_checked block the control's signals for
 * the length of the call, so a refresh never runs a handler.
 */
#include "shell/tool_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace rw {

namespace {

// The point size use_compact_style gives a window; child widgets that set no font of their own
// take the window's font.
constexpr int kCompactPointSize = 8;
// Rows of the designed windows are as tight as their small font allows, so that the windows'
// controls fit the designed sizes.
constexpr int kCheckHeight = 15;
constexpr int kSpinHeight = 19;
// Added to the caption's width in make_button: a caption 40 pixels wide gets a minimum width of
// 52.
constexpr int kButtonPadding = 12;

}  // namespace

// Only the point size of a copy of the window's font changes, so its family and style stay.
void use_compact_style(QWidget& window) {
    QFont font = window.font();
    font.setPointSize(kCompactPointSize);
    window.setFont(font);
}

// The spacing is always 1, whatever margin is given; the margin applies to all four sides.
void compact(QLayout& layout, int margin) {
    layout.setContentsMargins(margin, margin, margin, margin);
    layout.setSpacing(1);
}

QSpinBox* make_spin(QWidget* parent, const char* name, int minimum, int maximum, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The range is set before the value: a value of 300 set against QSpinBox's default range of 0
    // to 99 would be clamped.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setFixedHeight(kSpinHeight);
    return spin;
}

QCheckBox* make_check(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    box->setFixedHeight(kCheckHeight);
    return box;
}

QRadioButton* make_radio(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    radio->setChecked(checked);
    radio->setFixedHeight(kCheckHeight);
    return radio;
}

QPushButton* make_button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // The style's minimum button width would not let three buttons share a narrow window.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                            kButtonPadding);
    return button;
}

QLabel* make_label(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox* make_group(QWidget* parent, const char* name, const char* caption) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    return group;
}

void show_value(QSpinBox* spin, int value, int minimum, int maximum) {
    // The blocker also covers setRange, which can emit valueChanged when the new range moves the
    // current value.
    const QSignalBlocker blocker(spin);
    // With a designed range of 0 to 255, a value of 300 gives the range 0 to 300 and -5 gives -5
    // to 255, so setValue keeps the value as it is.
    spin->setRange(std::min(minimum, value), std::max(maximum, value));
    spin->setValue(value);
}

void show_checked(QAbstractButton* button, bool checked) {
    // Blocks the toggled and clicked signals a plain setChecked would send to the handlers.
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

}  // namespace rw
