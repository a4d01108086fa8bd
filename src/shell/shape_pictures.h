#pragma once
// The pictures of the geometry windows' buttons, drawn from the shapes themselves: a sector seen
// from the front, above and to the right, with the floor a shape button puts on it, or split into
// the two triangles a triangle-pair button makes.

#include <QPixmap>
#include <QSize>

namespace rw {

// The floor shape `shape` (1..12) puts, sloped as the direction says.
QPixmap ShapePicture(int shape, bool left_right, QSize size);

// A flat floor split into two triangles along the diagonal of split kind 1 or 2; triangle 1 is
// drawn warm and triangle 2 cool.
QPixmap TrianglePairPicture(int split_kind, QSize size);

}  // namespace rw
