/*
 * Copies a file by reading it whole into memory and passing the bytes to writeWholeFile. Nothing
 * is written until the two names have been compared and the read has succeeded.
 */
#include "launcher/backup.h"

#include "platform/filewriter.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

// True when both names lead to the same file, as the file system sees it.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(
        std::filesystem::path(QFile::encodeName(a).toStdString()),
        std::filesystem::path(QFile::encodeName(b).toStdString()), error);
    // An error counts as "not the same", so a name that cannot be looked up does not stop the copy
    // here; a missing source then fails at opening.
    return !error && same;
}

} // namespace

BackupResult copySettingsFile(const QString& source, const QString& target) {
    using Outcome = BackupResult::Outcome;
    if (sameFile(source, target))
        return {Outcome::SameFile, QStringLiteral("%1 is the settings file itself.").arg(target)};

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {Outcome::Failed, QStringLiteral("The settings file %1 cannot be read: %2")
                                     .arg(source, in.errorString())};
    const QByteArray bytes = in.readAll();
    // readAll returns whatever it got, even after an error. Without this test a partial read could
    // replace a good target.
    if (in.error() != QFileDevice::NoError)
        return {Outcome::Failed, QStringLiteral("The settings file %1 cannot be read: %2")
                                     .arg(source, in.errorString())};
    in.close();

    const FileWriteOutcome written = writeWholeFile(target, bytes);
    if (!written.ok)
        return {Outcome::Failed,
                QStringLiteral("%1 cannot be written: %2").arg(target, written.reason)};
    return {};
}
