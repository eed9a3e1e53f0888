/*
 * Each read or write builds its own QSettings, uses it for one key and drops it, so no store stays
 * open between calls.
 */
#include "platform/usersettings.h"

#include <QDir>
#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings> open(const QString& folder, const QString& application) {
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Kestrune"), application);
    return std::make_unique<QSettings>(QDir(folder).filePath(application + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
}

// QSettings takes the slash as its group separator, so the section becomes a group and, in an INI
// file, a bracketed section.
QString path(const QString& section, const QString& key) { return section + '/' + key; }

} // namespace

QString StoredUserSettings::value(const QString& application, const QString& section,
                                  const QString& key, const QString& fallback) {
    return open(folder_, application)->value(path(section, key), fallback).toString();
}

void StoredUserSettings::setValue(const QString& application, const QString& section,
                                  const QString& key, const QString& value) {
    auto settings = open(folder_, application);
    settings->setValue(path(section, key), value);
    // Writes the change out now instead of leaving it to the destructor.
    settings->sync();
}
