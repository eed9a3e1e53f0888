#pragma once

#include <QColor>

class QWidget;

// The desktop's colours, by role. A control's back colour is set through a role so that the
// window reads like its design ("button face", "window background").
enum class ColourRole { WindowBackground, ButtonFace, Menu, ScrollBar };

QColor colour(ColourRole role);

// Paints the control's background (the text area of a box) in the role's colour and remembers
// the role in the property "backColourRole".
void setBackColour(QWidget* control, ColourRole role);
ColourRole backColour(const QWidget* control);
