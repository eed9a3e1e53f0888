/*
 * Builds a window that takes a server's address and port and starts the game with arguments to
 * connect there. The constructor creates the controls and then wires the button and the menu entry
 * to their handlers. Launching reads both boxes and asks for the stored program path at that
 * moment; the menu entry shows sp and unloads this window.
 */
#include "launcher/connect.h"

#include "forms/forms.h"
#include "launcher/sp.h"
#include "settings/krun.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// An address of "host" and port "27015" give " -console +connect host:27015". Both texts go in as
// typed, and the leading blank belongs to the result.
QString connectArguments(const ConnectTarget& target) {
    return QStringLiteral(" -console") + QStringLiteral(" +connect ") + target.address +
           QStringLiteral(":") + target.port;
}

connectTool::connectTool(Forms& forms) : Form(forms) {
    setObjectName(QStringLiteral("connect"));
    // The controls must exist before connectWidgets runs, since it uses their pointers.
    createWidgets();
    connectWidgets();
}

void connectTool::createWidgets() {
    // The fields left out keep their defaults, so there is no maximize box. With a fixed border,
    // Form locks the window's size when it is first shown.
    setFrame({.border = Border::Fixed, .minimizeBox = false, .closeBox = true, .centred = true});
    setWindowTitle(QStringLiteral("Half-Life Connection Tool"));

    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileitmKRUN = mnuFile->addAction(QStringLiteral("&Kestrune ..."));
    mnuFileitmKRUN->setObjectName(QStringLiteral("mnuFileitmKRUN"));

    Frame1 = new QGroupBox(QStringLiteral("Server informations : "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("IP adress : "), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ipadress = new QLineEdit(Frame1);
    ipadress->setObjectName(QStringLiteral("ipadress"));
    takeAnyLength(ipadress);
    sv_port = new QLabel(QStringLiteral("Port : "), Frame1);
    sv_port->setObjectName(QStringLiteral("sv_port"));
    port = new QLineEdit(QStringLiteral("27015"), Frame1);
    port->setObjectName(QStringLiteral("port"));
    takeAnyLength(port);

    auto* frameLayout = new QGridLayout(Frame1);
    frameLayout->addWidget(Label1, 0, 0);
    frameLayout->addWidget(ipadress, 0, 1);
    frameLayout->addWidget(sv_port, 1, 0);
    frameLayout->addWidget(port, 1, 1);
    // Extra width goes to the column of text boxes, while the labels keep theirs.
    frameLayout->setColumnStretch(1, 1);

    closeBox = new QCheckBox(QStringLiteral("Close"), this);
    // The object name is "close", unlike the member's name, so a lookup by name has to use
    // "close".
    closeBox->setObjectName(QStringLiteral("close"));
    cmdLaunch = new QPushButton(QStringLiteral("Launch"), this);
    cmdLaunch->setObjectName(QStringLiteral("cmdLaunch"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(closeBox);
    bottom->addStretch(1);
    bottom->addWidget(cmdLaunch);

    auto* layout = new QVBoxLayout(this);
    // Set as the layout's menu bar, it stays above the contents and counts towards the height that
    // the layout asks for.
    layout->setMenuBar(menuBar);
    layout->addWidget(Frame1);
    layout->addLayout(bottom);
    Frame1->setMinimumWidth(260);
}

void connectTool::connectWidgets() {
    QObject::connect(cmdLaunch, &QPushButton::clicked, this, &connectTool::cmdLaunch_Click);
    QObject::connect(mnuFileitmKRUN, &QAction::triggered, this, &connectTool::mnuFileitmKRUN_Click);
}

void connectTool::cmdLaunch_Click() {
    const ConnectTarget target{ipadress->text(), port->text()};
    // The path is fetched on each click and not kept in the window. If the start fails,
    // startProgram shows the reason itself, so its result is not needed here.
    const QString program = GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("program"),
                                   QStringLiteral("error"), pathBufferSize, settingsFile());
    // The stored path is the executable itself, so blanks in it never split it; the game starts
    // in its own folder, and the window stays open for another try.
    startProgram({.program = program,
                  .arguments = connectArguments(target),
                  .workingFolder = {},
                  .style = WindowStyle::MaximizedFocus});
}

void connectTool::mnuFileitmKRUN_Click() {
    // Showing sp first means it is loaded before this window leaves the registry, which ends the
    // program once no window is loaded. The unload deletes this window later, so the handler can
    // still return normally.
    forms().show<sp>();
    forms().unload(*this);
}
