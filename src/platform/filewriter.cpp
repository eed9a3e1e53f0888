#include "platform/filewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

FileWriteOutcome failed(const QString& reason) {
    return {false, reason};
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Qt's reason for a failed step, or the system's own where Qt has none: Qt reports a write that
// stopped short, a full disk among them, as "Unknown error".
QString reasonFor(const QFileDevice& file, int systemError) {
    const QString reason = file.errorString();
    if (systemError != 0 && (reason.isEmpty() || reason == QFile().errorString()))
        return systemReason(systemError);
    return reason;
}

// Sends what the file holds to the disk; on failure `systemError` says why.
bool syncToDisk(QFileDevice& file, int& systemError) {
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) == 0)
        return true;
    if (errno == EINVAL)
        return true; // the file system has no means to sync: nothing is waiting
    systemError = errno;
    return false;
#else
    // Qt gives no descriptor to sync here; QSaveFile's commit flushes the file to disk itself.
    Q_UNUSED(file);
    Q_UNUSED(systemError);
    return true;
#endif
}

// Errors with which a folder refuses to take a new file.
bool folderRefuses(int systemError) {
    return systemError == EACCES || systemError == EPERM || systemError == EROFS;
}

// Writes all of `bytes` from the start of an open file and makes that the whole file.
bool writeFromStart(QFile& file, const QByteArray& bytes, QString& reason) {
    errno = 0;
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.resize(bytes.size())) {
        reason = reasonFor(file, errno);
        return false;
    }
    int error = 0;
    if (!syncToDisk(file, error)) {
        reason = systemReason(error);
        return false;
    }
    return true;
}

FileWriteOutcome writeInPlace(const QString& path, const QByteArray& bytes,
                              const FileWriteOptions& options) {
    // The permissions change before any byte is written, so that the new content never stands
    // in a file that others may read.
    if (options.permissions) {
        QFile file(path);
        errno = 0;
        if (!file.setPermissions(*options.permissions))
            return failed(reasonFor(file, errno));
    }

    // Opened for reading too where it may be, so that a write that fails half-way (a full disk)
    // can put the earlier content back: that fits in the space the file already takes.
    constexpr auto existing = QIODevice::ExistingOnly | QIODevice::Unbuffered;
    QFile file(path);
    std::optional<QByteArray> earlier;
    errno = 0;
    if (file.open(QIODevice::ReadWrite | existing)) {
        earlier = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return failed(reasonFor(file, errno));
    } else {
        file.setFileName(path);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | existing))
            return failed(reasonFor(file, errno));
    }

    QString reason;
    if (writeFromStart(file, bytes, reason))
        return {};
    QString ignored;
    if (!earlier || !writeFromStart(file, *earlier, ignored))
        reason += QStringLiteral("; what the file held before could not be put back");
    return failed(reason);
}

} // namespace

FileWriteOutcome writeWholeFile(const QString& path, const QByteArray& bytes,
                                const FileWriteOptions& options) {
    // Unbuffered, every write reaches the file at once and reports its own failure: a failure
    // that only shows when a buffer is flushed would not stop the commit.
    QSaveFile save(path);
    errno = 0;
    if (!save.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        if (save.error() == QFileDevice::OpenError && folderRefuses(error) &&
            QFileInfo(path).isFile())
            return writeInPlace(path, bytes, options);
        return failed(reasonFor(save, error));
    }
    errno = 0;
    if (options.permissions && !save.setPermissions(*options.permissions))
        return failed(reasonFor(save, errno));
    errno = 0;
    if (save.write(bytes) != bytes.size())
        return failed(reasonFor(save, errno)); // the temporary file goes with `save`
    int error = 0;
    if (!syncToDisk(save, error))
        return failed(systemReason(error));
    errno = 0;
    if (!save.commit())
        return failed(reasonFor(save, errno));
    return {};
}
