/*
 * Asks for a nickname and an organisation, checks that both are filled in, stores them and opens
 * the game paths page. Next does all of this in one pass and stops at the first empty box, before
 * anything is written. Previous goes back to the welcome page without checking or storing.
 */
#include "setup/firstuse2.h"

#include "forms/forms.h"
#include "setup/firstuse1.h"
#include "setup/firstuseconfig.h"
#include "setup/settingswrites.h"
#include "setup/wizardpage.h"
#include "setup/wizardpictures.h"

#include <QGridLayout>
#include <QHBoxLayout>

// The connections need the widgets' pointers, so the widgets are made first; the size is taken
// when the layout is complete.
firstuse2::firstuse2(Forms& forms) : Form(forms) {
    createWidgets();
    connectWidgets();
    takeWizardPageSize(*this);
}

void firstuse2::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = false});
    setWindowTitle(QStringLiteral("Name and organisation"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(wizardpictures::stepPicture(2));
    Picture1->setFixedSize(100, 200);

    Label1 = new QLabel(QStringLiteral("Enter your name and your organisation (or clan)."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Label2 = new QLabel(QStringLiteral("Name/Nickname :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtNick = new QLineEdit(this);
    txtNick->setObjectName(QStringLiteral("txtNick"));

    Label3 = new QLabel(QStringLiteral("Organisation/clan :"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtClan = new QLineEdit(this);
    txtClan->setObjectName(QStringLiteral("txtClan"));

    cmdPrev = new QPushButton(QStringLiteral("< &Previous"), this);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext = new QPushButton(QStringLiteral("&Next >"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    setDefaultButton(cmdNext);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdPrev);
    buttons->addWidget(cmdNext);

    // Each label stands beside its box.
    auto* layout = new QGridLayout(this);
    // Spans all five rows, so the labels, boxes and buttons share the two columns to its right.
    layout->addWidget(Picture1, 0, 0, 5, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(txtNick, 1, 2);
    layout->addWidget(Label3, 2, 1);
    layout->addWidget(txtClan, 2, 2);
    // The empty row 3 absorbs spare height and holds the buttons at the bottom.
    layout->setRowStretch(3, 1);
    layout->addLayout(buttons, 4, 1, 1, 2);
    layout->setColumnMinimumWidth(2, 160);
    // Extra width goes to the text boxes, not to their labels.
    layout->setColumnStretch(2, 1);
}

void firstuse2::connectWidgets() {
    connect(cmdPrev, &QPushButton::clicked, this, &firstuse2::cmdPrev_Click);
    connect(cmdNext, &QPushButton::clicked, this, &firstuse2::cmdNext_Click);
}

// Text typed here is not written to the settings, so going back drops it.
void firstuse2::cmdPrev_Click() {
    forms().show<firstuse1>();
    forms().unload(*this);
}

void firstuse2::cmdNext_Click() {
    // Only an empty text is missing: blanks pass and are stored as typed.
    if (txtNick->text().isEmpty()) {
        // With both boxes empty only this message appears; the one for the organisation has to
        // wait for the next click.
        services().dialogs.message(QStringLiteral("Please enter a nickname"),
                                   QStringLiteral("Nickname"));
        // The page stays open with its texts as typed, so the user can complete them and click
        // again.
        return;
    }
    if (txtClan->text().isEmpty()) {
        services().dialogs.message(
            QStringLiteral("Please enter an organisation name or a clan name"),
            QStringLiteral("Organisation"));
        return;
    }
    // Reached only with both texts present, so the settings never get one of them from here while
    // the other box is empty.
    SettingsWrites writes(*this);
    writes.write(QStringLiteral("MISC"), QStringLiteral("user"), txtNick->text());
    writes.write(QStringLiteral("MISC"), QStringLiteral("company"), txtClan->text());
    // Called once, after both writes, so that it covers the two together. The next page opens
    // whatever the outcome: a failed write does not hold the user here.
    writes.reportFailure();
    forms().show<firstuseconfig>();
    // The next page is already shown by now, and nothing of this page is touched afterwards.
    forms().unload(*this);
}
