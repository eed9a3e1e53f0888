/*
 * Joins the fragments without separators, since each option brings its own leading blank, and
 * splits the path off again.
 */
#include "advanced/fullcommandline.h"

QString fullCommandLine(const FullLine& line) {
    return line.current + line.video + line.sound + line.misc + line.client;
}

std::optional<QString> optionsAfterProgram(const QString& line, const QString& program) {
    if (!line.startsWith(program))
        return std::nullopt;
    return line.mid(program.size());
}
