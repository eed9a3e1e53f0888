/*
 * Makes a folder read-only and proves that it really refuses new files before a test relies on it.
 * As root on Linux, the constructor first hands the tree to nobody, and asUser() then switches the
 * file-system identity just for the length of one call. Any step that fails leaves its reason in
 * unavailable_, which a test should read before it trusts a refusal.
 */
#include "refusingfolder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/fsuid.h>
#endif

namespace {

constexpr uid_t nobodyUser = 65534;
constexpr gid_t nobodyGroup = 65534;

// Reads errno, so it must follow the failed system call before another call can overwrite it.
QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Gives `path` and everything below it to the user nobody; empty on success, else why not.
QString handToNobody(const QString& path) {
    // The iterator lists only what lies below, so the folder itself is put in first.
    QStringList paths{path};
    QDirIterator below(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        paths.append(below.next());
    for (const QString& each : paths) {
        // lchown changes a symbolic link itself, so a target outside the tree keeps its owner.
        if (::lchown(QFile::encodeName(each).constData(), nobodyUser, nobodyGroup) != 0)
            return QStringLiteral("%1 cannot be given to the user nobody: %2")
                .arg(each, systemReason());
    }
    return {};
}

} // namespace

// On Linux, moving the file-system user from 0 to another also drops root's power to bypass file
// permissions, and going back to 0 restores it. The change holds for the calling thread only, so
// writes handed to another thread would not be refused.
RefusingFolder::Identity::Identity(bool asNobody) {
#ifdef __linux__
    if (!asNobody)
        return;
    ::setfsgid(nobodyGroup);
    ::setfsuid(nobodyUser);
    switched_ = true;
#else
    (void)asNobody;
#endif
}

RefusingFolder::Identity::~Identity() {
#ifdef __linux__
    if (!switched_)
        return;
    ::setfsuid(0);
    ::setfsgid(0);
#endif
}

RefusingFolder::RefusingFolder(const QString& tree, const QString& folder) : folder_(folder) {
    if (::geteuid() == 0) {
#ifdef __linux__
        unavailable_ = handToNobody(tree);
        asNobody_ = unavailable_.isEmpty();
#else
        unavailable_ = QStringLiteral("root ignores folder permissions, and this system gives no "
                                      "means to act as an ordinary user for file access alone");
#endif
        if (!unavailable_.isEmpty())
            return;
    }
    // Mode 0555 on the folder blocks creating and removing entries, while files inside keep their
    // own modes and stay writable to their owner.
    if (!QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther)) {
        unavailable_ = QStringLiteral("%1 cannot be made read-only").arg(folder_);
        return;
    }
    // Runs under the same identity as the later writes, so asNobody_ must already be set. The stat
    // comes first because a parent folder closed to nobody would also make the probe fail, and
    // that would pass for a refusal.
    unavailable_ = asUser([this]() -> QString {
        struct stat status;
        if (::stat(QFile::encodeName(folder_).constData(), &status) != 0)
            return QStringLiteral("%1 cannot be reached by the user who writes: %2")
                .arg(folder_, systemReason());
        QFile probe(folder_ + QStringLiteral("/refusing-folder-probe"));
        // NewOnly fails on an existing file, so the probe never truncates one.
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            probe.remove();
            return QStringLiteral("%1 takes new files although it is read-only: the rights of "
                                  "this process ignore folder permissions")
                .arg(folder_);
        }
        return {};
    });
}

RefusingFolder::~RefusingFolder() {
    // Writable again, so that the temporary tree can go.
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
}
