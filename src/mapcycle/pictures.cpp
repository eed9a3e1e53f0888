/*
 * Paints the editor's button arrows and window icon with QPainter onto transparent pixmaps instead
 * of loading image files. The two functions share no state and build a new picture on every call.
 * QPixmap needs a running QGuiApplication, so neither may be called before one exists.
 */
#include "mapcycle/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace mapcycle {

QPixmap doubleChevron(Pointing direction) {
    constexpr int side = 24;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (direction == Pointing::Down) {
        // The same picture turned upside down.
        painter.translate(0, side);
        // Together with the shift above, y becomes 24 - y: a tip at 4 lands on 20. Scaling before
        // the shift would move the picture off the pixmap.
        painter.scale(1, -1);
    }
    painter.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The two chevrons cover y 4 to 11 and y 12 to 19, so they stack without sharing a row of
    // points.
    for (const qreal tip : {4.0, 12.0}) {
        QPainterPath chevron;
        chevron.moveTo(5, tip + 7);
        chevron.lineTo(12, tip);
        chevron.lineTo(19, tip + 7);
        painter.drawPath(chevron);
    }
    return pixmap;
}

QIcon editorIcon() {
    constexpr int side = 32;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Two arcs, each ending in an arrow head, make a ring that turns clockwise.
    const QRectF ring(5, 5, 22, 22);
    painter.setPen(QPen(QColor(0, 0, 128), 3, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counted from three o'clock. The arcs run from 100 to
    // 250 and from 280 to 430 degrees, which leaves two gaps of 30.
    painter.drawArc(ring, 100 * 16, 150 * 16);
    painter.drawArc(ring, 280 * 16, 150 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawPolygon(QPolygonF({{1, 13}, {10, 13}, {5.5, 19}}));
    // This head is the other one turned half round the centre (16, 16): each point (x, y) becomes
    // (32 - x, 32 - y). Change both together.
    painter.drawPolygon(QPolygonF({{31, 19}, {22, 19}, {26.5, 13}}));

    // The pin in the middle: a map's place in the cycle.
    painter.setBrush(QColor(200, 80, 0));
    QPainterPath pin;
    pin.moveTo(16, 22);
    pin.cubicTo(11, 16, 11, 10, 16, 10);
    pin.cubicTo(21, 10, 21, 16, 16, 22);
    painter.drawPath(pin);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 14), 1.8, 1.8);
    return QIcon(pixmap);
}

} // namespace mapcycle
