#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The game's map cycle file, its maps folder and the matching of the one against the other.
// A cycle folder ends in its separator; every path is the folder followed directly by a name.
namespace mapcycle {

inline const QString cycleFileName = QStringLiteral("mapcycle.txt");

QString cycleFilePath(const QString& folder);
// The maps folder's pattern as the user reads it: the folder, "maps", the separator, "*.bsp".
QString mapsPattern(const QString& folder);

// The folder of the file chosen in the open-file dialog: the path cut back to its last
// separator, which stays. Nothing when the path is shorter than 13 characters or holds no
// separator.
std::optional<QString> folderOfChosenFile(const QString& path);

// The names of the ordinary, not hidden files of the folder's maps folder that match "*.bsp"
// whatever the letter case, in no particular order. Empty when the folder cannot be listed.
QStringList listMapFiles(const QString& folder);

// Map names: the file names less their last four characters (".bsp").
QStringList mapNames(const QStringList& files);

// The maps that no cycle line names, in alphabetical order. A line names a map when the two
// are equal once both are in upper case; lines are not trimmed.
QStringList mapsOutsideCycle(const QStringList& maps, const QStringList& cycle);

// The entries of a map cycle file (8-bit text in the system's code page): one per line, blank
// lines included. A line ends at CR LF, LF or CR; the last line needs no end of its own. Lines
// that are not text in that code page are kept so that writing them gives the same bytes.
QStringList cycleLines(const QByteArray& bytes);

// The file's text for these entries: every entry, an empty one too, followed by CR LF. The lines
// read are written back byte for byte.
QByteArray cycleFileBytes(const QStringList& entries);

} // namespace mapcycle
