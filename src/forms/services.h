#pragma once

#include "forms/dialogs.h"
#include "platform/processstarter.h"
#include "platform/random.h"
#include "platform/usersettings.h"

#include <QString>

// Everything that reaches outside the process, handed to every window by the registry.
struct Services {
    Dialogs& dialogs;
    ProcessStarter& processes;
    UserSettings& userSettings;
    Random& random;
    QString programFolder; // the folder that holds the program's executable
};
