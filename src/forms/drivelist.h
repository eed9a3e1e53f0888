#pragma once

#include <QComboBox>

// A drive list: the machine's mounted volumes, each shown by its root folder, "/" first.
// Choosing another volume signals driveChanged with that volume's root.
class DriveList final : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // The chosen volume's root as shown, or an empty text when none is chosen.
    QString drive() const { return currentText(); }

    // Replaces the list with these roots, in this order; nothing is chosen afterwards.
    void setVolumes(const QStringList& roots);

    // Chooses, without signalling, the volume that holds the folder: the longest root that
    // the folder lies in. Chooses nothing when no volume holds it.
    void showDriveOf(const QString& folder);

    // The roots of the mounted volumes that are folders, "/" (the system's root) first and the
    // others by name, in the desktop's spelling.
    static QStringList mountedVolumes();

signals:
    void driveChanged(const QString& root);

private:
    bool quiet_ = false;
};
