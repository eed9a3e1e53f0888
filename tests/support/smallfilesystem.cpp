/*
 * Mounts a size-limited tmpfs over a folder for as long as the object lives, so a test can meet a
 * full disk without filling a real one. When mounting fails, the folder stays as it was and fill()
 * would write to the file system beneath, so check unavailable() first.
 */
#include "smallfilesystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/mount.h>
#endif

SmallFileSystem::SmallFileSystem(const QString& folder, int kibibytes) : folder_(folder) {
#ifdef __linux__
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) == 0) {
        mounted_ = true;
        return;
    }
    unavailable_ =
        QStringLiteral("a small file system cannot be mounted on %1 (that takes root): %2")
            .arg(folder_, QString::fromLocal8Bit(std::strerror(errno)));
#else
    (void)kibibytes;
    unavailable_ = QStringLiteral("small file systems are mounted only on Linux");
#endif
}

SmallFileSystem::~SmallFileSystem() {
#ifdef __linux__
    // MNT_DETACH unmounts even while files there are still open.
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
#endif
}

void SmallFileSystem::fill() const {
    const QByteArray path = QFile::encodeName(folder_ + QStringLiteral("/filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'f');
    // A short write still counts as progress; the loop ends once nothing more fits. An empty 64
    // KiB mount takes 16 blocks of 4096 bytes.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    ::close(fd);
}
