#include "shell/shape_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include "document/corner_heights.h"
#include "document/shape_table.h"

namespace rw {

namespace {

// The picture's room is two blocks high, so the wall stands out from the full-block step.
constexpr int32_t kPictureRoomHeight = 2;

const QColor kTop(176, 204, 250);
const QColor kFront(96, 128, 196);
const QColor kSide(64, 92, 156);
const QColor kTriangle1(236, 176, 96);
const QColor kTriangle2(120, 176, 236);

// An oblique projection of the sector: x from left (0) to right (1), z from front (0) to back
// (1), y up in blocks.
class SectorProjection {
  public:
    explicit SectorProjection(QSize size) {
        width_ = size.width() * 0.55;
        depth_ = size.width() * 0.3;
        block_ = size.height() * 0.28;
        left_ = size.width() * 0.08;
        bottom_ = size.height() * 0.92;
    }
    QPointF at(double x, double z, double y) const {
        return {left_ + x * width_ + z * depth_, bottom_ - z * depth_ * 0.6 - y * block_};
    }

  private:
    double width_, depth_, block_, left_, bottom_;
};

// Corner positions in the order of Corners: front-left, front-right, back-right, back-left.
constexpr double kCornerX[] = {0, 1, 1, 0};
constexpr double kCornerZ[] = {0, 0, 1, 1};

QPointF corner(const SectorProjection& p, int k, double y) {
    return p.at(kCornerX[k], kCornerZ[k], y);
}

void draw_face(QPainter& painter, const QPolygonF& face, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawPolygon(face);
}

QPixmap blank(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap ShapePicture(int shape, bool left_right, QSize size) {
    Sector sector{};
    ShapeChoice choice;
    choice.shape = shape;
    choice.left_right = left_right;
    choice.high_sel = 0;
    choice.room_height = kPictureRoomHeight;
    PutShape(sector, false, choice);
    const Corners top = FloorCorners(sector);

    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    const SectorProjection p(size);
    // The front face (corners 0, 1) and the right face (corners 1, 2), then the top.
    draw_face(
        painter,
        QPolygonF({corner(p, 0, 0), corner(p, 1, 0), corner(p, 1, top[1]), corner(p, 0, top[0])}),
        kFront);
    draw_face(
        painter,
        QPolygonF({corner(p, 1, 0), corner(p, 2, 0), corner(p, 2, top[2]), corner(p, 1, top[1])}),
        kSide);
    draw_face(painter,
              QPolygonF({corner(p, 0, top[0]), corner(p, 1, top[1]), corner(p, 2, top[2]),
                         corner(p, 3, top[3])}),
              kTop);
    return pixmap;
}

QPixmap TrianglePairPicture(int split_kind, QSize size) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    const SectorProjection p(size);
    // Kind 1 splits along corners 0-2, triangle 1 holding corner 3; kind 2 along corners 1-3,
    // triangle 1 holding corner 0.
    const int a = split_kind == 1 ? 0 : 1;
    const int b = a + 2;
    const int one = split_kind == 1 ? 3 : 0;
    const int two = (one + 2) % 4;
    const double lift = 0.3;  // the floor drawn as a thin slab
    draw_face(painter,
              QPolygonF({corner(p, 0, 0), corner(p, 1, 0), corner(p, 1, lift), corner(p, 0, lift)}),
              kFront);
    draw_face(painter,
              QPolygonF({corner(p, 1, 0), corner(p, 2, 0), corner(p, 2, lift), corner(p, 1, lift)}),
              kSide);
    draw_face(painter, QPolygonF({corner(p, a, lift), corner(p, b, lift), corner(p, one, lift)}),
              kTriangle1);
    draw_face(painter, QPolygonF({corner(p, a, lift), corner(p, b, lift), corner(p, two, lift)}),
              kTriangle2);
    return pixmap;
}

}  // namespace rw
