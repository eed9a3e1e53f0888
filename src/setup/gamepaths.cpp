#include "setup/gamepaths.h"

#include "forms/colours.h"
#include "settings/krun.h"

#include <QCheckBox>
#include <QLineEdit>

void loadGamePaths(const GamePathsBoxes& boxes, const QString& settingsFile) {
    const QString error = QStringLiteral("error");
    const QString tfc =
        GetPPS(QStringLiteral("MISC"), QStringLiteral("tfc"), error, 100, settingsFile);
    boxes.program->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("program"), error,
                                  pathBufferSize, settingsFile));
    boxes.txtMaps->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("maps"), error,
                                  pathBufferSize, settingsFile));
    boxes.TFCmaps->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("tfcmaps"), error,
                                  pathBufferSize, settingsFile));
    setBackColour(boxes.TFCmaps, ColourRole::ScrollBar);
    boxes.TFCmaps->setEnabled(false);
    if (tfc == QLatin1String("true"))
        boxes.chkTFC->setChecked(true); // runs the box's click, as a click by the user would
    if (boxes.chkTFC->isChecked()) {
        boxes.TFCmaps->setEnabled(true);
        setBackColour(boxes.TFCmaps, ColourRole::WindowBackground);
    }
}

void showTfcMapsState(const GamePathsBoxes& boxes) {
    if (boxes.chkTFC->isChecked()) {
        boxes.TFCmaps->setEnabled(true);
        setBackColour(boxes.TFCmaps, ColourRole::WindowBackground);
    } else {
        boxes.TFCmaps->setEnabled(false);
        setBackColour(boxes.TFCmaps, ColourRole::ScrollBar);
    }
}

QString tfcSetting(const GamePathsBoxes& boxes) {
    return boxes.chkTFC->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}
