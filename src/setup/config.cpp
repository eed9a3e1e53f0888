#include "setup/config.h"

#include "forms/forms.h"
#include "launcher/sp.h"
#include "setup/dirmaps.h"
#include "setup/dirmapstfc.h"
#include "setup/settingswrites.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

config::config(Forms& forms) : Form(forms), commonHLEXE(services().dialogs) {
    createWidgets();
    connectWidgets();
}

void config::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = false, .centred = false});
    setWindowTitle(QStringLiteral("Configuration"));
    move(509, 238);

    createGamePathsFields(this, QStringLiteral("Half-Life :"), QStringLiteral("Program :"));

    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("Saves parameters in \"krun.ini\""));
    setDefaultButton(cmdOK);
    // Cancel is no cancel button: Escape does nothing here.
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    Command3->setObjectName(QStringLiteral("Command3"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmHLC);
    layout->addWidget(chkTFC);
    layout->addWidget(frmTFC);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(440);

    setGamePathsKeyboardOrder(Command3, cmdOK);
}

void config::connectWidgets() {
    connect(chkTFC, &QCheckBox::toggled, this, &config::chkTFC_Click);
    connect(Command2, &QPushButton::clicked, this, &config::Command2_Click);
    connect(cmdMaps, &QPushButton::clicked, this, &config::cmdMaps_Click);
    connect(cmdTFCMaps, &QPushButton::clicked, this, &config::cmdTFCMaps_Click);
    connect(cmdOK, &QPushButton::clicked, this, &config::cmdOK_Click);
    connect(Command3, &QPushButton::clicked, this, &config::Command3_Click);
}

void config::load() {
    loadGamePaths(settingsFile());
}

void config::chkTFC_Click() {
    showTfcMapsState();
}

void config::Command2_Click() {
    browseForProgram(commonHLEXE, QStringLiteral("Choose your Half-Life executable"),
                     QStringLiteral("Half-Life executable (hl.exe) | hl.exe"));
}

void config::cmdMaps_Click() {
    // Any caption but the wizard's sends the picker's folder to this dialog.
    forms().show<DirMaps>().setWindowTitle(QStringLiteral("Where are your Half-Life maps ?"));
}

void config::cmdTFCMaps_Click() {
    forms().show<DirMapsTFC>().setWindowTitle(
        QStringLiteral("Where are installed your TFC maps ?"));
}

void config::cmdOK_Click() {
    // No checks: the boxes are stored as they stand, "error" and empty texts included.
    SettingsWrites writes(*this);
    writes.write(QStringLiteral("MISC"), QStringLiteral("tfc"), tfcSetting());
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("program"), program->text());
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("maps"), txtMaps->text());
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("tfcmaps"), TFCmaps->text());
    writes.reportFailure();
    // Unloaded first: when the settings still lack MISC/tfc the main window's load opens this
    // dialog again, and that must be a fresh one, not this one on its way out.
    forms().unload(*this);
    forms().show<sp>();
}

void config::Command3_Click() {
    // The main window comes back: loaded afresh when the menu opened this dialog, only made
    // visible again when its own load did. Unloaded first, as OK does.
    forms().unload(*this);
    forms().show<sp>();
}
