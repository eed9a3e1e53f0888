/*
 * Checks the main window itself: captions, initial states, keyboard order and menus, then what
 * loading, the game types, the map button and some menu items do. The tests use the MainWindow
 * fixture directly, open the window through forms and read its controls, by member or by object
 * name. Settings are written before open, because loading reads them. A game type's handler
 * changes several controls together, so tests look at the whole set after a click. Tests about
 * closing tell three things apart: the form leaving the registry, the object being destroyed, and
 * the program ending.
 */
#include "mainwindowtest.h"

#include "forms/colours.h"
#include "settings/emblem.h"
#include "settings/frmini.h"
#include "setup/config.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>

namespace {

// Layout and initial state.

TEST_F(MainWindow, ControlsStartWithTheirCaptionsTooltipsAndStates) {
    sp& w = open();
    EXPECT_EQ(w.windowTitle(), "Kestrune - Deathmatch Game");
    // QIcon has no comparison, so both icons are drawn and the images compared. The check for null
    // comes first, since two null images would be equal.
    const QImage icon = w.windowIcon().pixmap(32).toImage();
    EXPECT_FALSE(icon.isNull()) << "the program's icon";
    EXPECT_EQ(icon, programIcon().pixmap(32).toImage());

    // One shape serves four tables. For frames and labels just the caption is compared; for text
    // boxes the caption is the text they hold.
    struct Caption {
        const char* name;
        const char* caption;
        const char* tooltip;
    };
    const Caption buttons[] = {
        {"cheats", "Enable cheats",
         "Enable cheat mode (type \"sv_cheats 0\" in the console to exit this mode)"},
        {"console", "Enable console",
         "Enable the console. You'll able to go in by pressing the \"~\" key."},
        {"dev", "Dev. mode", "Launches in Developpers' mode"},
        {"chkToConsole", "To console",
         "Load the map you had selected and place you in the console"},
        {"chkNoIntro", "No Intros", "Skips the two intro video (Sierra & Valve)"},
        {"chkWave", "Play wavs sounds only", "Plays only the .wav sounds (DirectSound)"},
        {"confirmMap", "&Select this map", ""},
        {"cmdGenerate", "Generate command line", "Click only one time !"},
        {"optFull", "Fullscreen mode", "Launches the game in Fullscreen mode."},
        {"optWindow", "Windowed mode", "Launches the game in Windowed mode"},
        {"chkJoy", "Disable Joystick init sequence", "Disable the Joystick init. sequence"},
        {"chkIPX", "Disable IPX init sequence", "Disable the IPX init. sequence"},
        {"optDM", "Deathmatch", "Launches the game in Deathmatch mode."},
        {"optTFC", "Team Fortress Classic", "Launches the game in Team Fortress Classic mode."},
        {"optSP", "Single player", "Launches the game in Single Player mode."},
        {"optCustom", "Custom mode", ""},
        {"launchCustom", "Launch &Custom", ""},
        {"launch", "&Launch", "Let's punch it!"},
    };
    for (const Caption& c : buttons) {
        auto* button = control<QAbstractButton>(&w, c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption) << c.name;
        EXPECT_EQ(button->toolTip(), c.tooltip) << c.name;
        // Fullscreen and Deathmatch are the choices made at the start. Launch Custom is the one
        // disabled button, because its mode is off; Team Fortress is enabled because the fixture's
        // settings say tfc=true.
        const bool selected = std::string(c.name) == "optFull" || std::string(c.name) == "optDM";
        EXPECT_EQ(button->isChecked(), selected) << c.name;
        EXPECT_EQ(button->isEnabled(), std::string(c.name) != "launchCustom") << c.name;
    }
    const Caption frames[] = {{"Frame2", "Appearence", ""},
                              {"Frame1", "Additional parameters", ""},
                              {"frm3", "Avaible maps", ""},
                              {"frm2", "Game type", ""},
                              {"frmCommand", "Command line", ""}};
    for (const Caption& c : frames)
        EXPECT_EQ(control<QGroupBox>(&w, c.name)->title(), c.caption) << c.name;
    const Caption labels[] = {{"Label1", "Selected map : ", ""},
                              {"Label2", "API to use : ", ""},
                              {"Label3", "Resolution : ", ""},
                              {"Label4", "RAM reserved for Half-Life (Mb) : ", ""}};
    for (const Caption& c : labels)
        EXPECT_EQ(control<QLabel>(&w, c.name)->text(), c.caption) << c.name;

    const Caption boxes[] = {
        {"txtSelMap", "", "No map currently selected"},
        {"txtRam", "", "Amount of RAM which is reserved for Half-Life (in Mb)"},
        {"txtAdditional", "", "Type here any additional parameter(s)."},
        {"txtCustom", "", "Type here the path of your mod or TC."},
        {"txtCommand", "", ""},
    };
    for (const Caption& c : boxes) {
        auto* box = control<QLineEdit>(&w, c.name);
        EXPECT_EQ(box->text(), c.caption) << c.name;
        EXPECT_EQ(box->toolTip(), c.tooltip) << c.name;
        // The map and command boxes can also be typed into, not just filled by their buttons.
        EXPECT_FALSE(box->isReadOnly()) << c.name;
    }
    // The one box here with a short limit: a RAM size has at most four characters, while the other
    // boxes take very long texts.
    EXPECT_EQ(w.txtRam->maxLength(), 4);
    EXPECT_FALSE(w.txtCustom->isEnabled());
    // The box is disabled at the start and again after Custom mode, but in different colours: Menu
    // now, ButtonFace once a game type's handler has run.
    EXPECT_EQ(backColour(w.txtCustom), ColourRole::Menu);
    EXPECT_EQ(w.dirFichiers->toolTip(), "Avaible map");
    EXPECT_EQ(w.dirFichiers->pattern(), "*.bsp");
    EXPECT_EQ(w.dirFichiers->selectionMode(), QAbstractItemView::SingleSelection);

    ASSERT_EQ(w.SSTab1->count(), 3);
    EXPECT_EQ(w.SSTab1->tabText(0), "&General");
    EXPECT_EQ(w.SSTab1->tabText(1), "&Video");
    EXPECT_EQ(w.SSTab1->tabText(2), "&Advanced");
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    // focusWidget names the child that has the focus within the window, even if the window is not
    // active, so the result does not depend on the desktop.
    EXPECT_EQ(w.focusWidget(), w.launch);
    forms.unload(w);
}

TEST_F(MainWindow, ComboBoxesAreEditableWithTheirListsInOrder) {
    sp& w = open();
    struct Combo {
        QComboBox* box;
        QStringList list;
        const char* tooltip;
        bool enabled;
    };
    // The API and resolution lists begin with an empty entry, which lets the user go back to
    // choosing none. The skill list has no such entry and starts disabled, since Deathmatch does
    // not use it.
    const Combo combos[] = {
        {w.cmbAPI,
         {"", "DirectX", "OpenGL", "Mini-Glide", "Software"},
         "Choose here the API you want to use. You can choose none.",
         true},
        {w.cmbRes,
         {"", "320x240", "400x300", "480x360", "512x384", "640x480", "800x600", "960x720",
          "1024x768", "1152x864", "1280x960"},
         "Choose here the resolution you want. You can choose none.",
         true},
        {w.cmbDifficult,
         {"Easy", "Medium", "Hard"},
         "Sets the skill for the Single Player mode.",
         false},
    };
    for (const Combo& c : combos) {
        QStringList items;
        for (int i = 0; i < c.box->count(); ++i)
            items << c.box->itemText(i);
        EXPECT_EQ(items, c.list) << c.box->objectName().toStdString();
        EXPECT_TRUE(c.box->isEditable());
        // This holds for the skill box as well, although its first entry is Easy: no entry is
        // chosen in advance.
        EXPECT_EQ(c.box->currentText(), "");
        EXPECT_EQ(c.box->toolTip(), c.tooltip);
        EXPECT_EQ(c.box->isEnabled(), c.enabled);
    }
    // A skill typed in another letter case stays as typed and joins no list.
    w.optSP->click();
    // By default an editable combo box completes without regard to letter case and adds a new text
    // to its list on Return. Either would show here, as "Easy" or as a fourth entry. The keys need
    // an enabled box, hence Single player first.
    w.cmbDifficult->setFocus();
    QTest::keyClicks(w.cmbDifficult, "easy");
    QTest::keyClick(w.cmbDifficult, Qt::Key_Return);
    EXPECT_EQ(w.cmbDifficult->currentText(), "easy");
    EXPECT_EQ(w.cmbDifficult->count(), 3);
    forms.unload(w);
}

TEST_F(MainWindow, DisplayModesAreOneGroupOfButtonsThatStayDown) {
    sp& w = open();
    EXPECT_TRUE(w.optFull->isCheckable());
    w.optWindow->click();
    EXPECT_TRUE(w.optWindow->isChecked());
    EXPECT_FALSE(w.optFull->isChecked());
    // A lone checkable button would come up on the second click; in an exclusive group the checked
    // one stays.
    w.optWindow->click();
    EXPECT_TRUE(w.optWindow->isChecked()) << "the selected one stays down";
    forms.unload(w);
}

TEST_F(MainWindow, KeyboardOrderRunsFromLaunchThroughTheTabs) {
    sp& w = open();
    const QStringList expected = {
        "launch",  "optDM",     "cmbDifficult",  "dirFichiers",  "txtCommand",  "optSP",
        "optTFC",  "optCustom", "txtCustom",     "launchCustom", "SSTab1",      "dev",
        "console", "cheats",    "txtSelMap",     "chkToConsole", "cmdGenerate", "chkNoIntro",
        "chkWave", "cmbAPI",    "cmbRes",        "optFull",      "optWindow",   "txtRam",
        "chkJoy",  "chkIPX",    "txtAdditional", "confirmMap"};
    QStringList order;
    // The focus chain is a ring, so the walk starts at Launch and ends when it gets back there.
    QWidget* widget = w.launch;
    do {
        QString name = widget->objectName();
        // The tab bar takes the keyboard focus for the tab widget, so it counts under the widget's
        // name.
        if (widget == w.SSTab1->tabBar())
            name = "SSTab1";
        // The chain also holds inner widgets, such as the line edits of the combo boxes, which are
        // passed over. A name counts where it first appears, so a tab widget that turns up twice
        // gives one entry.
        if (expected.contains(name) && !order.contains(name))
            order << name;
        widget = widget->nextInFocusChain();
    } while (widget != w.launch);
    EXPECT_EQ(order, expected);
    forms.unload(w);
}

TEST_F(MainWindow, MenusHoldTheirItemsWithCaptionsAndShortcuts) {
    sp& w = open();
    struct Item {
        const char* menu;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // The menu column decides where an item belongs, not its name: mnuConfigitmDMM sits under
    // Programs. Empty braces mean no shortcut, and captions are compared exactly, down to the
    // space after Map Cycle Editor.
    const Item items[] = {
        {"mnuFileitmPrograms", "mnuFileitmBRISO", "Brisomer", {}},
        {"mnuFileitmPrograms", "mnuFileitmConnect", "Connect to a server", {}},
        {"mnuFileitmPrograms", "mnuConfigitmDMM", "Deathmatch Maker", {}},
        {"mnuFileitmPrograms", "mnuFileMapcleItm", "Map Cycle Editor ", {}},
        {"mnuFileitmPrograms", "mnuFileitmPak", "Pak Lister", {}},
        {"mnuFichier", "mnuFichieritmQuitter", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuEdit", "mnuEdititmConfig", "&Configuration", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"mnuEdit", "mnuEdititmReset", "&Reset all settings", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"mnuEdit", "mnuEdititm", "C&lose KRUN after launch", {}},
        {"mnuEditmnuKRUN", "mnuKRUNitmView", "View krun.ini", {}},
        {"mnuEditmnuKRUN", "mnuEdititmBackup", "Backup krun.ini", {}},
        {"mnuHelp", "mnuHelpitmAbout", "&About ...", QKeySequence(Qt::Key_F1)},
    };
    for (const Item& item : items) {
        auto* menu = control<QMenu>(&w, item.menu);
        auto* action = control<QAction>(&w, item.name);
        // Both pointers are used below, so a missing one must end the test here.
        ASSERT_TRUE(menu && action) << item.name;
        EXPECT_TRUE(menu->actions().contains(action)) << item.name << " not in " << item.menu;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    }
    const std::pair<const char*, const char*> menus[] = {{"mnuFichier", "&File"},
                                                         {"mnuFileitmPrograms", "Programs"},
                                                         {"mnuEdit", "&Edit"},
                                                         {"mnuEditmnuKRUN", "krun.ini"},
                                                         {"mnuHelp", "&?"}};
    for (const auto& [name, title] : menus)
        EXPECT_EQ(control<QMenu>(&w, name)->title(), title) << name;
    EXPECT_TRUE(w.mnuEdititmSeparation->isSeparator());
    // The separator has to come directly after the close-after-launch item, not just somewhere in
    // the menu.
    EXPECT_EQ(w.mnuEdit->actions().indexOf(w.mnuEdititmSeparation),
              w.mnuEdit->actions().indexOf(w.mnuEdititm) + 1);
    EXPECT_TRUE(w.mnuEdititm->isCheckable());
    EXPECT_FALSE(w.mnuEdititm->isChecked());
    // Triggered twice, because the item toggles: the first time switches it on, the second off.
    w.mnuEdititm->trigger();
    EXPECT_TRUE(w.mnuEdititm->isChecked());
    w.mnuEdititm->trigger();
    EXPECT_FALSE(w.mnuEdititm->isChecked());
    forms.unload(w);
}

// Load.

TEST_F(MainWindow, LoadEnablesTeamFortressUnlessExactlyFalse) {
    // The comparison minds letter case: "False" and "FALSE" are not "false" and leave the option
    // enabled, as an empty value does.
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"false", false}, {"False", true}, {"FALSE", true}, {"", true}};
    for (const auto& [tfc, enabled] : cases) {
        configure(tfc);
        sp& w = open();
        EXPECT_TRUE(w.isVisible()) << tfc;
        EXPECT_EQ(w.optTFC->isEnabled(), enabled) << tfc;
        EXPECT_TRUE(w.optDM->isChecked());
        // The capital G shows that loading set up Deathmatch without running its handler, which
        // writes "game".
        EXPECT_EQ(w.windowTitle(), "Kestrune - Deathmatch Game");
        EXPECT_EQ(listed(w), dmMaps) << tfc;
        EXPECT_EQ(w.txtSelMap->toolTip(), "No map currently selected");
        forms.unload(w);
    }
    settle();
}

TEST_F(MainWindow, MissingConfigurationShowsItsMessageThenTheConfigurationDialog) {
    // The tfc key is missing here, and that brings up the message. The maps key is present, so the
    // list can still be filled.
    writeIni("[MISC]\r\nfirstuse=no\r\n[GAMEDIR]\r\nmaps=" + mapsFolder.toLocal8Bit() + "\r\n");
    // Starts as true so that the check below also fails if the callback does not run.
    bool configShownDuringMessage = true;
    // Runs while the message is up, the one moment when the order of message and dialog can be
    // seen.
    dialogs.whileMessageShown = [&](const MessageRequest&) {
        configShownDuringMessage = forms.isLoaded<config>();
    };
    sp& w = open();
    expectMessage("You did not configure completly the Kestrune", "Configuration error",
                  MessageIcon::None);
    EXPECT_FALSE(configShownDuringMessage) << "the dialog follows the message";
    ASSERT_TRUE(forms.isLoaded<config>());
    EXPECT_TRUE(forms.loaded<config>()->isVisible());
    EXPECT_TRUE(forms.isLoaded<sp>());
    EXPECT_FALSE(w.isVisible());
    // A missing key reads as the text "error", and the option is disabled just for the exact text
    // "false".
    EXPECT_TRUE(w.optTFC->isEnabled()) << "\"error\" is not \"false\"";
    EXPECT_EQ(listed(w), dmMaps);

    // The dialog brings the same window up; its load does not run again.
    w.chkNoIntro->setChecked(true);
    EXPECT_EQ(&forms.show<sp>(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.chkNoIntro->isChecked());
    // A second load would find the same incomplete settings and show the message again.
    EXPECT_TRUE(dialogs.takeMessages().empty());
    forms.unload<config>();
    forms.unload(w);
    settle();
}

TEST_F(MainWindow, NoSettingsFileAtAllGivesAnEmptyMapList) {
    QFile::remove(iniPath());
    sp& w = open();
    expectMessage("You did not configure completly the Kestrune", "Configuration error",
                  MessageIcon::None);
    EXPECT_EQ(w.dirFichiers->count(), 0);
    // The text for a missing key is used as the folder name. There is no such folder, so the list
    // stays empty without an error of its own.
    EXPECT_EQ(w.dirFichiers->folder(), "error");
    // The Team Fortress folder is missing from the settings too, so changing the type must give
    // the same empty list.
    w.optTFC->click();
    EXPECT_EQ(w.dirFichiers->count(), 0);
    // Loading opened the configuration dialog here as well, so it has to be unloaded beside the
    // main window.
    forms.unload<config>();
    forms.unload(w);
    settle();
}

// Game types.

TEST_F(MainWindow, EachGameTypeAppliesItsColumn) {
    struct Column {
        const char* option;
        const char* before; // the type whose list shows before Custom mode
        const char* caption;
        bool skill;
        QStringList maps;
        const char* tooltip;
    };
    // Deathmatch and Single player share one list, so going from one to the other would not show
    // whether it was loaded again. Each row therefore starts from a type with the other list.
    const Column columns[] = {
        {"optDM", "optTFC", "Kestrune - Deathmatch game", false, dmMaps,
         "No map currently selected (you are currently in DM mode)"},
        {"optSP", "optTFC", "Kestrune - Single player game", true, dmMaps,
         "No map currently selected (you are currently in SP mode)"},
        {"optTFC", "optSP", "Kestrune - Team Fortress Classic game", false, tfcMaps,
         "No map currently selected (you are currently in TFC mode)"},
    };
    for (const Column& c : columns) {
        // From Custom mode, with the other list showing and a map in the box.
        sp& w = open();
        // The map is picked first, while the window is in Deathmatch mode: crossfire.bsp is not in
        // the Team Fortress list, and Custom mode disables the button.
        pick(w, "crossfire.bsp");
        control<QRadioButton>(&w, c.before)->click();
        // Custom mode locks many controls, so the checks below show that the chosen type really
        // unlocks them and did not just find them enabled.
        w.optCustom->click();
        control<QRadioButton>(&w, c.option)->click();

        EXPECT_EQ(w.windowTitle(), c.caption) << c.option;
        EXPECT_EQ(w.cmbDifficult->isEnabled(), c.skill) << c.option;
        EXPECT_EQ(listed(w), c.maps) << c.option;
        // The selection must not carry over, or Select this map could take a name from the old
        // list.
        EXPECT_EQ(w.dirFichiers->fileName(), "") << "nothing selected in a new list";
        EXPECT_EQ(w.txtSelMap->toolTip(), c.tooltip) << c.option;
        EXPECT_EQ(w.txtSelMap->text(), "crossfire.bsp") << "the map stays in the box";
        EXPECT_FALSE(w.txtCustom->isEnabled());
        EXPECT_EQ(backColour(w.txtCustom), ColourRole::ButtonFace);
        EXPECT_FALSE(w.launchCustom->isEnabled());
        for (QWidget* on : std::initializer_list<QWidget*>{
                 w.dirFichiers, w.txtCommand, w.cheats, w.console, w.dev, w.confirmMap, w.launch})
            EXPECT_TRUE(on->isEnabled()) << c.option << " " << on->objectName().toStdString();
        EXPECT_EQ(backColour(w.txtSelMap), ColourRole::WindowBackground);
        EXPECT_EQ(backColour(w.txtCommand), ColourRole::WindowBackground);
        forms.unload(w);
    }
    settle();
}

TEST_F(MainWindow, CustomModeLocksTheMapGameControlsAndKeepsTheRest) {
    sp& w = open();
    // Single player changes the caption, the tooltip and the skill box from their initial state,
    // so it shows whether Custom mode keeps or changes them.
    w.optSP->click();
    pick(w, "boot_camp.bsp");
    const QString tooltip = w.txtSelMap->toolTip();
    w.optCustom->click();

    EXPECT_EQ(w.windowTitle(), "Kestrune - Single player game") << "caption unchanged";
    EXPECT_FALSE(w.cmbDifficult->isEnabled());
    EXPECT_EQ(listed(w), dmMaps);
    EXPECT_EQ(w.txtSelMap->toolTip(), tooltip);
    EXPECT_TRUE(w.txtCustom->isEnabled());
    EXPECT_EQ(backColour(w.txtCustom), ColourRole::WindowBackground);
    EXPECT_TRUE(w.launchCustom->isEnabled());
    for (QWidget* off : std::initializer_list<QWidget*>{w.dirFichiers, w.txtCommand, w.cheats,
                                                        w.console, w.dev, w.confirmMap, w.launch})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // The map box takes the grey colour of the locked controls but stays enabled and can still be
    // edited.
    EXPECT_TRUE(w.txtSelMap->isEnabled());
    EXPECT_FALSE(w.txtSelMap->isReadOnly());
    EXPECT_EQ(backColour(w.txtSelMap), ColourRole::ButtonFace);
    EXPECT_EQ(backColour(w.txtCommand), ColourRole::ButtonFace);
    // These options stay open in Custom mode, Generate among them.
    for (QWidget* on :
         std::initializer_list<QWidget*>{w.cmdGenerate, w.chkToConsole, w.chkNoIntro, w.chkWave,
                                         w.cmbAPI, w.cmbRes, w.optFull, w.txtRam})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    forms.unload(w);
}

TEST_F(MainWindow, SelectThisMapTakesTheSelectedEntryOrNothing) {
    sp& w = open();
    pick(w, "crossfire.bsp");
    EXPECT_EQ(w.txtSelMap->text(), "crossfire.bsp");
    EXPECT_EQ(w.txtSelMap->toolTip(), "The map currently selected is crossfire.bsp");

    // With nothing selected the button does not keep the old map: it empties the box, and the
    // tooltip ends after "is ".
    w.dirFichiers->clearSelection();
    w.confirmMap->click();
    EXPECT_EQ(w.txtSelMap->text(), "");
    EXPECT_EQ(w.txtSelMap->toolTip(), "The map currently selected is ");
    forms.unload(w);
}

// Menus.

TEST_F(MainWindow, QuitEndsTheProgramAtOnce) {
    sp& w = open();
    // Qt gives shortcuts to the active window, and a test window does not become active by itself
    // on every desktop.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.launch, Qt::Key_Q, Qt::ControlModifier);
    // Checked without settle: Quit ends the program during the key press, while closing the window
    // is checked after the event loop has had its turn.
    EXPECT_TRUE(ended());
    EXPECT_FALSE(forms.isLoaded<sp>());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, ConfigurationTakesOverAndTheWindowComesBackAfresh) {
    sp& w = open();
    // Shows later that the old window was destroyed and not just hidden.
    QPointer<sp> first = &w;
    // This option and the menu item below are changed so that a window with its initial state can
    // be told from the old one.
    w.chkWave->setChecked(true);
    w.mnuEdititm->trigger();
    w.mnuEdititmConfig->trigger();
    ASSERT_TRUE(forms.isLoaded<config>());
    EXPECT_TRUE(forms.loaded<config>()->isVisible());
    EXPECT_FALSE(forms.isLoaded<sp>());
    settle();
    // The main window is gone, but the configuration dialog is loaded, so the program must go on.
    EXPECT_FALSE(ended());
    EXPECT_TRUE(first.isNull());

    // Opened while the dialog is still loaded. It is a new window, so the options set above are
    // back at their initial state.
    sp& again = open();
    EXPECT_FALSE(again.chkWave->isChecked());
    EXPECT_FALSE(again.mnuEdititm->isChecked());
    forms.unload<config>();
    forms.unload(again);
    settle();
}

TEST_F(MainWindow, SettingsFileWindowDisablesTheMainWindowUntilItCloses) {
    sp& w = open();
    // A mark again, this time to show the opposite: the window is only disabled and keeps its
    // options.
    w.chkWave->setChecked(true);
    w.mnuKRUNitmView->trigger();
    ASSERT_TRUE(forms.isLoaded<frmINI>());
    EXPECT_TRUE(forms.loaded<frmINI>()->isVisible());
    EXPECT_FALSE(w.isEnabled());
    // Closing this window must enable the main one again, or it would stay on the screen without
    // taking input.
    forms.loaded<frmINI>()->close();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.chkWave->isChecked());
    forms.unload(w);
    settle();
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgram) {
    // Closes the widget as a close request would, not through the registry, which must still
    // notice and forget the window at once.
    open().close();
    EXPECT_FALSE(forms.isLoaded<sp>());
    settle();
    EXPECT_TRUE(ended());
}

} // namespace
