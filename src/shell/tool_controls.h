#pragma once
// Building blocks of the tool windows: named controls (the object name is the control's name in
// the language files and in the tests), a compact look that fits the designed window sizes, and
// showing a value in a control without firing its handler or changing the value.

#include <QString>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace rw {

// The small font and tight spacing of a tool window.
void use_compact_style(QWidget& window);
// Takes the spacing and margins of a compact window.
void compact(QLayout& layout, int margin = 2);

QSpinBox* make_spin(QWidget* parent, const char* name, int minimum, int maximum, int value);
QCheckBox* make_check(QWidget* parent, const char* name, const char* caption, bool checked);
QRadioButton* make_radio(QWidget* parent, const char* name, const char* caption, bool checked);
QPushButton* make_button(QWidget* parent, const char* name, const char* caption);
QLabel* make_label(QWidget* parent, const char* name, const char* caption);
QGroupBox* make_group(QWidget* parent, const char* name, const char* caption);

// Shows a value in a spin without firing its handler. The range is the designed one, widened
// just enough to hold a value the data brought from elsewhere, which a plain setValue would
// clamp (and so change).
void show_value(QSpinBox* spin, int value, int minimum, int maximum);
// Checks or unchecks a check box, radio button or toggle without firing its handler.
void show_checked(QAbstractButton* button, bool checked);

}  // namespace rw
