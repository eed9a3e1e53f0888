/*
 * Runs the launcher's main window: it gathers the options from the tabs, the map list and the game
 * type, turns them into a command line and starts hl.exe with it. The constructor builds the
 * widgets, menus and tab order before it connects anything, and load() then reads the settings
 * file. Generating writes the line into txtCommand, and Launch runs whatever text stands there, so
 * later changes to the options count only after generating again. Custom mode skips that line and
 * builds its own arguments. The menus open the other windows, either in place of this one or over
 * it while it is disabled.
 */
#include "launcher/sp.h"

#include "advanced/frmadvanced.h"
#include "forms/colours.h"
#include "forms/forms.h"
#include "launcher/backup.h"
#include "launcher/connect.h"
#include "launcher/frmabout.h"
#include "mapcycle/frmmapcyle.h"
#include "pak/frmpacklister.h"
#include "servermaker/dm.h"
#include "settings/emblem.h"
#include "settings/frmini.h"
#include "settings/krun.h"
#include "setup/config.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Keys of the GAMEDIR section that readPath() looks up for the map folders. Deathmatch and single
// player share the first, Team Fortress Classic has the second.
const QString mapsKey = QStringLiteral("maps");
const QString tfcMapsKey = QStringLiteral("tfcmaps");
const QString noMapSelected = QStringLiteral("No map currently selected");
// A command line that the command box shows whole.
const QString commandLineExample =
    QStringLiteral(" +map crossfire -deathmatch 1 -sv_cheats 1 -console -w 800 -full");

// The parent given here owns the box and deletes it, so the members that keep these pointers never
// free them. The same holds for the helpers below.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption,
                    const QString& tooltip) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setToolTip(tooltip);
    return box;
}

// An editable box with its list in the order given; it neither completes nor adds what is typed.
QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& list,
                    const QString& tooltip) {
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(list);
    // Adding items to an empty combo box selects the first one. Clearing the index and the text
    // afterwards makes the box start blank; without this cmbDifficult would open on "Easy".
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    box->setToolTip(tooltip);
    return box;
}

// A text box that takes text of any length.
QLineEdit* textBox(QWidget* parent, const char* name) {
    // A QLineEdit stops at 32767 characters unless told otherwise.
    return takeAnyLength(named(new QLineEdit(parent), name));
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* text = named(new QLabel(caption, parent), name);
    // Fixed in width, so that the spare room in a row goes to the field beside the label.
    text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return text;
}

} // namespace

// Replaces this window by W. The new window is shown first, so there is no moment without a loaded
// window. The unload comes last because nothing here should touch this window's widgets after it.
template <class W> void sp::openTool() {
    forms().show<W>();
    forms().unload(*this);
}

// Opens W while this window stays loaded but takes no input. W has the duty to enable it again
// when it closes, as frmAbout does in unloaded(); a window without that step would leave the
// launcher locked.
template <class W> void sp::openOver() {
    forms().show<W>();
    setEnabled(false);
}

sp::sp(Forms& forms) : Form(forms) {
    setFrame({.border = Border::Fixed, .minimizeBox = true});
    setWindowTitle(QStringLiteral("Kestrune - Deathmatch Game"));
    setWindowIcon(programIcon());
    // These four calls depend on their order. createMenus() needs the layout made by
    // createWidgets(), the tab order needs the widgets, and connecting last keeps the first
    // setChecked() calls from running the game type handlers.
    createWidgets();
    createMenus();
    setKeyboardOrder();
    connectWidgets();
    launch->setFocus();
}

