/*
 * GoogleTest finds these global overloads through the argument's type, so they must be declared
 * before the comparisons that use them.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure output for the Qt texts these tests compare.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}
inline void PrintTo(const QStringList& lines, std::ostream* out) {
    *out << '{';
    // Each item brings its own leading space: a and b print as { "a" "b" }, an empty list as { }.
    for (const QString& line : lines)
        *out << " \"" << line.toStdString() << '"';
    *out << " }";
}
