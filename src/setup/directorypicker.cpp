#include "setup/directorypicker.h"

#include "forms/forms.h"

#include <QDir>
#include <QGridLayout>
#include <QStorageInfo>

DirectoryPicker::DirectoryPicker(Forms& forms, const QString& caption) : Form(forms) {
    setWindowTitle(caption);
    createWidgets();
    connectWidgets();
}

void DirectoryPicker::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = true, .centred = false});

    rep = new DirList(this);
    rep->setObjectName(QStringLiteral("rep"));
    drve = new DriveList(this);
    drve->setObjectName(QStringLiteral("drve"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    setDefaultButton(Command1);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    setCancelButton(Command2);

    auto* layout = new QGridLayout(this);
    layout->addWidget(rep, 0, 0, 1, 3);
    layout->addWidget(drve, 1, 0);
    layout->addWidget(Command1, 1, 1);
    layout->addWidget(Command2, 1, 2);
    layout->setColumnStretch(0, 1);
    resize(320, 300);

    setTabOrder(rep, drve);
    setTabOrder(drve, Command1);
    setTabOrder(Command1, Command2);
    rep->setFocus();
}

void DirectoryPicker::connectWidgets() {
    connect(drve, &DriveList::driveChanged, this, &DirectoryPicker::drve_Change);
    connect(Command1, &QPushButton::clicked, this, &DirectoryPicker::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DirectoryPicker::Command2_Click);
}

QString DirectoryPicker::currentDriveRoot() {
    const QStorageInfo volume(QDir::currentPath());
    return QDir::toNativeSeparators(volume.isValid() ? volume.rootPath() : QDir::rootPath());
}

void DirectoryPicker::load() {
    // Neither the last folder chosen nor the opener's box: every opening starts at the root.
    if (!rep->setPath(currentDriveRoot()))
        rep->setPath(QDir::rootPath());
    drve->showDriveOf(rep->path());
}

void DirectoryPicker::drve_Change(const QString& root) {
    if (rep->setPath(root))
        return;
        // A volume that cannot be opened is not ready, as a drive without its medium.
#ifdef Q_OS_WIN
    const QString drive = root.left(2).toUpper();
#else
    const QString drive = root;
#endif
    MessageRequest box;
    box.text =
        drive + QStringLiteral("\\ n'est pas accessible.\r\n\r\nLe périphérique n'est pas prêt.");
    box.title = QStringLiteral("Lecteur ") + drive;
    box.icon = MessageIcon::Critical;
    box.systemModal = true;
    services().dialogs.message(box);
    // The directory list still shows the folder it showed; so does the drive list again.
    drve->showDriveOf(rep->path());
}

void DirectoryPicker::Command1_Click() {
    // An opener that has been unloaded meanwhile is not brought back: nothing is written.
    if (QLineEdit* box = target())
        box->setText(rep->path());
    forms().unload(*this);
}

void DirectoryPicker::Command2_Click() {
    forms().unload(*this);
}
