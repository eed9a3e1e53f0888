#include "mapcycle/cyclefile.h"

#include "mapcycle/cyclelists.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace mapcycle {

namespace {

// Where a chosen path is cut back to its folder.
#ifdef Q_OS_WIN
const QString pathSeparators = QStringLiteral("\\/:");
#else
const QString pathSeparators = QStringLiteral("/");
#endif

constexpr qsizetype shortestChosenPath = 13;

const QString mapsFolderName = QStringLiteral("maps");
const QString mapFilePattern = QStringLiteral("*.bsp");

} // namespace

QString cycleFilePath(const QString& folder) {
    return folder + cycleFileName;
}

QString mapsPattern(const QString& folder) {
    return folder + mapsFolderName + QDir::separator() + mapFilePattern;
}

std::optional<QString> folderOfChosenFile(const QString& path) {
    if (path.size() < shortestChosenPath)
        return std::nullopt;
    for (qsizetype end = path.size(); end > 0; --end) {
        if (pathSeparators.contains(path[end - 1]))
            return path.left(end);
    }
    return std::nullopt;
}

QStringList listMapFiles(const QString& folder) {
    // Without QDir::CaseSensitive the pattern matches ".BSP" too, as on the game's own desktop.
    return QDir(folder + mapsFolderName).entryList({mapFilePattern}, QDir::Files, QDir::NoSort);
}

QStringList mapNames(const QStringList& files) {
    QStringList names;
    names.reserve(files.size());
    for (const QString& file : files)
        names.append(file.chopped(std::min<qsizetype>(4, file.size())));
    return names;
}

QStringList mapsOutsideCycle(const QStringList& maps, const QStringList& cycle) {
    QSet<QString> named;
    named.reserve(cycle.size());
    for (const QString& line : cycle)
        named.insert(line.toUpper());
    QStringList outside;
    outside.reserve(maps.size());
    for (const QString& map : maps) {
        if (!named.contains(map.toUpper()))
            outside.append(map);
    }
    std::sort(outside.begin(), outside.end(), alphabeticalLess);
    return outside;
}

QStringList cycleLines(const QByteArray& bytes) {
    const QString text = QString::fromLocal8Bit(bytes);
    QStringList lines;
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.sliced(begin, end - begin));
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end; // CR LF ends one line
        begin = end + 1;
    }
    return lines;
}

QByteArray cycleFileBytes(const QStringList& entries) {
    QString text;
    for (const QString& entry : entries) {
        text += entry;
        text += QStringLiteral("\r\n");
    }
    return text.toLocal8Bit();
}

} // namespace mapcycle
