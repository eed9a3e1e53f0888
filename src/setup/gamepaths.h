#pragma once

#include <QString>

class QCheckBox;
class QLineEdit;

// The fields that the game paths page and the Configuration dialog share.
struct GamePathsBoxes {
    QLineEdit* program = nullptr;
    QLineEdit* txtMaps = nullptr;
    QCheckBox* chkTFC = nullptr;
    QLineEdit* TFCmaps = nullptr;
};

// The load of both windows: the boxes from the settings file, and the TFC box checked when
// MISC/tfc is exactly "true".
void loadGamePaths(const GamePathsBoxes& boxes, const QString& settingsFile);

// The TFC check box's click: the TFC maps box is enabled, on the window background, exactly
// while the box is checked, and grey while it is not. Its text stays.
void showTfcMapsState(const GamePathsBoxes& boxes);

// The text of the TFC check box as stored in MISC/tfc.
QString tfcSetting(const GamePathsBoxes& boxes);
