#pragma once

#include <QString>

#include <optional>

// The full command line and the four pages' latest fragments.
struct FullLine {
    QString current{}; // the game's path, then whatever earlier presses appended
    QString video{};
    QString sound{};
    QString misc{};
    QString client{};
};

// The current line with the four fragments appended as they stand, misc before client.
QString fullCommandLine(const FullLine& line);

// The options of a full command line that starts with the game's path: what follows that path.
// Nothing when the line does not start with it.
std::optional<QString> optionsAfterProgram(const QString& line, const QString& program);
