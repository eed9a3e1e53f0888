/*
 * Turns the options into console commands, joins them into the file's bytes and writes these in
 * one go. WriteServerCfg drives the chain, and a failure comes back as a sentence ready to show.
 */
#include "servermaker/servercfg.h"

#include "platform/filewriter.h"

#include <QFileInfo>

QStringList serverCfgLines(const ServerOptions& o) {
    QStringList lines;
    const auto flag = [&lines](bool checked, const char* line) {
        // An unchecked option adds no line at all, not the opposite value. Boxes that switch
        // something off write a 0 when checked, as mp_autocrosshair does.
        if (checked)
            lines << QString::fromLatin1(line);
    };
    flag(o.dl, "cl_allowdownload 1");
    flag(o.ul, "cl_allowupload 1");
    flag(o.falldamage, "mp_falldamage 0");
    flag(o.mp_autocrosshair, "mp_autocrosshair 0");
    flag(o.mp_flashlight, "mp_flashlight 1");
    flag(o.sv_cheats, "sv_cheats 1");
    flag(o.mp_forcerespawn, "mp_forcerespawn 1");
    flag(o.mp_footsteps, "mp_footsteps 1");
    flag(o.falldamage, "falldamage 1");
    flag(o.mp_weaponstay, "mp_weaponstay 1");
    flag(o.mp_friendlyfire, "mp_friendlyfire 1");
    flag(o.chase_active, "chase_active 1");
    flag(o.cl_download_ingame, "cl_download_ingame 0");
    lines << QStringLiteral("mp_fraglimit ") + o.fraglimit
          << QStringLiteral("maxplayers ") + o.maxplayers
          << QStringLiteral("sv_gravity ") + o.gravity
          << QStringLiteral("sv_maxspectators ") + o.maxspectators
          << QStringLiteral("hostname ") + o.partyname;
    if (o.password)
        lines << QStringLiteral("sv_password ") + o.passwordvalue;
    return lines;
}

QByteArray serverCfgBytes(const ServerOptions& options) {
    QByteArray bytes;
    // Every line gets a CR LF, the last one included.
    for (const QString& line : serverCfgLines(options))
        bytes.append(line.toLocal8Bit()).append("\r\n");
    return bytes;
}

// Joins without adding a separator, so the folder must end in one: "/games/valve/" gives
// "/games/valve/krun.cfg".
QString serverCfgPath(const QString& valveFolder) {
    return valveFolder + QStringLiteral("krun.cfg");
}

namespace {

ServerCfgWrite failed(const QString& path, const QString& reason) {
    return {
        false,
        QStringLiteral("The server configuration file %1 cannot be written: %2").arg(path, reason)};
}

} // namespace

ServerCfgWrite WriteServerCfg(const QString& path, const ServerOptions& options) {
    // The new file is renamed over the old one, which the folder allows even when the file is
    // read-only: such a file is refused here.
    const QFileInfo existing(path);
    // A missing file is no obstacle; isFile is false and the write creates it.
    if (existing.isFile() && !existing.permissions().testFlag(QFileDevice::WriteOwner))
        return failed(path, QStringLiteral("the file is read-only"));
    // Asks for access by the owner alone, since the file can hold the server password as plain
    // text.
    const FileWriteOutcome written =
        writeWholeFile(path, serverCfgBytes(options),
                       {.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner});
    if (!written.ok)
        return failed(path, written.reason);
    return {};
}
