#pragma once

#include "forms/form.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// The server to connect to, as the user typed it.
struct ConnectTarget {
    QString address;
    QString port;
};

// The game's arguments that open the console and connect to the server. The typed texts go in
// unchanged: an empty address or port leaves its place empty.
QString connectArguments(const ConnectTarget& target);

// The connection tool (window "connect"): starts the game connected to a server. The class has
// a suffix because QObject::connect owns the plain name.
class connectTool final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(connectTool)

public:
    explicit connectTool(Forms& forms);

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileitmKRUN = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* ipadress = nullptr;
    QLabel* sv_port = nullptr;
    QLineEdit* port = nullptr;
    QCheckBox* closeBox = nullptr; // objectName "close"; nothing reads it
    QPushButton* cmdLaunch = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void cmdLaunch_Click();
    void mnuFileitmKRUN_Click();
};
