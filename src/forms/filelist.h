#pragma once

#include <QListWidget>

// A list of the files of one folder that match a pattern ("*.bsp"), names only, one selectable
// at a time. Setting the folder replaces the list and selects nothing; a folder that is missing
// or cannot be read gives an empty list.
class FileList final : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);

    QString folder() const { return folder_; }
    void setFolder(const QString& folder);

    // The selected entry's name, or an empty text when none is selected.
    QString fileName() const;

    // The matching file names of a folder, in the list's order (letter case ignored).
    static QStringList matchingFiles(const QString& folder, const QString& pattern);

private:
    void refresh();

    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
};
