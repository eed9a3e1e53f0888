#pragma once

#include <QString>

// A copy of the settings file under another name.
struct BackupResult {
    enum class Outcome { Done, SameFile, Failed };
    Outcome outcome = Outcome::Done;
    QString error; // why it failed, in the program's words
};

// Copies `source` to `target`, replacing a file of that name. The bytes go to a temporary file
// that then takes the target's place, so a failed copy leaves an older target whole; where the
// folder refuses new files, an existing target is written in place (see writeWholeFile). A target
// that is the source itself (by another spelling, a link, or a letter case that the file system
// ignores) is refused before anything is written.
BackupResult copySettingsFile(const QString& source, const QString& target);
