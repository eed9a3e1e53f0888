/*
 * Fills a list with the names of the files in one folder that match a pattern. A new folder or
 * pattern goes through refresh, which empties the list and reads the folder again, so no selection
 * survives either change.
 */
#include "forms/filelist.h"

#include <QDir>

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileList::setFolder(const QString& folder) {
    folder_ = folder;
    refresh();
}

QString FileList::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

QStringList FileList::matchingFiles(const QString& folder, const QString& pattern) {
    // QDir takes an empty path as the current directory, whose files would otherwise be listed.
    if (folder.isEmpty())
        return {};
    // Patterns match whatever the letter case, as on the desktop the program comes from.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

void FileList::refresh() {
    setUpdatesEnabled(false);
    clear();
    addItems(matchingFiles(folder_, pattern_));
    setCurrentRow(-1);
    clearSelection();
    setUpdatesEnabled(true);
}
