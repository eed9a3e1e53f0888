#pragma once

#include <QIcon>
#include <QPainter>

// The program's emblem: an orange hexagon around a "K", drawn for this program.

// The emblem's frame: a hexagon standing on a corner, its corners `radius` pixels from `centre`.
QPolygonF emblemHexagon(const QPointF& centre, double radius);

// Draws the emblem around `centre`, its hexagon's corners `radius` pixels from it.
void drawEmblem(QPainter& painter, const QPointF& centre, double radius);

// The program's icon: the emblem alone.
QIcon programIcon();
