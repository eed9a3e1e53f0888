/*
 * Shows the wizard page that collects the game's paths and stores them when the user goes on. The
 * constructor builds the controls, connects them and then fits the page to the wizard's common
 * size; load fills the shared path fields from the settings file. Next writes what the boxes hold
 * before it checks them. Previous and an accepted Next both show the neighbouring page before they
 * unload this one.
 */
#include "setup/firstuseconfig.h"

#include "forms/forms.h"
#include "setup/configtfc.h"
#include "setup/dirmaps.h"
#include "setup/firstuse2.h"
#include "setup/firstusedone.h"
#include "setup/settingswrites.h"
#include "setup/wizardpage.h"
#include "setup/wizardpictures.h"

#include <QGridLayout>
#include <QHBoxLayout>

firstuseconfig::firstuseconfig(Forms& forms) : Form(forms), commonHLEXE(services().dialogs) {
    // The order matters: connectWidgets uses the controls that createWidgets makes, which are null
    // until then.
    createWidgets();
    connectWidgets();
    takeWizardPageSize(*this);
}

void firstuseconfig::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = false});
    setWindowTitle(QStringLiteral("Configuration"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(wizardpictures::stepPicture(3));
    Picture1->setFixedSize(100, 200);

    createGamePathsFields(this, QStringLiteral("Half-Life "), QStringLiteral("Program : "));

    cmdPrev = new QPushButton(QStringLiteral("< &Previous"), this);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdFinish = new QPushButton(QStringLiteral("&Next >"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    setDefaultButton(cmdFinish);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrev);
    buttons->addWidget(cmdFinish);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture1, 0, 0, 5, 1, Qt::AlignTop);
    layout->addWidget(frmHLC, 0, 1);
    layout->addWidget(chkTFC, 1, 1);
    layout->addWidget(frmTFC, 2, 1);
    // The empty row 3 takes the spare height, which keeps the buttons at the bottom when a taller
    // page decides the wizard's minimum size.
    layout->setRowStretch(3, 1);
    layout->addLayout(buttons, 4, 1);
    layout->setColumnMinimumWidth(1, 360);

    setGamePathsKeyboardOrder(cmdFinish, cmdPrev);
}

void firstuseconfig::connectWidgets() {
    // The signal is toggled, not clicked, because loadGamePaths checks the box in code and clicked
    // would not fire for that.
    connect(chkTFC, &QCheckBox::toggled, this, &firstuseconfig::chkTFC_Click);
    connect(Command2, &QPushButton::clicked, this, &firstuseconfig::Command2_Click);
    connect(cmdMaps, &QPushButton::clicked, this, &firstuseconfig::cmdMaps_Click);
    connect(cmdTFCMaps, &QPushButton::clicked, this, &firstuseconfig::cmdTFCMaps_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &firstuseconfig::cmdPrev_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &firstuseconfig::cmdFinish_Click);
}

void firstuseconfig::load() {
    loadGamePaths(settingsFile());
}

void firstuseconfig::chkTFC_Click() {
    showTfcMapsState();
}

void firstuseconfig::Command2_Click() {
    browseForProgram(commonHLEXE, QStringLiteral("Choose your program"),
                     QStringLiteral("Half-Life Program (hl.exe) | hl.exe"));
}

void firstuseconfig::cmdMaps_Click() {
    // The caption comes first: it is what sends the picker's folder to this page.
    forms().get<DirMaps>().setWindowTitle(DirMaps::wizardCaption);
    forms().show<DirMaps>();
}

void firstuseconfig::cmdTFCMaps_Click() {
    forms().show<configtfc>();
}

// Nothing is written here, so edits made on this page since it loaded do not reach the settings
// file through Previous.
void firstuseconfig::cmdPrev_Click() {
    forms().show<firstuse2>();
    forms().unload(*this);
}

void firstuseconfig::cmdFinish_Click() {
    // Everything is stored first, so a refused Next has already saved what the boxes hold.
    SettingsWrites writes(*this);
    writes.write(QStringLiteral("MISC"), QStringLiteral("tfc"), tfcSetting());
    // The TFC folder is written only while the box is checked, so unchecking it leaves the stored
    // folder as it was.
    if (chkTFC->isChecked())
        writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("tfcmaps"), TFCmaps->text());
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("program"), program->text());
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("maps"), txtMaps->text());
    writes.reportFailure();

    // The checks stop at the first empty box: with the program and the maps folder both empty,
    // only the message about the program appears. They look for empty text only, not for whether a
    // path exists.
    if (program->text().isEmpty()) {
        services().dialogs.message(
            QStringLiteral("You must specify where the Half-Life program (hl.exe) is"));
        return;
    }
    if (txtMaps->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("You must specify where Half-Life is installed"));
        return;
    }
    if (chkTFC->isChecked() && TFCmaps->text().isEmpty()) {
        services().dialogs.message(
            QStringLiteral("You must specify where is installed TFC, or uncheck the ratio"));
        return;
    }
    forms().show<firstusedone>();
    forms().unload(*this);
}
