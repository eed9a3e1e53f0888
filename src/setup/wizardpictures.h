#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

// The pictures of the first-use wizard, drawn for this program.
namespace wizardpictures {

inline const QColor brightViolet{190, 90, 255};
inline const QColor darkViolet{70, 24, 104};

// Where the digit of a step (1 to 3) stands in the step picture.
QRect digitArea(int step);

// The step picture, 100 x 200: the digits 1, 2 and 3 on black, from top left to bottom right,
// the current step's digit bright violet and the others dark violet.
QPixmap stepPicture(int currentStep);

// The product logo, 227 x 174: the product's name over an orange lambda emblem on dark violet.
QPixmap productLogo();

} // namespace wizardpictures
