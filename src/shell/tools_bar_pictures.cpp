#include "shell/tools_bar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace rw {

namespace {

const QColor kInk(40, 40, 40);
const QColor kRoom(70, 130, 200);
const QColor kFloor(120, 180, 90);
const QColor kMark(220, 60, 50);
const QColor kGold(230, 180, 40);

// A room seen from above: a grid of sectors with walls around it.
void room_manager(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kRoom.lighter(150));
    p.drawRect(3, 3, 18, 18);
    for (int k = 1; k < 3; ++k) {
        p.drawLine(3 + 6 * k, 3, 3 + 6 * k, 21);
        p.drawLine(3, 3 + 6 * k, 21, 3 + 6 * k);
    }
    p.setPen(QPen(kRoom.darker(130), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, 18, 18);
}

// A floor rising as a slope from a flat step: shapes put on sectors.
void primary_geometry(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kFloor);
    p.drawPolygon(QPolygonF({{2, 21}, {2, 15}, {9, 15}, {21, 4}, {21, 21}}));
    p.setPen(QPen(kMark, 2));
    p.drawLine(14, 3, 14, 10);
    p.drawLine(11, 6, 14, 3);
    p.drawLine(17, 6, 14, 3);
}

// Sectors of a grid with a block of them marked.
void secondary_geometry(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const bool marked = c >= 1 && r >= 1;
            p.setBrush(marked ? kMark.lighter(130) : QColor(230, 230, 230));
            p.drawRect(3 + 6 * c, 3 + 6 * r, 6, 6);
        }
    p.setPen(QPen(kMark.darker(120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(9, 9, 12, 12);
}

// Two rooms joined by an opening between them.
void portals(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kRoom.lighter(150));
    p.drawRect(1, 6, 9, 12);
    p.drawRect(14, 6, 9, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(9, 9, 6, 6);
    p.setPen(QPen(kInk, 1));
    p.drawLine(9, 9, 15, 9);
    p.drawLine(9, 15, 15, 15);
}

// Four texture tiles: top floor, floor wall, top ceiling, ceiling wall.
void textures(QPainter& p) {
    const QColor tiles[] = {kFloor, QColor(170, 120, 70), kRoom, QColor(150, 150, 150)};
    p.setPen(QPen(kInk, 1));
    for (int k = 0; k < 4; ++k) {
        p.setBrush(tiles[k]);
        p.drawRect(2 + 10 * (k % 2), 2 + 10 * (k / 2), 9, 9);
    }
}

// A sector with a ladder on its wall: climb walls, portals, sounds and death are its properties.
void sector_properties(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(3, 3, 18, 18);
    p.setPen(QPen(QColor(150, 90, 40), 2));
    p.drawLine(8, 5, 8, 19);
    p.drawLine(16, 5, 16, 19);
    for (int y = 7; y <= 17; y += 4)
        p.drawLine(8, y, 16, y);
}

// An eye: how the view is drawn.
void render_options(QPainter& p) {
    QPainterPath eye;
    eye.moveTo(2, 12);
    eye.quadTo(12, 2, 22, 12);
    eye.quadTo(12, 22, 2, 12);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(kRoom);
    p.drawEllipse(QPointF(12, 12), 4.5, 4.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12, 12), 2, 2);
}

// A hammer over a block: build the level.
void build(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kGold);
    p.drawRect(3, 15, 18, 6);
    p.save();
    p.translate(12, 9);
    p.rotate(-35);
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(-1, -2, 3, 12);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(-6, -6, 13, 5);
    p.restore();
}

// A box seen at an angle: a static mesh.
void static_meshes(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(200, 160, 110));
    p.drawPolygon(QPolygonF({{4, 8}, {14, 8}, {14, 21}, {4, 21}}));
    p.setBrush(QColor(230, 195, 150));
    p.drawPolygon(QPolygonF({{4, 8}, {10, 3}, {20, 3}, {14, 8}}));
    p.setBrush(QColor(160, 120, 80));
    p.drawPolygon(QPolygonF({{14, 8}, {20, 3}, {20, 16}, {14, 21}}));
}

}  // namespace

QPixmap DrawToolsBarPicture(ToolsBarPicture picture) {
    QPixmap pixmap(kToolsBarPictureSize, kToolsBarPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
        case ToolsBarPicture::kRoomManager:
            room_manager(p);
            break;
        case ToolsBarPicture::kPrimaryGeometry:
            primary_geometry(p);
            break;
        case ToolsBarPicture::kSecondaryGeometry:
            secondary_geometry(p);
            break;
        case ToolsBarPicture::kPortals:
            portals(p);
            break;
        case ToolsBarPicture::kTextures:
            textures(p);
            break;
        case ToolsBarPicture::kSectorProperties:
            sector_properties(p);
            break;
        case ToolsBarPicture::kRenderOptions:
            render_options(p);
            break;
        case ToolsBarPicture::kBuild:
            build(p);
            break;
        case ToolsBarPicture::kStaticMeshes:
            static_meshes(p);
            break;
    }
    return pixmap;
}

}  // namespace rw
