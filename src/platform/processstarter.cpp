/*
 * Checks a start request step by step, then launches the program detached, so that it outlives
 * both the QProcess object and the launcher. Each check returns its own message, and nothing is
 * started unless all of them pass.
 */
#include "platform/processstarter.h"

#include <QFileInfo>
#include <QProcess>

StartResult DetachedProcessStarter::start(const StartRequest& request) {
    if (request.program.isEmpty())
        return {false, QStringLiteral("No program to start: the game's path is empty.")};
    const QFileInfo info(request.program);
    if (!info.isAbsolute())
        return {false, QStringLiteral("%1 is not a full path.").arg(request.program)};
    if (!info.exists())
        return {false, QStringLiteral("%1 does not exist.").arg(request.program)};
    if (!info.isFile() || !info.isExecutable())
        return {false, QStringLiteral("%1 is not an executable file.").arg(request.program)};
    if (!request.workingFolder.isEmpty() && !QFileInfo(request.workingFolder).isDir())
        return {false, QStringLiteral("The folder %1 does not exist.").arg(request.workingFolder)};

    QProcess process;
    process.setProgram(request.program);
    // For example, +map "my map" becomes the two arguments +map and my map, without the quotes.
    process.setArguments(QProcess::splitCommand(request.arguments));
    process.setWorkingDirectory(request.workingFolder.isEmpty() ? info.absolutePath()
                                                                : request.workingFolder);
    // The program gets an empty input instead of sharing the launcher's.
    process.setStandardInputFile(QProcess::nullDevice());
    // Success means that the process was launched; how it fares afterwards is not known here.
    if (!process.startDetached())
        return {false, QStringLiteral("%1 could not be started: %2")
                           .arg(request.program, process.errorString())};
    return {};
}
