/*
 * Runs the map cycle editor window, from finding the game's folder to writing the cycle file back.
 * Loading settles the folder, lists its maps and reads the cycle, then fills the left list with
 * the maps the cycle lacks and the right list with the cycle itself; a failure on the way ends the
 * program. The list buttons copy the list boxes into plain entries, let the mapcycle functions
 * change those and show the result. Saving writes the right list's texts to the folder that
 * loading left in cycleFolder_. Closing the editor leads back to the main window unless the
 * program has ended.
 */
#include "mapcycle/frmmapcyle.h"

#include "forms/forms.h"
#include "launcher/sp.h"
#include "mapcycle/cyclefile.h"
#include "mapcycle/cyclelists.h"
#include "mapcycle/pictures.h"
#include "platform/filewriter.h"

#include <QFile>
#include <QItemSelection>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString caption = QStringLiteral("Tindrel - Version 1.0b");

// The per-user stored setting that holds the cycle folder; "0" means that none is set.
const QString settingApplication = QStringLiteral("mapcycle");
const QString settingSection = QStringLiteral("setting");
const QString settingKey = QStringLiteral("directory");
const QString folderNotSet = QStringLiteral("0");

// Who made the editor, as its About message says it.
namespace about {
const QString editor = QStringLiteral("Tindrel");
const QString author = QStringLiteral("The Kestrune developers");
const QString alias = QStringLiteral("Kestrune");
const QString webPage = QStringLiteral("No web page");
const QString eMail = QStringLiteral("No e-mail address");
} // namespace about

// A list box's entries, selection and focus mark as plain values.
mapcycle::ListEntries entriesOf(const QListWidget* list) {
    // Entries start out unselected and without the focus mark, so only the rows found below need
    // setting.
    mapcycle::ListEntries entries(static_cast<std::size_t>(list->count()));
    for (int row = 0; row < list->count(); ++row)
        entries[static_cast<std::size_t>(row)].text = list->item(row)->text();
    // One pass over the selection: asking every item whether it is selected costs a walk of
    // the whole selection each time.
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        entries[static_cast<std::size_t>(index.row())].selected = true;
    // currentRow() is -1 when no row has the focus mark, and then no entry is marked current.
    if (const int current = list->currentRow(); current >= 0)
        entries[static_cast<std::size_t>(current)].current = true;
    return entries;
}

// Puts the entries into a list box at once, with their selection and focus mark, keeping the
// list's scroll position.
void showEntries(QListWidget* list, const mapcycle::ListEntries& entries) {
    // Read before the list is emptied, since clearing it loses the scroll position.
    const int scrolled = list->verticalScrollBar()->value();
    list->setUpdatesEnabled(false);
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& entry : entries)
        texts.append(entry.text);
    list->addItems(texts);

    QAbstractItemModel* model = list->model();
    QItemSelection selection;
    int current = -1;
    // Neighbouring selected rows are gathered into one range, so the selection model gets a few
    // ranges instead of one call a row. Rows 1, 2, 3 and 6 become the ranges 1 to 3 and 6 to 6.
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        if (entries[static_cast<std::size_t>(row)].current)
            current = row;
        if (!entries[static_cast<std::size_t>(row)].selected)
            continue;
        int last = row;
        while (last + 1 < static_cast<int>(entries.size()) &&
               entries[static_cast<std::size_t>(last + 1)].selected) {
            ++last;
            // The outer loop jumps past the rows of this run, so the focus mark has to be looked
            // for here as well.
            if (entries[static_cast<std::size_t>(last)].current)
                current = last;
        }
        selection.select(model->index(row, 0), model->index(last, 0));
        row = last;
    }
    if (!selection.isEmpty())
        list->selectionModel()->select(selection, QItemSelectionModel::Select);
    // NoUpdate moves the focus mark alone; setting the current row through the list box could
    // change the selection just made.
    if (current >= 0)
        list->selectionModel()->setCurrentIndex(model->index(current, 0),
                                                QItemSelectionModel::NoUpdate);
    // Put back last, because both refilling the list and setting the current row can scroll it.
    list->verticalScrollBar()->setValue(scrolled);
    list->setUpdatesEnabled(true);
}

// The texts alone, in row order, for the shuffle and the save, where selection and focus mark play
// no part.
QStringList textsOf(const QListWidget* list) {
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The text given here is only a start: setCountCaptions() replaces it with one that holds the
// count once the lists are loaded.
QLabel* countCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
    label->setPalette(palette);
    return label;
}

QPushButton* chevronButton(mapcycle::Pointing direction, QWidget* parent) {
    auto* button = new QPushButton(parent);
    const QPixmap picture = mapcycle::doubleChevron(direction);
    button->setIcon(QIcon(picture));
    // Without this the button would draw the picture at the style's default icon size.
    button->setIconSize(picture.size());
    return button;
}

