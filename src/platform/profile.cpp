#include "platform/profile.h"

#include "platform/filewriter.h"

#include <QFile>
#include <QSaveFile>

#include <vector>

namespace profile {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

struct Line {
    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0;   // one past its last byte, CR and LF excluded
    qsizetype next = 0;  // first byte of the next line
};

// Walks the lines of a file's bytes without copying them.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes, qsizetype from = 0) : bytes_(bytes), pos_(from) {}

    bool next(Line& line) {
        if (pos_ >= bytes_.size())
            return false;
        const qsizetype lf = bytes_.indexOf('\n', pos_);
        line.begin = pos_;
        line.next = lf < 0 ? bytes_.size() : lf + 1;
        line.end = lf < 0 ? bytes_.size() : lf;
        if (line.end > line.begin && bytes_[line.end - 1] == '\r')
            --line.end;
        pos_ = line.next;
        return true;
    }

    // Moves to the next line whose first non-blank character is '[', skipping all others.
    // Each byte is looked at a bounded number of times, however long a line is.
    void skipToHeader() {
        while (pos_ < bytes_.size()) {
            // pos_ stands at a line's start, so the bracket's line starts there or later.
            const qsizetype bracket = bytes_.indexOf('[', pos_);
            if (bracket < 0)
                break;
            const qsizetype lineStart =
                bracket == pos_ ? pos_ : bytes_.lastIndexOf('\n', bracket - 1) + 1;
            qsizetype i = lineStart;
            while (i < bracket && isBlank(bytes_[i]))
                ++i;
            if (i == bracket) {
                pos_ = lineStart;
                return;
            }
            // Not a header: go on from the next line.
            const qsizetype lf = bytes_.indexOf('\n', bracket);
            if (lf < 0)
                break;
            pos_ = lf + 1;
        }
        pos_ = bytes_.size();
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_;
};

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    QByteArrayView name;  // section or key name, trimmed
    QByteArrayView value; // a key's value, as it stands
};

Parsed parse(QByteArrayView line) {
    const QByteArrayView text = trimmed(line);
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close > 0)
            return {Kind::Section, trimmed(text.sliced(1, close - 1)), {}};
    }
    const qsizetype equals = line.indexOf('=');
    if (equals >= 0)
        return {Kind::Key, trimmed(line.first(equals)), line.sliced(equals + 1)};
    return {};
}

QByteArrayView view(const QByteArray& bytes, const Line& line) {
    return QByteArrayView(bytes).sliced(line.begin, line.end - line.begin);
}

std::optional<QByteArray> readAll(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll();
}

// Where a key stands in a file, or where it would go.
struct Place {
    bool sectionFound = false;
    std::optional<Line> key; // the key's line, when present
    qsizetype insertAt = 0;  // where a new key of the section goes
};

Place find(const QByteArray& bytes, QByteArrayView section, QByteArrayView key) {
    Place place;
    bool inSection = false;
    bool passedSection = false;
    LineReader reader(bytes);
    Line line;
    for (;;) {
        // Outside the section only section headers matter: other lines are not even looked at.
        if (!inSection)
            reader.skipToHeader();
        if (!reader.next(line))
            break;
        const Parsed parsed = parse(view(bytes, line));
        if (parsed.kind == Kind::Section) {
            if (inSection)
                passedSection = true; // only the first section of that name counts
            inSection = !passedSection && sameName(parsed.name, section);
            if (inSection) {
                place.sectionFound = true;
                place.insertAt = line.next;
            }
            continue;
        }
        if (parsed.kind == Kind::Key) {
            if (!place.key && sameName(parsed.name, key))
                place.key = line;
            place.insertAt = line.next;
        }
    }
    return place;
}

// Lines are written back with CR LF: every line, the last one too. `from` is a line's start.
void appendLines(QByteArray& out, const QByteArray& bytes, qsizetype from, qsizetype to) {
    LineReader reader(bytes, from);
    Line line;
    while (reader.next(line)) {
        if (line.begin >= to)
            break;
        out.append(view(bytes, line));
        out.append("\r\n");
    }
}

} // namespace

QString readString(const QString& section, const QString& key, const QString& fallback,
                   int bufferSize, const QString& file) {
    if (bufferSize < 1)
        return {};
    QString result = fallback;
    if (const auto bytes = readAll(file)) {
        const Place place = find(*bytes, section.toLocal8Bit(), key.toLocal8Bit());
        if (place.key)
            result = QString::fromLocal8Bit(parse(view(*bytes, *place.key)).value);
    }
    if (result.size() > bufferSize - 1)
        result.truncate(bufferSize - 1);
    return result;
}

WriteResult writeString(const QString& section, const QString& key,
                        const std::optional<QString>& value, const QString& file) {
    // A line break would end the key's line early and let the rest of the value stand as
    // lines of their own: other keys, even sections.
    if (value && (value->contains(QLatin1Char('\n')) || value->contains(QLatin1Char('\r'))))
        return {false, QStringLiteral("%1 cannot be written: the value of %2 in section %3 "
                                      "holds a line break, which the file cannot keep.")
                           .arg(file, key, section)};
    QByteArray bytes;
    if (QFile::exists(file)) {
        auto read = readAll(file);
        if (!read)
            return {false,
                    QStringLiteral("%1 cannot be read: %2").arg(file, QFile(file).errorString())};
        bytes = std::move(*read);
    } else if (!value) {
        return {}; // nothing to remove
    }

    const QByteArray sectionName = section.toLocal8Bit();
    const QByteArray keyName = key.toLocal8Bit();
    const Place place = find(bytes, sectionName, keyName);
    if (!value && !place.key)
        return {};

    const QByteArray keyLine = value ? keyName + '=' + value->toLocal8Bit() : QByteArray();
    QByteArray out;
    out.reserve(bytes.size() + keyLine.size() + sectionName.size() + 8);
    if (place.key) {
        appendLines(out, bytes, 0, place.key->begin);
        if (value) {
            // The key keeps its spelling; only what follows "=" changes.
            const QByteArrayView line = view(bytes, *place.key);
            out.append(line.first(line.indexOf('=') + 1)).append(value->toLocal8Bit());
            out.append("\r\n");
        }
        appendLines(out, bytes, place.key->next, bytes.size());
    } else if (place.sectionFound) {
        appendLines(out, bytes, 0, place.insertAt);
        out.append(keyLine).append("\r\n");
        appendLines(out, bytes, place.insertAt, bytes.size());
    } else {
        appendLines(out, bytes, 0, bytes.size());
        out.append('[').append(sectionName).append("]\r\n");
        out.append(keyLine).append("\r\n");
    }

    const FileWriteOutcome written = writeWholeFile(file, out);
    if (!written.ok)
        return {false, QStringLiteral("%1 cannot be written: %2").arg(file, written.reason)};
    return {};
}

} // namespace profile
