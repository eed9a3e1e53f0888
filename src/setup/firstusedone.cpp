/*
 * Closes the wizard and hands over to the main window. Its controls only inform; the work happens
 * when Finish is pressed. That handler reads the paths back from the settings file, where the
 * earlier page stored them, lets deriveFolders work out further folders, writes these together
 * with the first-use mark, and then swaps this page for the main window.
 */
#include "setup/firstusedone.h"

#include "forms/forms.h"
#include "launcher/sp.h"
#include "settings/krun.h"
#include "setup/derivedfolders.h"
#include "setup/settingswrites.h"
#include "setup/wizardpage.h"
#include "setup/wizardpictures.h"

#include <QGridLayout>

firstusedone::firstusedone(Forms& forms) : Form(forms) {
    createWidgets();
    connectWidgets();
    takeWizardPageSize(*this);
}

void firstusedone::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = false});
    setWindowTitle(QStringLiteral("Configuration "));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(wizardpictures::productLogo());
    // The label takes its size from the drawn logo, 227 x 174, so a change to the picture needs
    // none here.
    Picture1->setFixedSize(Picture1->pixmap().size());

    Label1 = new QLabel(QStringLiteral("All done !"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setBold(true);
    // The heading scales with the desktop's font: a 10 point default becomes 14 points.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    Label1->setFont(big);

    Label2 = new QLabel(QStringLiteral("The Kestrune configuration is finished."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("The wizard will now start the Kestrune."), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    cmdFinish = new QPushButton(QStringLiteral("&Finish"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    setDefaultButton(cmdFinish);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Picture1, 0, 0, 5, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(Label3, 2, 1);
    // Row 3 holds no widget and takes the spare height, so Finish stays at the bottom of the page.
    layout->setRowStretch(3, 1);
    layout->addWidget(cmdFinish, 4, 1, Qt::AlignRight);
}

void firstusedone::connectWidgets() {
    connect(cmdFinish, &QPushButton::clicked, this, &firstusedone::cmdFinish_Click);
}

void firstusedone::cmdFinish_Click() {
    // Passed to each read as the fallback. For MISC/tfc it differs from "true", so a missing key
    // counts as TFC not installed.
    const QString error = QStringLiteral("error");
    StoredPaths stored;
    stored.tfc = GetPPS(QStringLiteral("MISC"), QStringLiteral("tfc"), error, 100, settingsFile());
    stored.maps = GetPPS(QStringLiteral("gamedir"), QStringLiteral("maps"), error, pathBufferSize,
                         settingsFile());
    // The TFC folder is read only when TFC is marked as installed; otherwise stored.tfcmaps keeps
    // its initial value, even if an old folder is still in the file.
    if (stored.tfc == QLatin1String("true"))
        stored.tfcmaps = GetPPS(QStringLiteral("gamedir"), QStringLiteral("tfcmaps"), error,
                                pathBufferSize, settingsFile());
    stored.program = GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("program"), error,
                            pathBufferSize, settingsFile());
    const DerivedFolders derived = deriveFolders(stored);

    SettingsWrites writes(*this);
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("valve"), derived.valve);
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("tfcdir"), derived.tfcdir);
    writes.write(QStringLiteral("GAMEDIR"), QStringLiteral("dds"), derived.dds);
    writes.write(QStringLiteral("MISC"), QStringLiteral("firstuse"), QStringLiteral("no"));
    // A failed write is shown here, while the page is still loaded, but it does not stop the
    // change to the main window.
    writes.reportFailure();

    // This page goes first: the program lives on because the main window opens in the same
    // handler.
    forms().unload(*this);
    forms().show<sp>();
}
