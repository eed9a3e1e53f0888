#pragma once

#include "forms/dialogs.h"

// An open-file dialog that belongs to a window: it keeps its file name as long as the window is
// loaded, opens with it in its name field and keeps it when the user cancels.
class FileDialog {
public:
    explicit FileDialog(Dialogs& dialogs) : dialogs_(dialogs) {}

    QString dialogTitle;
    QString filter; // "Description|pattern"

    QString fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // Shows the dialog; true when the user chose a file, which is then the file name.
    bool showOpen();

private:
    Dialogs& dialogs_;
    QString fileName_;
};
