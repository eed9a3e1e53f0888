/*
 * Shows an opened folder as a tree: its ancestors nested from the root down, with its subfolders
 * beneath it. setPath makes its checks and reads the subfolders before it touches the widget, then
 * rebuilds the items from scratch. Each item carries its full path beside its shown text; pathOf
 * reads that path back, and a double-click hands it to setPath again.
 */
#include "forms/dirlist.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

constexpr int pathRole = Qt::UserRole;

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// What an entry shows: a root as its path ("/", "C:\"), any other folder by its name.
QString nameOf(const QDir& dir) {
    // QFileInfo gives a root an empty file name, so a root needs its path as its text.
    return dir.isRoot() ? nativePath(dir.absolutePath()) : QFileInfo(dir.absolutePath()).fileName();
}

} // namespace

DirList::DirList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &DirList::entry_DoubleClick);
}

QString DirList::pathOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, pathRole).toString() : QString();
}

bool DirList::setPath(const QString& folder) {
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return false;
    // Cleaning resolves "." and ".." first: "/home/a/../b" becomes "/home/b", so the walk upwards
    // meets real parents only.
    QDir opened(QDir::cleanPath(info.absoluteFilePath()));
    if (!opened.isReadable())
        return false;
    const QStringList subfolders =
        opened.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

    // The chain from the root down to the opened folder.
    QList<QDir> chain;
    // Prepending puts the root first: "/home/ann" gives "/", "/home", "/home/ann". When cdUp
    // fails, the chain starts at the highest folder reached.
    for (QDir dir = opened;;) {
        chain.prepend(dir);
        if (dir.isRoot() || !dir.cdUp())
            break;
    }

    setUpdatesEnabled(false);
    // This deletes the old items, the double-clicked one included. The rebuild needs only the path
    // text that was copied out of it.
    clear();
    QTreeWidgetItem* parentItem = nullptr;
    for (const QDir& dir : chain) {
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(0, nameOf(dir));
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
        item->setData(0, pathRole, nativePath(dir.absolutePath()));
        parentItem = item;
    }
    // The chain holds at least the opened folder itself, so this is never null.
    QTreeWidgetItem* openedItem = parentItem;
    for (const QString& name : subfolders) {
        auto* item = new QTreeWidgetItem(openedItem);
        item->setText(0, name);
        item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
        item->setData(0, pathRole, nativePath(opened.absoluteFilePath(name)));
    }
    // The user cannot expand or collapse entries here, so the whole tree has to be opened by code.
    expandAll();
    setCurrentItem(openedItem);
    setUpdatesEnabled(true);

    path_ = nativePath(opened.absolutePath());
    return true;
}

void DirList::entry_DoubleClick(QTreeWidgetItem* item) {
    // A folder that has gone or cannot be read is not opened; the list stays as it was.
    setPath(pathOf(item));
}
