#include "settings/krun.h"

#include "platform/profile.h"

#include <QDir>

QString settingsFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("krun.ini"));
}

QString GetPPS(const QString& cat, const QString& cle, const QString& def, int max,
               const QString& file) {
    if (max < 1)
        return {};
    // The profile function fills a buffer of blanks with the text and its terminator; the
    // buffer is then trimmed of blanks at both ends and the terminator dropped.
    QString buffer(max, QLatin1Char(' '));
    const QString text = profile::readString(cat, cle, def, max, file);
    buffer.replace(0, text.size(), text);
    buffer[text.size()] = QChar(0);

    qsizetype from = 0;
    qsizetype to = buffer.size();
    while (from < to && buffer[from] == QLatin1Char(' '))
        ++from;
    while (to > from && buffer[to - 1] == QLatin1Char(' '))
        --to;
    return buffer.mid(from, to - from).chopped(1);
}

SettingWrite WriteSetting(const QString& cat, const QString& cle,
                          const std::optional<QString>& value, const QString& file) {
    return profile::writeString(cat, cle, value, file);
}
