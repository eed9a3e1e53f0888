/*
 * Builds and runs the path fields that two windows share. A window first calls
 * createGamePathsFields, then places the two frames and the check box in its own layout, and sets
 * the keyboard order once its own buttons exist. Later loadGamePaths fills the boxes from the
 * settings file. The check box decides the look of the TFC maps box, which showTfcMapsState brings
 * in line after each change.
 */
#include "setup/gamepaths.h"

#include "forms/colours.h"
#include "forms/form.h"
#include "settings/krun.h"

#include <QGridLayout>

// Qt's parent links own every control: the frames and the check box belong to the window, the rest
// to their frame. The pointers in this class only refer to them.
void GamePathsFields::createGamePathsFields(QWidget* window, const QString& frameCaption,
                                            const QString& programCaption) {
    const QString browse = QStringLiteral("Browse");

    frmHLC = named(new QGroupBox(frameCaption, window), "frmHLC");
    Label1 = named(new QLabel(programCaption, frmHLC), "Label1");
    program = named(new QLineEdit(frmHLC), "program");
    Command2 = named(new QPushButton(browse, frmHLC), "Command2");
    lblMaps = named(new QLabel(QStringLiteral("Maps dir : "), frmHLC), "lblMaps");
    txtMaps = named(new QLineEdit(frmHLC), "txtMaps");
    cmdMaps = named(new QPushButton(browse, frmHLC), "cmdMaps");
    auto* hlcLayout = new QGridLayout(frmHLC);
    hlcLayout->addWidget(Label1, 0, 0);
    hlcLayout->addWidget(program, 0, 1);
    hlcLayout->addWidget(Command2, 0, 2);
    hlcLayout->addWidget(lblMaps, 1, 0);
    hlcLayout->addWidget(txtMaps, 1, 1);
    hlcLayout->addWidget(cmdMaps, 1, 2);

    chkTFC = named(new QCheckBox(QStringLiteral("&Team Fortress Classic is installed"), window),
                   "chkTFC");

    frmTFC = named(new QGroupBox(QStringLiteral("Team Fortress Classic "), window), "frmTFC");
    tfcCaption = named(new QLabel(QStringLiteral("TFC maps dir : "), frmTFC), "tfcCaption");
    TFCmaps = named(new QLineEdit(frmTFC), "TFCmaps");
    // Disabled and grey is the state that showTfcMapsState gives for an unchecked box, and chkTFC
    // starts unchecked, so the two agree before anything is loaded.
    TFCmaps->setEnabled(false);
    setBackColour(TFCmaps, ColourRole::ScrollBar);
    cmdTFCMaps = named(new QPushButton(browse, frmTFC), "cmdTFCMaps");
    // Install paths of sixty characters are ordinary: each box shows one whole.
    const QString sixtyCharacters(60, QLatin1Char('x'));
    for (QLineEdit* box : {program, txtMaps, TFCmaps})
        widenToShow(box, sixtyCharacters);

    auto* tfcLayout = new QGridLayout(frmTFC);
    tfcLayout->addWidget(tfcCaption, 0, 0);
    tfcLayout->addWidget(TFCmaps, 0, 1);
    tfcLayout->addWidget(cmdTFCMaps, 0, 2);
}

void GamePathsFields::setGamePathsKeyboardOrder(QPushButton* first, QPushButton* second) {
    QWidget* const order[] = {first,    second, cmdMaps,    txtMaps, program,
                              Command2, chkTFC, cmdTFCMaps, TFCmaps};
    // Each step links one neighbour pair, so nine controls need eight links: i = 1 joins first to
    // second and i = 8 joins cmdTFCMaps to TFCmaps.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    first->setFocus();
}

void GamePathsFields::loadGamePaths(const QString& settingsFile) {
    const QString error = QStringLiteral("error");
    const QString tfc =
        GetPPS(QStringLiteral("MISC"), QStringLiteral("tfc"), error, 100, settingsFile);
    program->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("program"), error,
                            pathBufferSize, settingsFile));
    txtMaps->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("maps"), error,
                            pathBufferSize, settingsFile));
    // The TFC folder is loaded even when TFC is not installed, so checking the box later brings it
    // back.
    TFCmaps->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("tfcmaps"), error,
                            pathBufferSize, settingsFile));
    if (tfc == QLatin1String("true"))
        chkTFC->setChecked(true); // runs the box's click, as a click by the user would
    // setChecked emits nothing when the state does not change, so a box that stays unchecked needs
    // this direct call. After a real change it merely repeats the same result.
    showTfcMapsState();
}

void GamePathsFields::showTfcMapsState() {
    const bool installed = chkTFC->isChecked();
    TFCmaps->setEnabled(installed);
    setBackColour(TFCmaps, installed ? ColourRole::WindowBackground : ColourRole::ScrollBar);
}

void GamePathsFields::browseForProgram(FileDialog& dialog, const QString& title,
                                       const QString& filter) {
    dialog.dialogTitle = title;
    dialog.filter = filter;
    dialog.showOpen();
    program->setText(dialog.fileName());
}

// These exact lower-case words matter, because loadGamePaths checks the box only for "true".
QString GamePathsFields::tfcSetting() const {
    return chkTFC->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}
