/*
 * Resolves colour roles against the application's palette and keeps a control's role beside its
 * painted colour, so that the role can be read back without comparing colours.
 */
#include "forms/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
constexpr char rolePropertyName[] = "backColourRole";
}

QColor colour(ColourRole role) {
    const QPalette palette = QApplication::palette();
    switch (role) {
    case ColourRole::WindowBackground:
        return palette.color(QPalette::Base);
    case ColourRole::ButtonFace:
        return palette.color(QPalette::Button);
    case ColourRole::Menu:
        return palette.color(QPalette::Window);
    case ColourRole::ScrollBar:
        return palette.color(QPalette::Midlight);
    }
    // Reached only by a value outside the enumeration.
    return palette.color(QPalette::Base);
}

void setBackColour(QWidget* control, ColourRole role) {
    // Changing a copy of the control's own palette keeps its other colours.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour(role));
    control->setPalette(palette);
    control->setProperty(rolePropertyName, static_cast<int>(role));
}

ColourRole backColour(const QWidget* control) {
    const QVariant role = control->property(rolePropertyName);
    // A control that never went through setBackColour counts as window background.
    return role.isValid() ? static_cast<ColourRole>(role.toInt()) : ColourRole::WindowBackground;
}
