#pragma once

#include "forms/dirlist.h"
#include "forms/drivelist.h"
#include "forms/form.h"

#include <QLineEdit>
#include <QPushButton>

// What the three directory pickers share: a folder chosen by drive and directory, which OK
// writes into a text box of the window that opened the picker. Each picker opens at the root of
// the current drive.
class DirectoryPicker : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirectoryPicker)

public:
    void load() override;

    // The root of the volume that holds the process's current folder.
    static QString currentDriveRoot();

    DirList* rep = nullptr;
    DriveList* drve = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    DirectoryPicker(Forms& forms, const QString& caption);

    // The opener's box that OK fills, or null when that window is not loaded.
    virtual QLineEdit* target() const = 0;

private:
    void createWidgets();
    void connectWidgets();

    void drve_Change(const QString& root);
    void Command1_Click();
    void Command2_Click();
};
