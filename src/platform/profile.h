#pragma once

#include <QString>

#include <optional>

// Our own profile (INI) file functions, in place of the desktop's.
//
// Section and key names match whatever their letter case. Lines are split at LF, a CR before it
// dropped; a line "[name]" opens a section, a line with "=" holds a key: its name is what stands
// before the first "=", blanks trimmed, its value everything after it. Lines that fit
// neither, and keys before the first section, are kept but never match.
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
// value. With no value at all the key is removed (a missing file stays missing). Every other line
// is kept as it was; new keys go at the end of their section, new sections at the end of the
// file. Lines end in CR LF, and the file is replaced atomically. A value that holds a line
// break is refused, and the file stays as it was.
WriteResult writeString(const QString& section, const QString& key,
                        const std::optional<QString>& value, const QString& file);

} // namespace profile