void sp::createWidgets() {
    auto* columns = new QHBoxLayout;

    // Left: the tabs.
    SSTab1 = named(new QTabWidget(this), "SSTab1");

    // Made without a parent: addTab() below hands the page to the tab widget, which owns it from
    // then on. The other two pages work the same way.
    auto* general = new QWidget;
    cheats = checkBox(general, "cheats", QStringLiteral("Enable cheats"),
                      QStringLiteral("Enable cheat mode (type \"sv_cheats 0\" in the console to "
                                     "exit this mode)"));
    console = checkBox(general, "console", QStringLiteral("Enable console"),
                       QStringLiteral("Enable the console. You'll able to go in by pressing the "
                                      "\"~\" key."));
    dev = checkBox(general, "dev", QStringLiteral("Dev. mode"),
                   QStringLiteral("Launches in Developpers' mode"));
    chkToConsole = checkBox(general, "chkToConsole", QStringLiteral("To console"),
                            QStringLiteral("Load the map you had selected and place you in the "
                                           "console"));
    chkNoIntro = checkBox(general, "chkNoIntro", QStringLiteral("No Intros"),
                          QStringLiteral("Skips the two intro video (Sierra & Valve)"));
    chkWave = checkBox(general, "chkWave", QStringLiteral("Play wavs sounds only"),
                       QStringLiteral("Plays only the .wav sounds (DirectSound)"));
    Label1 = label(general, "Label1", QStringLiteral("Selected map : "));
    txtSelMap = textBox(general, "txtSelMap");
    confirmMap = named(new QPushButton(QStringLiteral("&Select this map"), general), "confirmMap");
    cmdGenerate =
        named(new QPushButton(QStringLiteral("Generate command line"), general), "cmdGenerate");
    cmdGenerate->setToolTip(QStringLiteral("Click only one time !"));
    {
        // The braces keep this local name to one page, so each page can have its own. A layout
        // constructed with a widget installs itself there, and nested layouts pass to it through
        // addLayout().
        auto* layout = new QVBoxLayout(general);
        layout->addWidget(cheats);
        layout->addWidget(console);
        layout->addWidget(dev);
        layout->addWidget(chkToConsole);
        layout->addWidget(chkNoIntro);
        layout->addWidget(chkWave);
        auto* map = new QHBoxLayout;
        map->addWidget(Label1);
        map->addWidget(txtSelMap);
        layout->addLayout(map);
        layout->addWidget(confirmMap);
        layout->addWidget(cmdGenerate);
        layout->addStretch();
    }
    SSTab1->addTab(general, QStringLiteral("&General"));

    auto* video = new QWidget;
    Frame2 = named(new QGroupBox(QStringLiteral("Appearence"), video), "Frame2");
    Label2 = label(Frame2, "Label2", QStringLiteral("API to use : "));
    // The empty first entry lets the user go back to no choice. The box is editable, so choices()
    // may also report a text that is not in this list; the same goes for the resolution.
    cmbAPI = comboBox(Frame2, "cmbAPI",
                      {QString(), QStringLiteral("DirectX"), QStringLiteral("OpenGL"),
                       QStringLiteral("Mini-Glide"), QStringLiteral("Software")},
                      QStringLiteral("Choose here the API you want to use. You can choose none."));
    Label3 = label(Frame2, "Label3", QStringLiteral("Resolution : "));
    cmbRes =
        comboBox(Frame2, "cmbRes",
                 {QString(), QStringLiteral("320x240"), QStringLiteral("400x300"),
                  QStringLiteral("480x360"), QStringLiteral("512x384"), QStringLiteral("640x480"),
                  QStringLiteral("800x600"), QStringLiteral("960x720"), QStringLiteral("1024x768"),
                  QStringLiteral("1152x864"), QStringLiteral("1280x960")},
                 QStringLiteral("Choose here the resolution you want. You can choose none."));
    {
        auto* grid = new QGridLayout(Frame2);
        grid->addWidget(Label2, 0, 0);
        grid->addWidget(cmbAPI, 0, 1);
        grid->addWidget(Label3, 1, 0);
        grid->addWidget(cmbRes, 1, 1);
    }
    // Two graphical option buttons: each stays down while it is the one selected.
    optFull = named(new QPushButton(QStringLiteral("Fullscreen mode"), video), "optFull");
    optFull->setToolTip(QStringLiteral("Launches the game in Fullscreen mode."));
    optWindow = named(new QPushButton(QStringLiteral("Windowed mode"), video), "optWindow");
    optWindow->setToolTip(QStringLiteral("Launches the game in Windowed mode"));
    displayModes = named(new QButtonGroup(this), "displayModes");
    displayModes->setExclusive(true);
    for (QPushButton* button : {optFull, optWindow}) {
        button->setCheckable(true);
        // In a dialog an auto-default button takes over the Enter key while it has the focus, and
        // a mode switch should not do that.
        button->setAutoDefault(false);
        displayModes->addButton(button);
    }
    // One button has to be down from the start. The exclusive group then keeps exactly one down,
    // so choices() reports either windowed or fullscreen, never both or neither.
    optFull->setChecked(true);
    {
        auto* layout = new QVBoxLayout(video);
        layout->addWidget(Frame2);
        auto* modes = new QHBoxLayout;
        modes->addWidget(optFull);
        modes->addWidget(optWindow);
        layout->addLayout(modes);
        layout->addStretch();
    }
    SSTab1->addTab(video, QStringLiteral("&Video"));

    auto* advanced = new QWidget;
    Label4 = label(advanced, "Label4", QStringLiteral("RAM reserved for Half-Life (Mb) : "));
    txtRam = named(new QLineEdit(advanced), "txtRam");
    // Four characters allow up to 9999. Only the length is limited here; choices() hands the text
    // on as typed.
    txtRam->setMaxLength(4);
    txtRam->setToolTip(QStringLiteral("Amount of RAM which is reserved for Half-Life (in Mb)"));
    chkJoy = checkBox(advanced, "chkJoy", QStringLiteral("Disable Joystick init sequence"),
                      QStringLiteral("Disable the Joystick init. sequence"));
    chkIPX = checkBox(advanced, "chkIPX", QStringLiteral("Disable IPX init sequence"),
                      QStringLiteral("Disable the IPX init. sequence"));
    Frame1 = named(new QGroupBox(QStringLiteral("Additional parameters"), advanced), "Frame1");
    txtAdditional = textBox(Frame1, "txtAdditional");
    txtAdditional->setToolTip(QStringLiteral("Type here any additional parameter(s)."));
    (new QVBoxLayout(Frame1))->addWidget(txtAdditional);
    {
        auto* layout = new QVBoxLayout(advanced);
        auto* ram = new QHBoxLayout;
        ram->addWidget(Label4);
        ram->addWidget(txtRam);
        layout->addLayout(ram);
        layout->addWidget(chkJoy);
        layout->addWidget(chkIPX);
        layout->addWidget(Frame1);
        layout->addStretch();
    }
    SSTab1->addTab(advanced, QStringLiteral("&Advanced"));
    SSTab1->setCurrentIndex(0);
    columns->addWidget(SSTab1);

    // Middle: the map list.
    frm3 = named(new QGroupBox(QStringLiteral("Avaible maps"), this), "frm3");
    // The list gets its pattern here but no folder yet. load() sets the folder, and
    // selectMapGame() changes it with the game type.
    dirFichiers = named(new FileList(frm3), "dirFichiers");
    dirFichiers->setPattern(QStringLiteral("*.bsp"));
    dirFichiers->setToolTip(QStringLiteral("Avaible map"));
    (new QVBoxLayout(frm3))->addWidget(dirFichiers);
    columns->addWidget(frm3);

    // Right: the game type, the command line and the two launches.
    auto* right = new QVBoxLayout;
    frm2 = named(new QGroupBox(QStringLiteral("Game type"), this), "frm2");
    optDM = named(new QRadioButton(QStringLiteral("Deathmatch"), frm2), "optDM");
    optDM->setToolTip(QStringLiteral("Launches the game in Deathmatch mode."));
    optTFC = named(new QRadioButton(QStringLiteral("Team Fortress Classic"), frm2), "optTFC");
    optTFC->setToolTip(QStringLiteral("Launches the game in Team Fortress Classic mode."));
    optSP = named(new QRadioButton(QStringLiteral("Single player"), frm2), "optSP");
    optSP->setToolTip(QStringLiteral("Launches the game in Single Player mode."));
    cmbDifficult =
        comboBox(frm2, "cmbDifficult",
                 {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")},
                 QStringLiteral("Sets the skill for the Single Player mode."));
    // The handlers are not connected yet, so the state that goes with Deathmatch is set by hand:
    // no difficulty here, and no custom path or custom launch further down.
    cmbDifficult->setEnabled(false);
    optCustom = named(new QRadioButton(QStringLiteral("Custom mode"), frm2), "optCustom");
    txtCustom = textBox(frm2, "txtCustom");
    txtCustom->setToolTip(QStringLiteral("Type here the path of your mod or TC."));
    txtCustom->setEnabled(false);
    setBackColour(txtCustom, ColourRole::Menu);
    gameTypes = named(new QButtonGroup(this), "gameTypes");
    gameTypes->setExclusive(true);
    for (QRadioButton* option : {optDM, optTFC, optSP, optCustom})
        gameTypes->addButton(option);
    // Sets the starting type without running optDM_Click(), as no signal is connected at this
    // point. load() therefore sets the map folder and the tooltip itself.
    optDM->setChecked(true);
    {
        auto* layout = new QVBoxLayout(frm2);
        layout->addWidget(optDM);
        layout->addWidget(optTFC);
        auto* single = new QHBoxLayout;
        single->addWidget(optSP);
        single->addWidget(cmbDifficult);
        layout->addLayout(single);
        layout->addWidget(optCustom);
        layout->addWidget(txtCustom);
    }
    right->addWidget(frm2);

    frmCommand = named(new QGroupBox(QStringLiteral("Command line"), this), "frmCommand");
    txtCommand = textBox(frmCommand, "txtCommand");
    // Makes the box wide enough for the sample line, so a usual command can be read without
    // scrolling.
    widenToShow(txtCommand, commandLineExample);
    (new QVBoxLayout(frmCommand))->addWidget(txtCommand);
    right->addWidget(frmCommand);

    launchCustom = named(new QPushButton(QStringLiteral("Launch &Custom"), this), "launchCustom");
    // Just one of the two launch buttons is enabled at a time; setCustomMode() swaps them.
    launchCustom->setEnabled(false);
    launch = named(new QPushButton(QStringLiteral("&Launch"), this), "launch");
    launch->setToolTip(QStringLiteral("Let's punch it!"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(launchCustom);
    buttons->addWidget(launch);
    right->addLayout(buttons);
    right->addStretch();
    columns->addLayout(right);

    // createMenus() casts the window's layout to QVBoxLayout, so a change of this type has to be
    // made there too.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
}

void sp::createMenus() {
    menuBar = named(new QMenuBar(this), "menuBar");
    // Adds an entry and returns it for its member. An entry without a shortcut argument gets an
    // empty key sequence, which means none.
    auto action = [](QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {}) {
        QAction* item = named(menu->addAction(caption), name);
        item->setShortcut(shortcut);
        return item;
    };

    mnuFichier = named(menuBar->addMenu(QStringLiteral("&File")), "mnuFichier");
    mnuFileitmPrograms =
        named(mnuFichier->addMenu(QStringLiteral("Programs")), "mnuFileitmPrograms");
    mnuFileitmBRISO = action(mnuFileitmPrograms, "mnuFileitmBRISO", QStringLiteral("Brisomer"));
    mnuFileitmConnect =
        action(mnuFileitmPrograms, "mnuFileitmConnect", QStringLiteral("Connect to a server"));
    mnuConfigitmDMM =
        action(mnuFileitmPrograms, "mnuConfigitmDMM", QStringLiteral("Deathmatch Maker"));
    mnuFileMapcleItm =
        action(mnuFileitmPrograms, "mnuFileMapcleItm", QStringLiteral("Map Cycle Editor "));
    mnuFileitmPak = action(mnuFileitmPrograms, "mnuFileitmPak", QStringLiteral("Pak Lister"));
    mnuFichieritmQuitter = action(mnuFichier, "mnuFichieritmQuitter", QStringLiteral("&Quit"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuEdit = named(menuBar->addMenu(QStringLiteral("&Edit")), "mnuEdit");
    mnuEdititmConfig = action(mnuEdit, "mnuEdititmConfig", QStringLiteral("&Configuration"),
                              QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuEdititmReset = action(mnuEdit, "mnuEdititmReset", QStringLiteral("&Reset all settings"),
                             QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuEdititm = action(mnuEdit, "mnuEdititm", QStringLiteral("C&lose KRUN after launch"));
    // The two launch handlers read this mark to decide whether the window closes once the game
    // runs. It starts unchecked and is not read from the settings file.
    mnuEdititm->setCheckable(true);
    mnuEdititm->setChecked(false);
    mnuEdititmSeparation = named(mnuEdit->addSeparator(), "mnuEdititmSeparation");
    mnuEditmnuKRUN = named(mnuEdit->addMenu(QStringLiteral("krun.ini")), "mnuEditmnuKRUN");
    mnuKRUNitmView = action(mnuEditmnuKRUN, "mnuKRUNitmView", QStringLiteral("View krun.ini"));
    mnuEdititmBackup =
        action(mnuEditmnuKRUN, "mnuEdititmBackup", QStringLiteral("Backup krun.ini"));

    mnuHelp = named(menuBar->addMenu(QStringLiteral("&?")), "mnuHelp");
    mnuHelpitmAbout =
        action(mnuHelp, "mnuHelpitmAbout", QStringLiteral("&About ..."), QKeySequence(Qt::Key_F1));

    // The layout places the menu bar above its contents. It exists only because createWidgets()
    // ran before; called earlier, layout() would return null here.
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar);
}

void sp::setKeyboardOrder() {
    const QList<QWidget*> order = {
        launch,    optDM,        cmbDifficult, dirFichiers, txtCommand, optSP,         optTFC,
        optCustom, txtCustom,    launchCustom, SSTab1,      dev,        console,       cheats,
        txtSelMap, chkToConsole, cmdGenerate,  chkNoIntro,  chkWave,    cmbAPI,        cmbRes,
        optFull,   optWindow,    txtRam,       chkJoy,      chkIPX,     txtAdditional, confirmMap};
    // Links each widget to the one before it, hence the start at 1: launch to optDM, optDM to
    // cmbDifficult and so on, 27 links for 28 widgets. The pairs have to be set in this order for
    // the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void sp::connectWidgets() {
    // A change of type toggles two buttons. Going from Deathmatch to Team Fortress Classic, optDM
    // reports false and is ignored, and optTFC reports true and runs its handler. Since toggled
    // also fires for setChecked() in code, a reset can rely on it, while a click on the type
    // already selected does nothing.
    auto whenSelected = [this](QRadioButton* option, void (sp::*handler)()) {
        QObject::connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
    };
    whenSelected(optDM, &sp::optDM_Click);
    whenSelected(optSP, &sp::optSP_Click);
    whenSelected(optTFC, &sp::optTFC_Click);
    whenSelected(optCustom, &sp::optCustom_Click);

    QObject::connect(confirmMap, &QPushButton::clicked, this, &sp::confirmMap_Click);
    QObject::connect(cmdGenerate, &QPushButton::clicked, this, &sp::cmdGenerate_Click);
    QObject::connect(launch, &QPushButton::clicked, this, &sp::launch_Click);
    QObject::connect(launchCustom, &QPushButton::clicked, this, &sp::launchCustom_Click);

    QObject::connect(mnuFichieritmQuitter, &QAction::triggered, this, [this] { forms().end(); });
    // The entries bound to openTool() replace this window. Those bound to openOver(), the krun.ini
    // view and the About box, leave it loaded and disabled behind them.
    QObject::connect(mnuEdititmConfig, &QAction::triggered, this, &sp::openTool<config>);
    QObject::connect(mnuEdititmReset, &QAction::triggered, this, &sp::mnuEdititmReset_Click);
    QObject::connect(mnuKRUNitmView, &QAction::triggered, this, &sp::openOver<frmINI>);
    QObject::connect(mnuEdititmBackup, &QAction::triggered, this, &sp::mnuEdititmBackup_Click);
    QObject::connect(mnuFileitmBRISO, &QAction::triggered, this, &sp::openTool<frmAdvanced>);
    QObject::connect(mnuFileitmConnect, &QAction::triggered, this, &sp::openTool<connectTool>);
    QObject::connect(mnuConfigitmDMM, &QAction::triggered, this, &sp::openTool<DM>);
    QObject::connect(mnuFileMapcleItm, &QAction::triggered, this, &sp::openTool<frmMapCyle>);
    QObject::connect(mnuFileitmPak, &QAction::triggered, this, &sp::openTool<frmPackLister>);
    QObject::connect(mnuHelpitmAbout, &QAction::triggered, this, &sp::openOver<frmAbout>);
    // mnuEdititm carries its own check mark: each click reverses it.
}

// Reads the settings file on every call and keeps nothing, so a changed path takes effect the next
// time a game type is selected. The word "error" is the fallback for a missing key.
QString sp::readPath(const QString& key) const {
    return GetPPS(QStringLiteral("GAMEDIR"), key, QStringLiteral("error"), pathBufferSize,
                  settingsFile());
}

// The tfc entry answers two questions. The fallback "error" means the program has not been
// configured, "false" turns the Team Fortress Classic option off, and any other value leaves it
// on.
void sp::load() {
    const QString tfc = GetPPS(QStringLiteral("MISC"), QStringLiteral("tfc"),
                               QStringLiteral("error"), 100, settingsFile());
    if (tfc == QLatin1String("error")) {
        services().dialogs.message(QStringLiteral("You did not configure completly the Kestrune"),
                                   QStringLiteral("Configuration error"), MessageButtons::Ok,
                                   MessageIcon::None);
        // There is no return after this: the rest of load() still runs, so the hidden window is
        // filled when it is brought up.
        forms().show<config>();
        // The Configuration dialog brings this window up when the user is done with it.
        stayHiddenAfterLoad();
    }
    optTFC->setEnabled(tfc != QLatin1String("false"));
    // The Deathmatch folder, to match the option checked by createWidgets(), whose handler has not
    // run.
    dirFichiers->setFolder(readPath(mapsKey));
    txtSelMap->setToolTip(noMapSelected);
}

// Takes a snapshot of the fields for gameCommandLine(). Texts go in as typed, without trimming. In
// custom mode all three game type flags are false. The designated initialisers must follow the
// order in which LaunchChoices declares its members, or this does not compile.
LaunchChoices sp::choices() const {
    return {
        .selectedMap = txtSelMap->text(),
        .deathmatch = optDM->isChecked(),
        .teamFortress = optTFC->isChecked(),
        .singlePlayer = optSP->isChecked(),
        .difficulty = cmbDifficult->currentText(),
        .cheats = cheats->isChecked(),
        .console = console->isChecked(),
        .dev = dev->isChecked(),
        .toConsole = chkToConsole->isChecked(),
        .noIntro = chkNoIntro->isChecked(),
        .waveOnly = chkWave->isChecked(),
        .api = cmbAPI->currentText(),
        .resolution = cmbRes->currentText(),
        .windowed = optWindow->isChecked(),
        .fullscreen = optFull->isChecked(),
        .ram = txtRam->text(),
        .noJoystick = chkJoy->isChecked(),
        .noIpx = chkIPX->isChecked(),
        .additional = txtAdditional->text(),
    };
}

// Game types.

void sp::selectMapGame(const QString& caption, bool skill, const QString& key,
                       const QString& tooltip) {
    // The shared part of the three types that play a map. The selected map and a command line
    // already generated stay as they are, so a new type reaches the command only when it is
    // generated again.
    setWindowTitle(caption);
    cmbDifficult->setEnabled(skill);
    dirFichiers->setFolder(readPath(key));
    txtSelMap->setToolTip(tooltip);
    // Leaves custom mode if it was on. Between two map types this repeats the present state and
    // has no effect.
    setCustomMode(false);
}

// Switches between the two ways to launch. With true, the custom path and its button come on and
// the map list, command box, some options and the normal launch go off; false reverses all of it.
void sp::setCustomMode(bool custom) {
    txtCustom->setEnabled(custom);
    setBackColour(txtCustom, custom ? ColourRole::WindowBackground : ColourRole::ButtonFace);
    launchCustom->setEnabled(custom);
    // The element type is spelled out because the list mixes different widget classes, from which
    // the compiler could not deduce a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{dirFichiers, txtCommand, cheats,
                                                            console, dev, confirmMap, launch})
        control->setEnabled(!custom);
    // The colour follows the mode for both boxes, but txtSelMap is absent from the list above, so
    // it is only recoloured and not disabled.
    const ColourRole boxes = custom ? ColourRole::ButtonFace : ColourRole::WindowBackground;
    setBackColour(txtSelMap, boxes);
    setBackColour(txtCommand, boxes);
}

void sp::optDM_Click() {
    selectMapGame(QStringLiteral("Kestrune - Deathmatch game"), false, mapsKey,
                  QStringLiteral("No map currently selected (you are currently in DM mode)"));
}

// The one type that passes true for skill and so opens the difficulty box. Its maps come from the
// same folder as the Deathmatch ones.
void sp::optSP_Click() {
    selectMapGame(QStringLiteral("Kestrune - Single player game"), true, mapsKey,
                  QStringLiteral("No map currently selected (you are currently in SP mode)"));
}

// Reads its own folder key, so the list shows different maps after the switch.
void sp::optTFC_Click() {
    selectMapGame(QStringLiteral("Kestrune - Team Fortress Classic game"), false, tfcMapsKey,
                  QStringLiteral("No map currently selected (you are currently in TFC mode)"));
}

// Does not go through selectMapGame(), so the title, the map folder and the tooltip stay those of
// the previous type. The difficulty box is turned off here because setCustomMode() leaves it
// alone.
void sp::optCustom_Click() {
    cmbDifficult->setEnabled(false);
    setCustomMode(true);
}

// Highlighting a map in the list is not enough: the name counts only once this copies it into
// txtSelMap, which is what choices() reads.
void sp::confirmMap_Click() {
    const QString name = dirFichiers->fileName();
    txtSelMap->setText(name);
    txtSelMap->setToolTip(QStringLiteral("The map currently selected is ") + name);
}

// The command line and the launches.

void sp::cmdGenerate_Click() {
    // Tests the text box and not the list, so a map name typed by hand is accepted as well.
    if (txtSelMap->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("Please select a map"),
                                   QStringLiteral("No map selected !"), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
        return;
    }
    // Replaces the whole content of the command box, including anything the user added there by
    // hand.
    txtCommand->setText(gameCommandLine(choices()));
}

std::optional<sp::GameLocation> sp::gameFolderOrSayWhy() {
    // The fallback is empty here, not "error", so that a missing entry can be told from a stored
    // path in the message below.
    const QString program = GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("program"), QString(),
                                   pathBufferSize, settingsFile());
    // The folder is the stored path less its last 7 characters, the length of "\hl.exe":
    // "C:\Games\Half-Life\hl.exe" gives "C:\Games\Half-Life". A path with nothing left after the
    // cut gives an empty folder.
    const QString folder = gameFolderOf(program);
    if (folder.isEmpty()) {
        const QString why =
            program.isEmpty()
                ? QStringLiteral("The game cannot be started: the path of hl.exe (GAMEDIR/program) "
                                 "is missing from the settings file %1. Set it with "
                                 "Edit > Configuration.")
                      .arg(settingsFile())
                : QStringLiteral("The game cannot be started: the path of hl.exe \"%1\" "
                                 "(GAMEDIR/program) is too short to hold the game's folder. "
                                 "Set it with Edit > Configuration.")
                      .arg(program);
        services().dialogs.message(why, {}, MessageButtons::Ok, MessageIcon::Critical);
        // The user has been told why by now, so a caller that gets no value simply returns.
        return std::nullopt;
    }
    return GameLocation{program, folder};
}

bool sp::startGame(const GameLocation& game, const QString& arguments) {
    // The game is started by its full path, in its own folder; the program's own current folder
    // stays as it is.
    const QString executable = game.folder + QStringLiteral("/hl.exe");
    const StartResult result = services().processes.start({.program = executable,
                                                           .arguments = arguments,
                                                           .workingFolder = game.folder,
                                                           .style = WindowStyle::MaximizedFocus});
    if (!result.ok) {
        QString why = result.error;
        // Explains a path the user never entered. A stored "D:/hl/game.exe" loses 7 characters,
        // and the start is tried with "D:/hl/g/hl.exe". The arg() call applies to the added text
        // alone, so a percent sign in the system's error is left untouched.
        if (executable != game.stored)
            why += QStringLiteral("\r\n\r\nThe game's folder is the stored path of hl.exe "
                                  "(GAMEDIR/program) less its last 7 characters: \"%1\".")
                       .arg(game.stored);
        services().dialogs.message(why, {}, MessageButtons::Ok, MessageIcon::Critical);
    }
    // A failure has already been shown, so callers only decide what happens to the window.
    return result.ok;
}

void sp::launch_Click() {
    // The text is run exactly as it stands, edits included; the options are not looked at again.
    const QString command = txtCommand->text();
    if (command.isEmpty()) {
        services().dialogs.message(QStringLiteral("Please generate a command line"),
                                   QStringLiteral("No command line"), MessageButtons::Ok,
                                   MessageIcon::Information);
        return;
    }
    const auto game = gameFolderOrSayWhy();
    if (!game)
        return;
    // A start that failed leaves the window open, whatever the check mark says.
    if (startGame(*game, command) && mnuEdititm->isChecked())
        forms().unload(*this);
}

void sp::launchCustom_Click() {
    if (txtCustom->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("You must specify a custom mod's folder"),
                                   QStringLiteral("OOoops"), MessageButtons::Ok,
                                   MessageIcon::Information);
        return;
    }
    // Built while the window is still loaded, since the text comes from one of its boxes. A folder
    // "mymod" gives " -game mymod".
    const QString arguments = QStringLiteral(" -game ") + txtCustom->text();
    // Looked up before the window may be unloaded, so a missing or short path leaves it open for
    // another try.
    const auto game = gameFolderOrSayWhy();
    if (!game)
        return;
    // Kept in a local because it is needed again after the unload, when the menu entry should no
    // longer be asked. startGame() also touches no widget, only its arguments and the services.
    const bool closing = mnuEdititm->isChecked();
    if (closing)
        forms().unload(*this); // before the start, the handler goes on to its end
    // Only a window that was closed above has to be brought back. If it stayed open, the message
    // from startGame() is enough.
    if (!startGame(*game, arguments) && closing)
        forms().show<sp>(); // the game did not start: the program does not end on a failure
}

// Reset and backup.

void sp::mnuEdititmReset_Click() {
    // Any answer but OK leaves everything as it is. The reset changes fields of this window only:
    // it writes nothing to the settings file, and the display mode and the close mark keep their
    // state.
    if (services().dialogs.message(QStringLiteral("Are you sure ?"),
                                   QStringLiteral("Reset all settings"), MessageButtons::OkCancel,
                                   MessageIcon::None) != Answer::Ok)
        return;
    console->setChecked(false);
    cheats->setChecked(false);
    dev->setChecked(false);
    txtSelMap->clear();
    txtCommand->setText(GetPPS(QStringLiteral("Gamedir"), QStringLiteral("program"),
                               QStringLiteral("error"), pathBufferSize, settingsFile()));
    // Coming from custom mode, this is also what enables the map list and the normal launch again,
    // through setCustomMode(false).
    optDM->setChecked(true); // runs the Deathmatch handler when another type was selected
    optSP->setEnabled(false);
    cmbDifficult->setEnabled(false);
    // Has to follow the change of type, because optDM_Click() sets a longer tooltip of its own.
    txtSelMap->setToolTip(noMapSelected);
    chkToConsole->setChecked(false);
    chkNoIntro->setChecked(false);
    chkWave->setChecked(false);
    // One space and not an empty text: after a reset choices() reports " " for these four boxes,
    // where a new window reports "".
    const QString blank = QStringLiteral(" ");
    cmbAPI->setEditText(blank);
    cmbRes->setEditText(blank);
    txtRam->setText(blank);
    chkIPX->setChecked(false);
    chkJoy->setChecked(false);
    txtAdditional->setText(blank);
}

void sp::mnuEdititmBackup_Click() {
    const std::optional<QString> name = services().dialogs.input(
        {.prompt = QStringLiteral("What name do you want for the backup ?"),
         .title = QStringLiteral("Backup krun.ini"),
         .defaultText = QStringLiteral("krun.bak")});
    // No value and an empty name are treated alike: no copy is made and no message is shown.
    if (!name || name->isEmpty())
        return;
    // The name is appended to the program's folder, so the suggested "krun.bak" ends up there and
    // not in the current folder.
    const QString target = services().programFolder + QLatin1Char('/') + *name;
    const BackupResult result = copySettingsFile(settingsFile(), target);
    // Without a default branch the compiler can warn when an outcome is added and not handled
    // here.
    switch (result.outcome) {
    case BackupResult::Outcome::Done:
        services().dialogs.message(QStringLiteral("Your krun.ini file has been saved to krun.bak"),
                                   QStringLiteral("Backup done"), MessageButtons::Ok,
                                   MessageIcon::Information);
        break;
    case BackupResult::Outcome::SameFile:
        // The chosen name leads back to the settings file itself. The reason comes from the copy
        // result, and the user has to start the command again with another name.
        services().dialogs.message(result.error + QStringLiteral(" Choose another name for the "
                                                                 "backup."),
                                   QStringLiteral("Backup krun.ini"), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
        break;
    case BackupResult::Outcome::Failed:
        services().dialogs.message(QStringLiteral("The backup was not made. ") + result.error,
                                   QStringLiteral("Backup krun.ini"), MessageButtons::Ok,
                                   MessageIcon::Critical);
        break;
    }
}
