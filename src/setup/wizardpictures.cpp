/*
 * Draws the wizard's two pictures in memory with QPainter, so no image files are loaded: a strip
 * of step digits placed by digitArea, and a logo built up from back to front.
 */
#include "setup/wizardpictures.h"

#include "settings/emblem.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace wizardpictures {

QRect digitArea(int step) {
    // Three cells of 40 x 64 on a diagonal, step 1 at the top left.
    const int index = step - 1;
    // Each step moves 27 right and 66 down: step 1 starts at (6, 4), step 2 at (33, 70) and step 3
    // at (60, 136). The last cell ends at 100 and 200, exactly the picture's edges.
    return QRect(6 + index * 27, 4 + index * 66, 40, 64);
}

QPixmap stepPicture(int currentStep) {
    QPixmap pixmap(100, 200);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Sans Serif"));
    // A size in pixels, not points, keeps the digits within their 64 pixel cells at any screen
    // resolution.
    font.setPixelSize(60);
    font.setWeight(QFont::Black);
    painter.setFont(font);
    for (int step = 1; step <= 3; ++step) {
        painter.setPen(step == currentStep ? brightViolet : darkViolet);
        painter.drawText(digitArea(step), Qt::AlignCenter, QString::number(step));
    }
    return pixmap;
}

QPixmap productLogo() {
    QPixmap pixmap(227, 174);
    pixmap.fill(QColor(44, 14, 66));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // The glow ends in the background colour at radius 70, the radius of the ellipse, so no edge
    // shows.
    QRadialGradient glow(113, 112, 70);
    glow.setColorAt(0.0, QColor(110, 40, 150));
    glow.setColorAt(1.0, QColor(44, 14, 66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(113, 112), 70, 70);

    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(34);
    title.setWeight(QFont::Black);
    painter.setFont(title);
    painter.setPen(QColor(255, 236, 210));
    painter.drawText(QRect(0, 4, 227, 44), Qt::AlignCenter, QStringLiteral("Kestrune"));

    // The emblem: the program's orange hexagon around a lambda.
    const QColor orange(255, 140, 0);
    const QPointF centre(113, 112);
    // Without this the hexagon would be filled with the glow brush.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(orange, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(emblemHexagon(centre, 56));
    QPainterPath lambda;
    lambda.moveTo(centre + QPointF(-28, 34));
    lambda.lineTo(centre + QPointF(-2, -6));
    // The second moveTo lifts the pen: the short leg runs from (85, 146) to (111, 106), then the
    // long stroke starts apart from it at (93, 78).
    lambda.moveTo(centre + QPointF(-20, -34));
    lambda.lineTo(centre + QPointF(-6, -34));
    lambda.lineTo(centre + QPointF(32, 34));
    painter.setPen(QPen(orange, 10, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(lambda);
    return pixmap;
}

} // namespace wizardpictures
