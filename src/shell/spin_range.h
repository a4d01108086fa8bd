#pragma once
// Showing a value in a spin edit without changing it: the control's range is its designed
// range, widened just enough to hold a value the data brought from elsewhere (a file, another
// base level), which a plain setValue would clamp.

#include <QSpinBox>
#include <algorithm>

namespace rw {

inline void show_in_range(QSpinBox* spin, int value, int minimum, int maximum) {
    spin->setRange(std::min(minimum, value), std::max(maximum, value));
    spin->setValue(value);
}

}  // namespace rw
