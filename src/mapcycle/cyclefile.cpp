#include "mapcycle/cyclefile.h"

#include "mapcycle/cyclelists.h"

#include <QDir>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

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

namespace {

// A byte that is not text in the system's encoding stands in an entry as a lone low surrogate,
// U+DC80 to U+DCFF, so that writing the entry back gives the byte again.
constexpr char16_t escapedByteBase = 0xDC00;

bool isEscapedByte(QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= escapedByteBase + 0x80 && c <= escapedByteBase + 0xFF &&
           !(i > 0 && text[i - 1].isHighSurrogate());
}

QByteArray encoded(QStringView text) {
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isEscapedByte(text, i))
            continue;
        if (i > run) {
            QStringEncoder encoder(QStringConverter::System);
            bytes += QByteArray(encoder.encode(text.sliced(run, i - run)));
        }
        if (i < text.size())
            bytes += static_cast<char>(text[i].unicode() - escapedByteBase);
        run = i + 1;
    }
    return bytes;
}

// One line's text. A byte order mark stays, like any other bytes of the line; a line that is
// not text in the system's encoding keeps its ASCII characters and escapes every other byte.
QString decoded(QByteArrayView line) {
    QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(line);
    if (!decoder.hasError() && encoded(text) == line)
        return text;
    text.clear();
    for (const char byte : line) {
        const auto value = static_cast<unsigned char>(byte);
        text += value < 0x80 ? QChar(value) : QChar(escapedByteBase + value);
    }
    return text;
}

} // namespace

QStringList cycleLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype begin = 0;
    while (begin < bytes.size()) {
        qsizetype end = begin;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append(decoded(QByteArrayView(bytes).sliced(begin, end - begin)));
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end; // CR LF ends one line
        begin = end + 1;
    }
    return lines;
}

QByteArray cycleFileBytes(const QStringList& entries) {
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += encoded(entry) + "\r\n";
    return bytes;
}

} // namespace mapcycle
