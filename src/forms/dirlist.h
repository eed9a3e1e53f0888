#pragma once

#include <QTreeWidget>

// A directory list: the folders from the root down to the opened folder, one below the other,
// then the opened folder's subfolders. A double-click on a folder opens it. Highlighting a
// folder does not open it: the path stays the opened folder.
class DirList final : public QTreeWidget {
    Q_OBJECT

public:
    explicit DirList(QWidget* parent = nullptr);

    // The opened folder, in the desktop's spelling: a root keeps its trailing separator, any
    // other folder has none. Empty until a folder has been opened.
    QString path() const { return path_; }

    // Opens a folder. False, with the list unchanged, when it does not exist or cannot be read.
    bool setPath(const QString& folder);

    // The full path of the folder an entry stands for.
    static QString pathOf(const QTreeWidgetItem* item);

private:
    void entry_DoubleClick(QTreeWidgetItem* item);

    QString path_;
};
