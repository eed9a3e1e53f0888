#pragma once

#include <QIcon>
#include <QPixmap>

// The map cycle editor's pictures, drawn for this program.
namespace mapcycle {

enum class Pointing { Up, Down };

// A double chevron, 24 x 24 on a transparent ground: the pictures of the up and down buttons.
QPixmap doubleChevron(Pointing direction);

// The editor's icon: a ring of two arrows chasing each other around a map pin.
QIcon editorIcon();

} // namespace mapcycle
