#pragma once

#include "forms/filedialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// The fields that the game paths page and the Configuration dialog share: the Half-Life frame
// with the program and the maps folder, the TFC check box and the TFC frame. Both windows
// derive from it, so the controls are members of the window, named as the controls.
class GamePathsFields {
public:
    QGroupBox* frmHLC = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* program = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblMaps = nullptr;
    QLineEdit* txtMaps = nullptr;
    QPushButton* cmdMaps = nullptr;
    QCheckBox* chkTFC = nullptr;
    QGroupBox* frmTFC = nullptr;
    QLabel* tfcCaption = nullptr;
    QLineEdit* TFCmaps = nullptr;
    QPushButton* cmdTFCMaps = nullptr;

protected:
    // Builds the fields in their design state; the two windows differ only in two captions.
    void createGamePathsFields(QWidget* window, const QString& frameCaption,
                               const QString& programCaption);
    // The keyboard order from `first` and `second`, the window's two buttons, through the fields.
    void setGamePathsKeyboardOrder(QPushButton* first, QPushButton* second);

    // The load of both windows: the boxes from the settings file, and the TFC box checked when
    // MISC/tfc is exactly "true".
    void loadGamePaths(const QString& settingsFile);

    // The TFC check box's click: the TFC maps box is enabled, on the window background, exactly
    // while the box is checked, and grey while it is not. Its text stays.
    void showTfcMapsState();

    // The Browse for the game program: the open-file dialog with the window's title and filter,
    // and its file name into the program box, also when the user cancels (then it is the file
    // chosen last since the window loaded, or empty).
    void browseForProgram(FileDialog& dialog, const QString& title, const QString& filter);

    // The text of the TFC check box as stored in MISC/tfc.
    QString tfcSetting() const;
};
