/*
 * Offers the mounted volumes in a combo box and reports a choice by its root text. Changes made by
 * code stay silent in two ways: setVolumes blocks the box's signals while it refills, whereas
 * showDriveOf raises quiet_, which holds back driveChanged alone.
 */
#include "forms/drivelist.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setVolumes(mountedVolumes());
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!quiet_ && index >= 0)
            emit driveChanged(itemText(index));
    });
}

void DriveList::setVolumes(const QStringList& roots) {
    const QSignalBlocker blocker(this);
    clear();
    addItems(roots);
    // Filling an empty combo box makes its first entry current, so the choice is taken back while
    // signals are still blocked.
    setCurrentIndex(-1);
}

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

// True when `folder` is `root` or lies below it, both in the same spelling.
bool holds(const QString& root, const QString& folder) {
    const QString cleanRoot = QDir::cleanPath(QDir::fromNativeSeparators(root));
    const QString cleanFolder = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (cleanFolder.compare(cleanRoot, pathCase) == 0)
        return true;
    // The closing slash keeps "/mnt/a" from claiming "/mnt/ab". The root "/" already ends with one
    // and must not get a second.
    const QString prefix = cleanRoot.endsWith('/') ? cleanRoot : cleanRoot + '/';
    return cleanFolder.startsWith(prefix, pathCase);
}

} // namespace

void DriveList::showDriveOf(const QString& folder) {
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        // With "/" and "/home" listed, "/home/ann" lies in both, and "/home" wins by its greater
        // length.
        if (holds(itemText(i), folder) && (best < 0 || itemText(i).size() > itemText(best).size()))
            best = i;
    }
    // The handler runs inside setCurrentIndex, so the flag needs to be up only around that call.
    quiet_ = true;
    setCurrentIndex(best);
    quiet_ = false;
}

QStringList DriveList::mountedVolumes() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Files mounted over files are no volumes to browse; a volume that is not ready (no
        // medium) stays listed, and opening it says so.
        if (volume.isValid() && (!volume.isReady() || QFileInfo(root).isDir()))
            roots.append(QDir::toNativeSeparators(root));
    }
    const QString systemRoot = QDir::toNativeSeparators(QDir::rootPath());
    std::sort(roots.begin(), roots.end(), [&](const QString& a, const QString& b) {
        // When just one side is the system root, that side goes first; otherwise the names decide.
        if ((a == systemRoot) != (b == systemRoot))
            return a == systemRoot;
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // unique drops only neighbouring duplicates, so it relies on the sort before it.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // The system root is listed even when no volume reported it, so the result is never empty.
    if (!roots.contains(systemRoot))
        roots.prepend(systemRoot);
    return roots;
}
