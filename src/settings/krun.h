#pragma once

#include "platform/profile.h"

#include <QString>

#include <optional>

// The settings file krun.ini in the program's folder, read and written one key at a time.

// A buffer that holds any path: reads of stored paths use it, so that a long path is never cut.
inline constexpr int pathBufferSize = 32768;

// The settings file's full path; built anew for every access.
QString settingsFilePath(const QString& programFolder);

// Reads a setting: section `cat`, key `cle`, default `def`, through a buffer of `max`
// characters. At most max - 1 characters come back, without leading blanks.
QString GetPPS(const QString& cat, const QString& cle, const QString& def, int max,
               const QString& file);

using SettingWrite = profile::WriteResult;

// Writes one setting: a text (possibly empty) is stored as it is; no value removes the key.
SettingWrite WriteSetting(const QString& cat, const QString& cle,
                          const std::optional<QString>& value, const QString& file);
