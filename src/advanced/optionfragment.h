#pragma once

#include <QString>
#include <QStringList>

// What one page's "Generate" builds: its part of the game's command line, every option
// beginning with a blank, and the messages to show before it, in order.
struct OptionFragment {
    QString text{};
    QStringList messages{};
};

// The title of every one of these messages, which bear the critical icon.
inline const QString optionMessageTitle = QStringLiteral("Error!");

// An option that the game switches with 1 or 0: " +r_shadows 1", " -coop 0".
inline QString switchOption(bool on, const char* option) {
    return QLatin1Char(' ') + QLatin1String(option) +
           (on ? QStringLiteral(" 1") : QStringLiteral(" 0"));
}
