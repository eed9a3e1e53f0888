#pragma once

#include <QString>

#include <optional>

// Our own profile (INI) file functions, in place of the desktop's. They read a file as the
// platform's own profile functions do, and write one key without touching any other line.
//
// Lines end at CR LF, at LF or at a CR alone; a UTF-8 byte order mark at the start of the file
// belongs to no line. A line whose first non-blank character is "[" opens a section when a "]"
// follows: its name is what stands between them, blanks trimmed, and the rest of the line is
// ignored. Such a line without a "]" is nothing at all, neither a header nor a key. Any other
// line with "=" holds a key: its name is what stands before the first "=", blanks trimmed, its
// value everything after it. Lines that fit neither are kept but never match, and so are keys
// before the first section. Section and key names match whatever their letter case; blanks
// around the names asked for are trimmed too. Of two sections of one name only the first
// counts, and only a section's own key lines are ever matched, replaced or removed. Blanks
// here are spaces and tabs.
//
// Text is in the system's 8-bit code page (the locale's encoding here).
namespace profile {

// Reads one key's value, or `fallback` when the file, the section or the key is missing. A
// value is delivered without the blanks (spaces and tabs) at both of its ends and then without
// one pair of enclosing quotes, double or single ('"a b"' gives 'a b', '" a "' gives ' a '); a
// quote without its partner stays. The fallback loses its trailing spaces. Either is then cut
// to `bufferSize` - 1 characters so that it fits a buffer of `bufferSize` with its terminator.
// A bufferSize below 1 gives an empty text.
QString readString(const QString& section, const QString& key, const QString& fallback,
                   int bufferSize, const QString& file);

struct WriteResult {
    bool ok = true;
    QString error; // why the write failed, in the program's words
};

// Writes one key: creates the file, the section or the key when missing and replaces an existing
// value, stored as it is given. With no value at all the key is removed (a missing file stays
// missing). Every other line is kept byte for byte, its own line end and a byte order mark
// included; new keys go after the last key of their section, new sections at the end of the
// file. New and replaced lines end in CR LF, and a last line without a line end gets one when a
// line is added after it. The file is replaced atomically, or written in place where its folder
// refuses a temporary file. Refused, with the file left as it was: a value or a section or key
// name that holds a line break, a section name that holds "]", a key name that holds "=" or
// starts with "[" — each would read back as something else.
WriteResult writeString(const QString& section, const QString& key,
                        const std::optional<QString>& value, const QString& file);

} // namespace profile
