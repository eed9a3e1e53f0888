#pragma once

#include <QString>

// The main window's choices, as the command-line generator reads them: a check box counts when
// it is checked, an option button when it is selected, a box by its current text.
struct LaunchChoices {
    QString selectedMap; // a map file name such as "crossfire.bsp"
    bool deathmatch = false;
    bool teamFortress = false;
    bool singlePlayer = false;
    QString difficulty;
    bool cheats = false;
    bool console = false;
    bool dev = false;
    bool toConsole = false;
    bool noIntro = false;
    bool waveOnly = false;
    QString api;
    QString resolution;
    bool windowed = false;
    bool fullscreen = false;
    QString ram;
    bool noJoystick = false;
    bool noIpx = false;
    QString additional;
};

// The map name of a selected map file: the text less its last four characters (".bsp"). A text
// shorter than that leaves no name at all.
QString mapNameOf(const QString& selectedMap);

// The game's command line for these choices: " +map " and the map name, then the options in
// their fixed order, each beginning with a blank. Texts go in as typed; comparisons are exact.
QString gameCommandLine(const LaunchChoices& choices);

// The game's folder: the stored path of hl.exe less its last seven characters (the separator
// and "hl.exe"); empty when the path is not longer than that.
QString gameFolderOf(const QString& programPath);
