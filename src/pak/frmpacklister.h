#pragma once

#include "forms/form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

// The pak lister: a pak archive, a file type and an output file, checked for blanks and handed
// to the pak library's PackExtract.
class frmPackLister final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPackLister)

public:
    explicit frmPackLister(Forms& forms);

    void load() override;

    // The output file offered: "C:\out.txt" on Windows; elsewhere out.txt in the user's home
    // folder, since the root folder is not writable there.
    static QString defaultOutputFile();

    QMenuBar* menuBar = nullptr;
    QAction* mnu = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtType = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtOut = nullptr;
    QPushButton* cmdExtract = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void cmdExtract_Click();
    void mnu_Click();
};
