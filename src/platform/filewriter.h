#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writing a whole file, as every writer of the program does: the settings file, the server
// configuration, the map cycle and the settings backup.

struct FileWriteOptions {
    // The permissions that the file has once written. Without them a new file follows the
    // umask and an existing one keeps its own.
    std::optional<QFileDevice::Permissions> permissions;
};

struct FileWriteOutcome {
    bool ok = true;
    QString reason; // why the write failed, in the system's words
};

// Replaces the file's content with `bytes`. The bytes go to a temporary file in the same folder,
// reach the disk, and the temporary file then takes the file's place, so that a failed write
// leaves the earlier file whole and nothing else behind. A symbolic link is written through.
//
// Where the folder refuses the temporary file but the file exists and may be written, the file
// is written in place instead, as a plain write would. That cannot be atomic: a write that fails
// half-way puts the earlier content back where the file can be read, and says so where it cannot.
FileWriteOutcome writeWholeFile(const QString& path, const QByteArray& bytes,
                                const FileWriteOptions& options = {});
