#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The server configuration file krun.cfg: one game console command per line, run by the game
// when the user types exec krun.cfg in its console.

// The server options as the deathmatch maker's controls hold them.
struct ServerOptions {
    bool dl = false;
    bool ul = false;
    bool falldamage = false;
    bool mp_autocrosshair = false;
    bool mp_flashlight = false;
    bool sv_cheats = false;
    bool mp_forcerespawn = false;
    bool mp_footsteps = false;
    bool mp_weaponstay = false;
    bool mp_friendlyfire = false;
    bool chase_active = false;
    bool cl_download_ingame = false;
    bool password = false;

    // Texts go into the file unchanged: not trimmed, not checked, possibly empty.
    QString fraglimit;
    QString maxplayers;
    QString gravity;
    QString maxspectators;
    QString partyname;
    QString passwordvalue;
};

// The file's lines, in order, without line ends.
QStringList serverCfgLines(const ServerOptions& options);

// The file's bytes: every line, the last included, followed by CR LF, in the 8-bit code page.
QByteArray serverCfgBytes(const ServerOptions& options);

// The file's path: the game's data folder, which ends in its separator, then "krun.cfg".
QString serverCfgPath(const QString& valveFolder);

struct ServerCfgWrite {
    bool ok = true;
    QString error; // names the file and why it could not be written
};

// Replaces the whole file at `path` as writeWholeFile does: atomically, or in place where the
// folder refuses new files; a failed write leaves an earlier file whole. The file holds the server
// password in clear, so only its owner may read or write it, and a read-only file is refused.
ServerCfgWrite WriteServerCfg(const QString& path, const ServerOptions& options);