QPushButton* boldButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

// The widgets must exist before they are connected. Both lists stay empty until load() fills them.
frmMapCyle::frmMapCyle(Forms& forms) : Form(forms), CD(forms.services().dialogs) {
    createWidgets();
    connectWidgets();
}

void frmMapCyle::createWidgets() {
    setFrame({.border = Border::Fixed, .closeBox = true, .centred = true});
    setWindowTitle(caption);
    setWindowIcon(mapcycle::editorIcon());

    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileitmKRUN = mnuFile->addAction(productName);
    mnuFileitmKRUN->setObjectName(QStringLiteral("mnuFileitmKRUN"));
    // A menu-bar item with nothing under it: it acts on its own click.
    mnuAbout = menuBar->addAction(QStringLiteral("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // The widgets are placed by fixed coordinates inside this panel, so the menu bar's height,
    // which the layout deals with, does not shift them.
    auto* panel = new QWidget(this);

    Label1 = countCaption(QStringLiteral("All Half Life Maps"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    lstBSP = new QListWidget(panel);
    lstBSP->setObjectName(QStringLiteral("lstBSP"));
    // Several rows can be selected at once; ">" and "<" move them all, while up and down act on a
    // single one.
    lstBSP->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdUP = chevronButton(mapcycle::Pointing::Up, panel);
    cmdUP->setObjectName(QStringLiteral("cmdUP"));
    cmdDown = chevronButton(mapcycle::Pointing::Down, panel);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdMove = boldButton(QStringLiteral(">"), panel);
    cmdMove->setObjectName(QStringLiteral("cmdMove"));
    cmdRemove = boldButton(QStringLiteral("<"), panel);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    Label2 = countCaption(QStringLiteral("Map Cycle File"), panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    lstMap = new QListWidget(panel);
    lstMap->setObjectName(QStringLiteral("lstMap"));
    lstMap->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdRandom = new QPushButton(QStringLiteral("Randomize List"), panel);
    cmdRandom->setObjectName(QStringLiteral("cmdRandom"));
    cmdSave = new QPushButton(QStringLiteral("Save Map Cycle"), panel);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("Exit"), panel);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // The design's places, with the two arrow buttons as wide as this desktop draws a captioned
    // button at the least; the right column moves over by what they grow.
    const int arrow = std::max({36, cmdMove->sizeHint().width(), cmdRemove->sizeHint().width()});
    // With arrow at its least, 36, "<" starts at 240, the right column at 284 and the panel is 472
    // wide. With arrow at 50 these become 254, 312 and 500, and the up and down buttons start at
    // 261, centred over "<".
    const int removeLeft = 196 + arrow + 8;
    const int upLeft = removeLeft + (arrow - 36) / 2; // up and down stand over "<"
    const int right = removeLeft + arrow + 8;
    const int width = right + 180 + 8;
    panel->setFixedSize(width, 334);
    Label1->setGeometry(8, 8, 180, 16);
    lstBSP->setGeometry(8, 28, 180, 262);
    cmdUP->setGeometry(upLeft, 28, 36, 36);
    cmdDown->setGeometry(upLeft, 70, 36, 36);
    cmdMove->setGeometry(196, 142, arrow, 28);
    cmdRemove->setGeometry(removeLeft, 142, arrow, 28);
    Label2->setGeometry(right, 8, 180, 16);
    lstMap->setGeometry(right, 28, 180, 222);
    cmdRandom->setGeometry(right, 258, 180, 28);
    cmdSave->setGeometry(8, 300, 120, 26);
    cmdClose->setGeometry(width - 8 - 88, 300, 88, 26);

    // The dialog is set up once here; askForFolder() only opens it and reads the name chosen.
    CD.dialogTitle = QStringLiteral("Select the 'mapcycle.txt' file");
    CD.filter = QStringLiteral("text files (*.txt)|*.txt");
    CD.setFileName(QStringLiteral("mapcycle.txt"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(panel);
}

// The handlers take no arguments, so the item a double-click reports is dropped and the moves go
// by the lists' selection instead.
void frmMapCyle::connectWidgets() {
    connect(cmdMove, &QPushButton::clicked, this, &frmMapCyle::cmdMove_Click);
    connect(lstBSP, &QListWidget::itemDoubleClicked, this, &frmMapCyle::lstBSP_DblClick);
    connect(cmdRemove, &QPushButton::clicked, this, &frmMapCyle::cmdRemove_Click);
    connect(lstMap, &QListWidget::itemDoubleClicked, this, &frmMapCyle::lstMap_DblClick);
    connect(cmdUP, &QPushButton::clicked, this, &frmMapCyle::cmdUP_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmMapCyle::cmdDown_Click);
    connect(cmdRandom, &QPushButton::clicked, this, &frmMapCyle::cmdRandom_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMapCyle::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMapCyle::cmdClose_Click);
    connect(mnuFileitmKRUN, &QAction::triggered, this, &frmMapCyle::mnuFileitmKRUN_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMapCyle::mnuAbout_Click);
}

QString frmMapCyle::aboutText() {
    return about::editor + QStringLiteral(" by ") + about::author + QStringLiteral(" (") +
           about::alias + QStringLiteral(")\n\n") + about::webPage + QStringLiteral("\n") +
           QString(18, u' ') + about::eMail;
}

// The order matters: the folder must be known before its maps can be listed, and the cycle must be
// read before the left list can leave out the maps it names. Each failure ends the program and
// returns before either list is filled.
void frmMapCyle::load() {
    UserSettings& settings = services().userSettings;
    cycleFolder_ = settings.value(settingApplication, settingSection, settingKey, folderNotSet);
    // Kept in a variable because askForFolder() overwrites cycleFolder_, and readCycleFile() still
    // has to know later whether the folder is new.
    const bool folderChosenNow = cycleFolder_ == folderNotSet;
    if (folderChosenNow && !askForFolder()) {
        forms().end();
        return;
    }

    const QStringList mapFiles = mapcycle::listMapFiles(cycleFolder_);
    // The list is empty both when the maps folder holds no matching file and when it cannot be
    // listed at all, so both cases take this way out.
    if (mapFiles.isEmpty()) {
        services().dialogs.message(
            QStringLiteral("No files present in: ") + mapcycle::mapsPattern(cycleFolder_),
            QStringLiteral("Cannot Continue"), MessageButtons::Ok, MessageIcon::Critical);
        services().dialogs.message(
            QStringLiteral("Resetting the default directories - Restart this program"),
            QStringLiteral("Resetting"));
        // Storing "0" again makes the next load ask for the folder instead of failing on the same
        // one.
        settings.setValue(settingApplication, settingSection, settingKey, folderNotSet);
        forms().end();
        return;
    }

    const std::optional<QStringList> cycle = readCycleFile(folderChosenNow);
    // No value means the load must stop; an empty list is a valid, empty cycle and goes on.
    if (!cycle) {
        forms().end();
        return;
    }
    // Sorted beforehand and added at once: the list box never sorts on its own.
    lstBSP->addItems(mapcycle::mapsOutsideCycle(mapcycle::mapNames(mapFiles), *cycle));
    // The lines go in as read, in file order, with blank and repeated ones kept, so that saving an
    // untouched list gives the same entries.
    lstMap->addItems(*cycle);
    setCountCaptions();
}

// False when the user cancels or the chosen path yields no folder; load() treats both alike. On
// success the folder is both stored for later runs and put into cycleFolder_.
bool frmMapCyle::askForFolder() {
    services().dialogs.message(
        QStringLiteral("Open the mapcycle.txt file under the halflife\\valve directory"),
        QStringLiteral("Open file"));
    if (!CD.showOpen())
        return false;
    // Only the folder is kept: choosing "/games/valve/list.txt" gives "/games/valve/", and the
    // cycle is then read from mapcycle.txt in it.
    const std::optional<QString> folder = mapcycle::folderOfChosenFile(CD.fileName());
    if (!folder)
        return false;
    // Stored before anyone has looked for maps in the folder; load() sets it back to "0" when
    // there are none.
    services().userSettings.setValue(settingApplication, settingSection, settingKey, *folder);
    cycleFolder_ = *folder;
    return true;
}

std::optional<QStringList> frmMapCyle::readCycleFile(bool folderChosenNow) {
    QFile file(mapcycle::cycleFilePath(cycleFolder_));
    // A folder just chosen must hold the file; a stored folder without one starts an empty
    // cycle, which Save then creates.
    if (!folderChosenNow && !file.exists())
        return QStringList();
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Covers a file that did not open as well as a read that failed part of the way, where bytes
    // would hold only the beginning.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (folderChosenNow)
            return std::nullopt;
        services().dialogs.message(QStringLiteral("The map cycle file %1 cannot be read: %2")
                                       .arg(file.fileName(), file.errorString()),
                                   QStringLiteral("Cannot Read"), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
        // A stored folder's unreadable file does not stop the editor: after the message it opens
        // with an empty cycle and every map found in the left list.
        return QStringList();
    }
    return mapcycle::cycleLines(bytes);
}

// Counts rows, so blank and repeated lines of the cycle are included. Needed after each change in
// a list's length; reordering the cycle leaves the counts as they are.
void frmMapCyle::setCountCaptions() {
    Label1->setText(QStringLiteral("All Half Life Maps (%1 maps)").arg(lstBSP->count()));
    Label2->setText(QStringLiteral("Map Cycle File (%1 maps)").arg(lstMap->count()));
}

// The ended() test keeps the main window from coming up when a failed load has ended the program.
void frmMapCyle::unloaded() {
    // Whichever way the editor closes, the program goes on with the main window. One that the
    // menu item has just shown is left as its own load had it: hidden while a dialog it opened
    // is up.
    if (!forms().ended() && !forms().isLoaded<sp>())
        forms().show<sp>();
}

// Works on copies of both lists and shows them only if something moved. With 3 of 20 maps selected
// and 5 in the cycle, the lists end at 17 and 8.
void frmMapCyle::cmdMove_Click() {
    mapcycle::ListEntries allMaps = entriesOf(lstBSP);
    mapcycle::ListEntries cycle = entriesOf(lstMap);
    const std::size_t before = allMaps.size();
    mapcycle::moveToCycle(allMaps, cycle);
    // A move can only shorten the left list, so an equal size means nothing was selected and the
    // list boxes need no refill.
    if (allMaps.size() != before) {
        showEntries(lstBSP, allMaps);
        showEntries(lstMap, cycle);
    }
    setCountCaptions();
}

// A plain double-click has already made its item the only selected one, so the button's handler
// moves just that item.
void frmMapCyle::lstBSP_DblClick() {
    cmdMove_Click();
}

// The merge behind this relies on the left list being in alphabetical order. Loading adds it
// sorted, and neither this handler nor cmdMove_Click() disturbs that order.
void frmMapCyle::cmdRemove_Click() {
    mapcycle::ListEntries cycle = entriesOf(lstMap);
    mapcycle::ListEntries allMaps = entriesOf(lstBSP);
    const std::size_t before = cycle.size();
    // Any selected line goes over to the left list, whether or not a map file of that name exists;
    // a blank line sorts to the top.
    mapcycle::removeFromCycle(cycle, allMaps);
    if (cycle.size() != before) {
        showEntries(lstMap, cycle);
        showEntries(lstBSP, allMaps);
    }
    setCountCaptions();
}

void frmMapCyle::lstMap_DblClick() {
    cmdRemove_Click();
}

// False from moveUp() leaves the list box alone, as when only the top entry is selected. The
// number of entries never changes here, so the captions stay.
void frmMapCyle::cmdUP_Click() {
    mapcycle::ListEntries cycle = entriesOf(lstMap);
    if (mapcycle::moveUp(cycle))
        showEntries(lstMap, cycle);
}

// Only the bottom entry being selected, or none, leaves the list as it is.
void frmMapCyle::cmdDown_Click() {
    mapcycle::ListEntries cycle = entriesOf(lstMap);
    if (mapcycle::moveDown(cycle))
        showEntries(lstMap, cycle);
}

void frmMapCyle::cmdRandom_Click() {
    if (lstMap->count() == 0)
        return;
    const QStringList shuffled = mapcycle::randomized(textsOf(lstMap), services().random);
    // Built anew from the texts, so after a shuffle no entry is selected or has the focus mark.
    mapcycle::ListEntries cycle;
    cycle.reserve(static_cast<std::size_t>(shuffled.size()));
    for (const QString& text : shuffled)
        cycle.push_back({text});
    showEntries(lstMap, cycle);
}

void frmMapCyle::cmdSave_Click() {
    // An empty cycle is not written, so a file already in the folder keeps its contents.
    if (lstMap->count() == 0)
        return;
    // The same path that readCycleFile() reads, built from the folder load() settled on.
    const QString path = mapcycle::cycleFilePath(cycleFolder_);
    const FileWriteOutcome written =
        writeWholeFile(path, mapcycle::cycleFileBytes(textsOf(lstMap)));
    if (!written.ok) {
        services().dialogs.message(
            QStringLiteral("The map cycle file %1 cannot be written: %2").arg(path, written.reason),
            QStringLiteral("Cannot Save"), MessageButtons::Ok, MessageIcon::Critical);
        // The lists stay as they are after a failed write, so the user can try saving again.
        return;
    }
    services().dialogs.message(QStringLiteral("Map Saved"), QStringLiteral("Saved"));
}

void frmMapCyle::cmdClose_Click() {
    forms().unload(*this);
}

void frmMapCyle::mnuFileitmKRUN_Click() {
    // The main window is shown before this one is unloaded, so that unloaded() finds it loaded and
    // does not show it a second time.
    forms().show<sp>();
    forms().unload(*this);
}

void frmMapCyle::mnuAbout_Click() {
    services().dialogs.message(aboutText());
}
