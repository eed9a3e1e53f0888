/*
 * Computes the emblem's hexagon, paints the emblem with any painter and builds the icon from it.
 * The icon goes through the same drawing routine as larger uses, once per pixmap size, so one set
 * of coordinates serves them all. Painter state is saved and restored around the drawing, so
 * callers keep their own.
 */
#include "settings/emblem.h"

#include <QPainterPath>
#include <QPixmap>

#include <cmath>

QPolygonF emblemHexagon(const QPointF& centre, double radius) {
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        // Corner 0 lies at -90 degrees, straight up because y grows downwards; corner 1, at -30
        // degrees, is the upper right one.
        const double angle = (60.0 * corner - 90.0) * 3.14159265358979 / 180.0;
        hexagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return hexagon;
}

void drawEmblem(QPainter& painter, const QPointF& centre, double radius) {
    // Drawn at a radius of 62 and scaled to the one asked for.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translate before scaling, or the centre would be scaled as well. Pen widths scale too: at
    // radius 31 the 8-wide frame becomes 4 wide.
    painter.translate(centre);
    painter.scale(radius / 62.0, radius / 62.0);

    painter.setPen(QPen(QColor(255, 140, 0), 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(40, 16, 48, 200));
    painter.drawPolygon(emblemHexagon({0, 0}, 62));

    QPainterPath letter;
    letter.moveTo(-22, -36);
    letter.lineTo(-22, 36);
    letter.moveTo(24, -36);
    letter.lineTo(-18, 2);
    letter.lineTo(26, 36);
    painter.setPen(QPen(QColor(255, 140, 0), 12, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letter);
    painter.restore();
}

QIcon programIcon() {
    QIcon icon;
    // At size 32 the radius is about 14.8. In units of 62, the mitred corners reach about 4.6
    // further out, which the 67 leaves room for.
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // The hexagon's pen stands half outside its corners.
        drawEmblem(painter, QPointF(size / 2.0, size / 2.0), size / 2.0 * 62.0 / 67.0);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
