/*
 * Paints a picture, shows it in a frameless window and hands over to the next window when a timer
 * fires. The constructor builds the picture and the timer, load starts the timer, and its one tick
 * reads the settings to choose between the wizard and the main window. The picture is painted in
 * code from fixed coordinates, so no image file is read.
 */
#include "settings/splash.h"

#include "forms/forms.h"
#include "launcher/sp.h"
#include "settings/emblem.h"
#include "settings/krun.h"
#include "setup/firstuse1.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

splash::splash(Forms& forms) : Form(forms) {
    setFrame({.border = Border::None, .closeBox = false, .splashScreen = true});
    setWindowTitle(QStringLiteral("Form1"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(picture());
    Picture1->move(0, 0);
    Picture1->resize(Picture1->pixmap().size());
    // One row less than the picture: its bottom row stays hidden.
    resize(611, 359);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &splash::Timer1_Timer);
}

void splash::load() {
    // Started here and not in the constructor, so that the half second counts from the load.
    Timer1->start();
}

void splash::Timer1_Timer() {
    Timer1->stop(); // the decision is taken once, even while the next window's load waits
    // Only the exact text "yes" opens the wizard. A missing key reads as "error" and so leads to
    // the main window, as does "Yes", since the comparison minds case.
    if (GetPPS(QStringLiteral("MISC"), QStringLiteral("firstuse"), QStringLiteral("error"), 100,
               settingsFile()) == QLatin1String("yes"))
        forms().show<firstuse1>();
    else
        forms().show<sp>();
    // Last step: nothing of this window is used after it is unloaded.
    forms().unload(*this);
}

// Static, so it needs no window. The layers go from back to front, and a later one covers those
// before it: sky, sun, ridge, buildings, emblem, texts.
QPixmap splash::picture() {
    QPixmap pixmap(611, 360);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A dusk sky over a ridge of hills and a walled compound.
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0.0, QColor(20, 12, 40));
    sky.setColorAt(0.55, QColor(120, 46, 38));
    sky.setColorAt(1.0, QColor(230, 132, 40));
    painter.fillRect(pixmap.rect(), sky);

    // The gradient reaches full transparency at radius 90, the ellipse's own radius, so the glow
    // fades into the sky without an edge.
    QRadialGradient sun(470, 250, 90);
    sun.setColorAt(0.0, QColor(255, 214, 120, 230));
    sun.setColorAt(1.0, QColor(255, 160, 60, 0));
    painter.setBrush(sun);
    // Stays in force for the ridge and the buildings too, which therefore have no outline.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(470, 250), 90, 90);

    QPainterPath ridge;
    ridge.moveTo(0, 300);
    ridge.cubicTo(120, 240, 210, 290, 320, 262);
    ridge.cubicTo(420, 236, 520, 282, 611, 258);
    ridge.lineTo(611, 360);
    ridge.lineTo(0, 360);
    painter.setBrush(QColor(28, 16, 30));
    painter.drawPath(ridge);

    // Buildings of a walled compound standing on the ridge.
    painter.setBrush(QColor(14, 8, 18));
    // Left, top, width and height. Top and height add up to 360 in each row, as 262 + 98, so the
    // buildings reach the picture's bottom edge.
    const int buildings[][4] = {
        {60, 262, 26, 98}, {96, 282, 80, 78}, {200, 248, 18, 112}, {230, 274, 60, 86}};
    for (const auto& b : buildings)
        painter.drawRect(b[0], b[1], b[2], b[3]);

    drawEmblem(painter, QPointF(120, 120), 62);

    QFont title(QStringLiteral("Sans Serif"), 54, QFont::Black);
    painter.setFont(title);
    // The shadow comes first, 4 pixels right of and below the title, which then covers part of it.
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawText(QRect(214, 64, 400, 110), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kestrune"));
    painter.setPen(QColor(255, 236, 200));
    painter.drawText(QRect(210, 60, 400, 110), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kestrune"));

    QFont subtitle(QStringLiteral("Sans Serif"), 11, QFont::DemiBold);
    painter.setFont(subtitle);
    painter.setPen(QColor(255, 214, 160));
    painter.drawText(QRect(214, 160, 390, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Half-Life & Team Fortress Classic launcher"));
    return pixmap;
}
