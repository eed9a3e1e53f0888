#include "platform/profile.h"

#include "platform/filewriter.h"

#include <QFile>

#include <algorithm>

namespace profile {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool hasLineBreak(QByteArrayView text) {
    return text.contains('\n') || text.contains('\r');
}

// The byte order mark that some editors put before UTF-8 text; it belongs to no line.
constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

qsizetype contentStart(const QByteArray& bytes) {
    return bytes.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
}

struct Line {
    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0;   // one past its last byte, its line end excluded
    qsizetype next = 0;  // first byte of the next line
};

// Walks the lines of a file's bytes without copying them. A line ends at CR LF, at LF or at a
// CR alone.
class LineReader {
public:
    LineReader(const QByteArray& bytes, qsizetype from) : bytes_(bytes), pos_(from) {}

    bool next(Line& line) {
        if (pos_ >= bytes_.size())
            return false;
        line.begin = pos_;
        line.end = lineEnd(pos_);
        line.next = pastLineEnd(line.end);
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
            qsizetype i = bracket;
            while (i > pos_ && isBlank(bytes_[i - 1]))
                --i;
            if (i == pos_ || isLineEnd(bytes_[i - 1])) {
                pos_ = i;
                return;
            }
            // Not a header: go on from the next line.
            pos_ = pastLineEnd(lineEnd(bracket));
        }
        pos_ = bytes_.size();
    }

private:
    // The first CR or LF at `from` or later, or the end of the bytes. Where each of the two
    // was last found is kept, so that a file without any CR, or without any LF, is not
    // searched to its end for every line.
    qsizetype lineEnd(qsizetype from) {
        return std::min(find('\n', nextLf_, from), find('\r', nextCr_, from));
    }

    // Where the next line begins, for a line that ends at `end`: past its CR LF, LF or CR.
    qsizetype pastLineEnd(qsizetype end) const {
        if (end >= bytes_.size())
            return end;
        const bool crLf =
            bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n';
        return end + (crLf ? 2 : 1);
    }

    qsizetype find(char c, qsizetype& found, qsizetype from) const {
        if (found < from) {
            found = bytes_.indexOf(c, from);
            if (found < 0)
                found = bytes_.size();
        }
        return found;
    }

    const QByteArray& bytes_;
    qsizetype pos_;
    qsizetype nextLf_ = -1;
    qsizetype nextCr_ = -1;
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

// A stored value as it is delivered: blanks around it dropped, then one pair of enclosing
// quotes, double or single; what stands inside them is kept as it is.
QByteArrayView delivered(QByteArrayView stored) {
    const QByteArrayView text = trimmed(stored);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        return text.sliced(1, text.size() - 2);
    return text;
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

// A line whose first non-blank character is '[' is a section header when a ']' follows,
// and otherwise nothing: never a key line, even when it holds "=".
Parsed parse(QByteArrayView line) {
    const QByteArrayView text = trimmed(line);
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close > 0)
            return {Kind::Section, trimmed(text.sliced(1, close - 1)), {}};
        return {};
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
    qsizetype insertAt = 0;  // where a new key of the section goes: after its last key line
};

// Only the first section of that name counts, and only its own key lines.
Place find(const QByteArray& bytes, QByteArrayView section, QByteArrayView key) {
    Place place;
    bool inSection = false;
    LineReader reader(bytes, contentStart(bytes));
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
                break;
            if (sameName(parsed.name, section)) {
                inSection = true;
                place.sectionFound = true;
                place.insertAt = line.next;
            }
        } else if (parsed.kind == Kind::Key && inSection) {
            if (sameName(parsed.name, key)) {
                place.key = line;
                break;
            }
            place.insertAt = line.next;
        }
    }
    return place;
}

// Why a section or key name cannot be written, or nothing when it can: each refused name
// would end up in a line that reads back as something else.
std::optional<QString> refusedName(QByteArrayView section, QByteArrayView key) {
    if (hasLineBreak(section))
        return QStringLiteral("the section name holds a line break, which the file cannot keep");
    if (section.contains(']'))
        return QStringLiteral("the section name holds \"]\", which would end it early");
    if (hasLineBreak(key))
        return QStringLiteral("the key name holds a line break, which the file cannot keep");
    if (key.contains('='))
        return QStringLiteral("the key name holds \"=\", which would end it early");
    if (key.startsWith('['))
        return QStringLiteral("the key name starts with \"[\", so its line would be no key");
    return std::nullopt;
}

} // namespace

QString readString(const QString& section, const QString& key, const QString& fallback,
                   int bufferSize, const QString& file) {
    if (bufferSize < 1)
        return {};
    QString result = fallback;
    while (!result.isEmpty() && result.back() == QLatin1Char(' '))
        result.chop(1);
    if (const auto bytes = readAll(file)) {
        const QByteArray sectionName = section.toLocal8Bit();
        const QByteArray keyName = key.toLocal8Bit();
        const Place place = find(*bytes, trimmed(sectionName), trimmed(keyName));
        if (place.key)
            result = QString::fromLocal8Bit(delivered(parse(view(*bytes, *place.key)).value));
    }
    if (result.size() > bufferSize - 1)
        result.truncate(bufferSize - 1);
    return result;
}

WriteResult writeString(const QString& section, const QString& key,
                        const std::optional<QString>& value, const QString& file) {
    const QByteArray sectionName = trimmed(section.toLocal8Bit()).toByteArray();
    const QByteArray keyName = trimmed(key.toLocal8Bit()).toByteArray();
    if (const auto reason = refusedName(sectionName, keyName))
        return {false, QStringLiteral("%1 cannot be written: %2 (section %3, key %4).")
                           .arg(file, *reason, section, key)};
    // A line break would end the key's line early and let the rest of the value stand as
    // lines of their own: other keys, even sections.
    const QByteArray encoded = value ? value->toLocal8Bit() : QByteArray();
    if (hasLineBreak(encoded))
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

    const Place place = find(bytes, sectionName, keyName);
    if (!value && !place.key)
        return {};

    // Every line but the key's own is copied byte for byte, its line end included; new and
    // replaced lines end in CR LF.
    const QByteArrayView all(bytes);
    QByteArray out;
    out.reserve(bytes.size() + sectionName.size() + keyName.size() + encoded.size() + 10);
    if (place.key) {
        out.append(all.first(place.key->begin));
        if (value) {
            // The key keeps its spelling; only what follows "=" changes.
            const QByteArrayView line = view(bytes, *place.key);
            out.append(line.first(line.indexOf('=') + 1)).append(encoded).append("\r\n");
        }
        out.append(all.sliced(place.key->next));
    } else {
        const qsizetype at = place.sectionFound ? place.insertAt : bytes.size();
        out.append(all.first(at));
        // A last line without a line end gets one before anything follows it.
        if (at > contentStart(bytes) && !isLineEnd(bytes[at - 1]))
            out.append("\r\n");
        if (!place.sectionFound)
            out.append('[').append(sectionName).append("]\r\n");
        out.append(keyName).append('=').append(encoded).append("\r\n");
        out.append(all.sliced(at));
    }

    const FileWriteOutcome written = writeWholeFile(file, out);
    if (!written.ok)
        return {false, QStringLiteral("%1 cannot be written: %2").arg(file, written.reason)};
    return {};
}

} // namespace profile
