/*
 * Builds the wizard's welcome page and leads on to the page for name and organisation. The page
 * reads and stores no settings; its one button opens the next page and unloads this one.
 */
#include "setup/firstuse1.h"

#include "forms/forms.h"
#include "setup/firstuse2.h"
#include "setup/wizardpage.h"
#include "setup/wizardpictures.h"

#include <QGridLayout>

// The widgets must exist before their signals are connected, and the page size is taken once the
// layout holds them.
firstuse1::firstuse1(Forms& forms) : Form(forms) {
    createWidgets();
    connectWidgets();
    takeWizardPageSize(*this);
}

void firstuse1::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = false});
    setWindowTitle(QStringLiteral("Welcome to the Kestrune !"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(wizardpictures::stepPicture(1));
    Picture1->setFixedSize(100, 200);

    Label1 = new QLabel(QStringLiteral("You are launching the Kestrune for the first time. This "
                                       "wizard will help you to configure it."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Label2 = new QLabel(QStringLiteral("Click \"Next\"."), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    cmdNext = new QPushButton(QStringLiteral("&Next >"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    setDefaultButton(cmdNext);

    auto* layout = new QGridLayout(this);
    // The picture spans all four rows, so the texts and the button stack up beside it.
    layout->addWidget(Picture1, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(Label2, 1, 1, 1, 2);
    // Row 2 is empty and takes the spare height, which keeps the button at the bottom.
    layout->setRowStretch(2, 1);
    layout->addWidget(cmdNext, 3, 2, Qt::AlignRight);
    layout->setColumnMinimumWidth(1, 220);
    layout->setColumnStretch(1, 1);
}

void firstuse1::connectWidgets() {
    connect(cmdNext, &QPushButton::clicked, this, &firstuse1::cmdNext_Click);
}

void firstuse1::cmdNext_Click() {
    forms().show<firstuse2>();
    // Comes last, as the page is not to be used once unloaded.
    forms().unload(*this);
}
