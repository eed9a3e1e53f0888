/*
 * Builds the pak lister's window, fills its boxes with defaults and passes what the user leaves in
 * them to the pak library. The constructor creates the widgets and wires their signals; load()
 * then writes the starting texts. A click on Extract checks the boxes, calls the library through
 * callPackExtract and shows a message only when something is missing or has failed. The menu entry
 * leads to the sp form and unloads this one.
 */
#include "pak/frmpacklister.h"

#include "forms/forms.h"
#include "launcher/sp.h"
#include "pak/packlibrary.h"
#include "settings/krun.h"

#include <QDir>
#include <QGridLayout>

#include <algorithm>

namespace {

// Empty, or nothing but blanks.
bool isBlank(const QString& text) {
    // all_of is true for an empty range, which is how an empty text counts as blank. Only the
    // space character is tested, so a lone tab passes as content.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

// The widgets have to exist before the signals are connected, because the pointers are null until
// createWidgets() has run.
frmPackLister::frmPackLister(Forms& forms) : Form(forms) {
    createWidgets();
    connectWidgets();
}

void frmPackLister::createWidgets() {
    setFrame({.border = Border::Fixed});
    setWindowTitle(QStringLiteral("Half-Life Pak Lister"));

    menuBar = new QMenuBar(this);
    // The action sits directly on the menu bar without a submenu, so one click triggers it.
    mnu = menuBar->addAction(QStringLiteral("Kestrune"));
    mnu->setObjectName(QStringLiteral("mnu"));

    Label1 = new QLabel(QStringLiteral("Pak location : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));

    Label2 = new QLabel(QStringLiteral("File type : "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtType = new QLineEdit(this);
    txtType->setObjectName(QStringLiteral("txtType"));
    txtType->setMaxLength(3);
    txtType->setFixedWidth(48);
    Label3 = new QLabel(QStringLiteral("Output file :"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    txtOut = new QLineEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));

    cmdExtract = new QPushButton(QStringLiteral("Extract"), this);
    cmdExtract->setObjectName(QStringLiteral("cmdExtract"));

    auto* layout = new QGridLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Text1, 0, 1, 1, 3);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(txtType, 1, 1);
    layout->addWidget(Label3, 1, 2);
    layout->addWidget(txtOut, 1, 3);
    layout->addWidget(cmdExtract, 2, 0, 1, 4, Qt::AlignHCenter);
    layout->setColumnStretch(3, 1);
    // The height comes from the layout's size hint, so this has to follow the adding of all rows.
    resize(480, layout->sizeHint().height());
}

void frmPackLister::connectWidgets() {
    connect(cmdExtract, &QPushButton::clicked, this, &frmPackLister::cmdExtract_Click);
    connect(mnu, &QAction::triggered, this, &frmPackLister::mnu_Click);
}

QString frmPackLister::defaultOutputFile() {
#if defined(Q_OS_WIN)
    return QStringLiteral("C:\\out.txt");
#else
    return QDir::home().filePath(QStringLiteral("out.txt"));
#endif
}

void frmPackLister::load() {
    // The file name is joined straight onto the setting's text with no separator in between, so
    // the stored folder has to end with its own.
    Text1->setText(GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("valve"),
                          QStringLiteral("error loading pak location"), pathBufferSize,
                          settingsFile()) +
                   QStringLiteral("pak0.pak"));
    // The type starts out empty, and cmdExtract_Click() refuses to run until the user has entered
    // one.
    txtType->setText(QString());
    txtOut->setText(defaultOutputFile());
}

void frmPackLister::cmdExtract_Click() {
    // The boxes are checked in this order and the first blank one ends the click, so the user sees
    // one message at a time.
    const std::pair<QLineEdit*, QString> checks[] = {
        {Text1, QStringLiteral("You must specify a PAK file")},
        {txtOut, QStringLiteral("You must specify a out file")},
        {txtType, QStringLiteral("You must specify a type of file to extract")},
    };
    for (const auto& [box, message] : checks) {
        if (isBlank(box->text())) {
            services().dialogs.message(message, QStringLiteral("Error !"), MessageButtons::Ok,
                                       MessageIcon::Information);
            return;
        }
    }

    const QString library = QDir(services().programFolder).filePath(packLibraryFileName());
    // The texts go on untrimmed, in the order pak, output, type, which is not the order of the
    // checks above. The call runs on the window's own thread, so the window does not respond until
    // the listing is done.
    const PackCall call = callPackExtract(library, Text1->text(), txtOut->text(), txtType->text());
    // A listing that worked says nothing; one that did not says why.
    if (!call.error.isEmpty())
        services().dialogs.message(call.error, {}, MessageButtons::Ok, MessageIcon::Critical);
}

void frmPackLister::mnu_Click() {
    forms().show<sp>();
    // Unloading stands last, so that nothing here uses the form after it has been given up.
    forms().unload(*this);
}
