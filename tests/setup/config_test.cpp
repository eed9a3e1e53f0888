/*
 * Follows the Configuration dialog from its two openers to what it leaves in krun.ini and on
 * screen. Tests prepare the file, open the dialog directly or through the main window, press its
 * buttons or keys and then compare the stored settings, the list of loaded windows and the
 * recorded message boxes. Closing the dialog brings the main window back, and a main window that
 * is loaded afresh while MISC/tfc is missing opens the dialog again. That loop is why many tests
 * store a tfc value first.
 */
#include "setuptest.h"

#include "launcher/sp.h"
#include "setup/config.h"
#include "setup/dirmaps.h"
#include "setup/dirmapstfc.h"

#include <QAction>
#include <QKeySequence>
#include <QTest>

namespace {

using Names = std::vector<std::string>;

class Config : public SetupTest {};

// Keys the dialog neither shows nor writes. They are put into the file to prove that OK leaves
// them alone.
const QByteArray derivedKeys = "valve=/old/valve/\r\ntfcdir=/old/tfc/\r\ndds=/old/\r\n";

// The two ways in: the main window's menu item unloads it, its load keeps it loaded and hidden.
enum class Opener { Menu, MainWindowLoad };
enum class Way { Ok, Cancel };

struct WayCase {
    const char* label;
    Opener opener;
    Way way;
};

class ConfigWays : public SetupTest, public ::testing::WithParamInterface<WayCase> {};

// The opener decides what happens to the main window. The menu item unloads it and the dialog
// later loads a new one; a load without MISC/tfc keeps the same window hidden and the dialog only
// shows it again. OK and Cancel differ in what is stored, not in this return.
TEST_P(ConfigWays, OkStoresAndCancelDoesNotAndEitherBringsTheMainWindowBack) {
    const WayCase& c = GetParam();
    // The main window's load opens the dialog only while MISC/tfc is missing.
    const QByteArray misc =
        c.opener == Opener::Menu ? "[MISC]\r\ntfc=true\r\n" : "[MISC]\r\nfirstuse=no\r\n";
    // Kept as a whole, since Cancel has to leave the file equal to it byte for byte.
    const QByteArray before = misc +
                              "[GAMEDIR]\r\nprogram=/hl.exe\r\nmaps=/valve/maps\r\n"
                              "tfcmaps=/tfc/maps\r\n" +
                              derivedKeys;
    writeIni(before);
    sp& main = forms.show<sp>();
    // Set only where the main window stays loaded. After the menu item the reference above refers
    // to an unloaded window and must not be used, so the code below fetches the window anew.
    sp* hiddenMain = nullptr;
    if (c.opener == Opener::Menu) {
        EXPECT_EQ(main.mnuEdititmConfig->text(), "&Configuration");
        EXPECT_EQ(main.mnuEdititmConfig->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        main.mnuEdititmConfig->trigger();
        EXPECT_FALSE(forms.isLoaded<sp>()) << "the menu item unloads the main window";
    } else {
        // Taking the message here also empties the record, so the check after the click sees only
        // what OK or Cancel caused.
        const auto boxes = dialogs.takeMessages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "You did not configure completly the Kestrune");
        EXPECT_FALSE(main.isVisible());
        hiddenMain = &main;
    }
    config& dialog = loaded<config>();
    EXPECT_TRUE(dialog.isVisible());
    dialog.txtMaps->setText("/new/maps");
    dialog.chkTFC->setChecked(false);

    click(c.way == Way::Ok ? dialog.cmdOK : dialog.Command3);
    settle();
    EXPECT_EQ(loadedWindows(forms), Names{"sp"});
    sp& back = loaded<sp>();
    EXPECT_TRUE(back.isVisible());
    EXPECT_FALSE(ended());
    EXPECT_TRUE(dialogs.takeMessages().empty());
    if (hiddenMain) {
        EXPECT_EQ(&back, hiddenMain) << "the hidden main window is only made visible";
        // The load found no MISC/tfc and left the option enabled. OK has since stored "false", but
        // showing the window again does not read the file.
        EXPECT_TRUE(back.optTFC->isEnabled()) << "it shows what its load read before";
    } else {
        // Loaded afresh: after OK it reads the "false" just stored.
        EXPECT_EQ(back.optTFC->isEnabled(), c.way == Way::Cancel);
    }
    if (c.way == Way::Cancel) {
        EXPECT_EQ(iniBytes(), before);
        return;
    }
    EXPECT_EQ(setting("MISC", "tfc"), "false");
    EXPECT_EQ(setting("GAMEDIR", "maps"), "/new/maps");
    EXPECT_EQ(setting("GAMEDIR", "tfcmaps"), "/tfc/maps") << "written also while cleared";
    // OK changed maps to "/new/maps", yet the three derived keys keep their old values: the dialog
    // does not work them out again from the new folder.
    EXPECT_EQ(setting("GAMEDIR", "valve"), "/old/valve/");
    EXPECT_EQ(setting("GAMEDIR", "tfcdir"), "/old/tfc/");
    EXPECT_EQ(setting("GAMEDIR", "dds"), "/old/");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigWays,
    ::testing::Values(WayCase{"menu_ok", Opener::Menu, Way::Ok},
                      WayCase{"menu_cancel", Opener::Menu, Way::Cancel},
                      WayCase{"main_window_load_ok", Opener::MainWindowLoad, Way::Ok},
                      WayCase{"main_window_load_cancel", Opener::MainWindowLoad, Way::Cancel}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Config, CancelLeavesTheProgramUnconfiguredSoTheNextMainWindowAsksAgain) {
    writeIni("[MISC]\r\nfirstuse=no\r\n");
    forms.show<sp>();
    ASSERT_EQ(dialogs.takeMessages().size(), 1u);
    click(loaded<config>().Command3);
    ASSERT_TRUE(loaded<sp>().isVisible());

    // The first Cancel only showed the hidden main window. The menu item now unloads that one, so
    // the second Cancel has to load a new main window, which reads the file and asks again.
    loaded<sp>().mnuEdititmConfig->trigger();
    click(loaded<config>().Command3);
    settle();
    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u) << "the fresh main window finds MISC/tfc still missing";
    EXPECT_EQ(boxes[0].text, "You did not configure completly the Kestrune");
    EXPECT_EQ(loadedWindows(forms), (Names{"config", "sp"}));
    EXPECT_TRUE(loaded<config>().isVisible()) << "a fresh dialog, not the one that closed";
    EXPECT_FALSE(loaded<sp>().isVisible());
    EXPECT_EQ(setting("MISC", "tfc"), "<missing>");
}

TEST_F(Config, OkAtOnceStoresTheFourShownValuesInOrderWithoutChecks) {
    writeIni("[GAMEDIR]\r\n" + derivedKeys);
    click(forms.show<config>().cmdOK);
    // New keys go to the end of the section that exists, and MISC is added at the end of the file
    // although tfc is written first. The write order is therefore not visible here, which is why
    // the second half starts from an empty file. A missing value is shown as "error" and stored
    // back as that word.
    EXPECT_EQ(iniBytes(), "[GAMEDIR]\r\n" + derivedKeys +
                              "program=error\r\nmaps=error\r\ntfcmaps=error\r\n[MISC]\r\n"
                              "tfc=false\r\n");
    // Order across the section: tfc goes first, into a file that has no MISC yet.
    writeIni("");
    config& dialog = forms.show<config>();
    dialog.program->setText("");
    dialog.txtMaps->setText("");
    dialog.TFCmaps->setText("");
    click(dialog.cmdOK);
    // The empty boxes are stored as keys without text; the dialog has none of the checks that the
    // wizard's page makes.
    EXPECT_EQ(iniBytes(), "[MISC]\r\ntfc=false\r\n[GAMEDIR]\r\nprogram=\r\nmaps=\r\ntfcmaps=\r\n");
}

TEST_F(Config, LongPathIsStoredBackWhole) {
    // The path has 1 + 140 + 5 = 146 characters. If the load cut it, OK would store the shortened
    // text over the good value without the user having touched the box.
    const QByteArray longMaps = "/" + QByteArray(140, 'm') + "/maps";
    writeIni("[GAMEDIR]\r\nmaps=" + longMaps + "\r\n");
    click(forms.show<config>().cmdOK);
    EXPECT_EQ(setting("GAMEDIR", "maps"), QString::fromLatin1(longMaps));
}

TEST_F(Config, KeyboardEnterClicksTheFocusedCancelAndEscapeDoesNothing) {
    writeIni("[MISC]\r\ntfc=true\r\n");
    // Loaded but not shown, so that Cancel has a main window to make visible. The stored tfc value
    // keeps its load from reporting a missing configuration.
    forms.get<sp>();
    config& dialog = forms.show<config>();
    EXPECT_EQ(dialog.focusWidget(), dialog.Command3);
    dialog.program->setText("/changed");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(forms.isLoaded<config>()) << "no cancel button";
    // The key goes to the dialog, not to a button. Cancel has the focus from the start, so Enter
    // means Cancel here, while in the test below, with the focus in a text box, it means OK.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(forms.isLoaded<config>());
    EXPECT_EQ(setting("GAMEDIR", "program"), "<missing>") << "Cancel stored nothing";
    EXPECT_TRUE(loaded<sp>().isVisible());
}

TEST_F(Config, EnterInABoxClicksOk) {
    config& dialog = forms.show<config>();
    dialog.program->setFocus();
    dialog.program->setText("/typed/hl.exe");
    QTest::keyClick(dialog.program, Qt::Key_Return);
    EXPECT_FALSE(forms.isLoaded<config>());
    EXPECT_EQ(setting("GAMEDIR", "program"), "/typed/hl.exe");
}

TEST_F(Config, HasNoCloseBoxAndOpensAtItsPlace) {
    config& dialog = forms.show<config>();
    // The dialog refuses a plain close, so it stays loaded until a button ends it.
    dialog.close();
    EXPECT_TRUE(forms.isLoaded<config>());
    EXPECT_EQ(dialog.pos(), QPoint(509, 238));
    EXPECT_EQ(dialog.cmdOK->toolTip(), "Saves parameters in \"krun.ini\"");
}

TEST_F(Config, BrowseForTheProgramUsesItsOwnTitleAndFilter) {
    config& dialog = forms.show<config>();
    dialogs.answerOpenFile(std::nullopt);
    click(dialog.Command2);
    // The box takes over the file name of the file dialog even on cancel. Nothing was chosen yet,
    // so the text from the load is replaced by empty text; after a choice, a cancel puts that
    // choice back.
    EXPECT_EQ(dialog.program->text(), "");
    dialogs.answerOpenFile("/hl/hl.exe");
    click(dialog.Command2);
    dialogs.answerOpenFile(std::nullopt);
    click(dialog.Command2);
    EXPECT_EQ(dialog.program->text(), "/hl/hl.exe");
    const auto shown = dialogs.takeOpenFiles();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Choose your Half-Life executable");
    EXPECT_EQ(shown[0].filter, "Half-Life executable (hl.exe) | hl.exe");
    EXPECT_EQ(shown[2].fileName, "/hl/hl.exe");
}

TEST_F(Config, BrowseButtonsShowThePickersAndCaptionThem) {
    // A stored tfc value lets the Cancel at the end load a main window that does not report a
    // missing configuration.
    writeIni("[MISC]\r\ntfc=false\r\n");
    config& dialog = forms.show<config>();
    click(dialog.cmdMaps);
    EXPECT_TRUE(loaded<DirMaps>().isVisible());
    EXPECT_EQ(loaded<DirMaps>().windowTitle(), "Where are your Half-Life maps ?");
    click(dialog.cmdTFCMaps);
    EXPECT_TRUE(loaded<DirMapsTFC>().isVisible());
    EXPECT_EQ(loaded<DirMapsTFC>().windowTitle(), "Where are installed your TFC maps ?");
    click(dialog.Command3);
    EXPECT_FALSE(forms.isLoaded<config>()) << "the pickers do not block the dialog";
}

TEST_F(Config, SettingsThatCannotBeSavedAreReported) {
    // One OK writes four values, yet the failure is reported in one box. The dialog closes in
    // spite of it, and the main window, finding no MISC/tfc, opens another one.
    blockSettingsFile();
    click(forms.show<config>().cmdOK);
    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 2u) << "the failed writes, then the main window's own report";
    EXPECT_TRUE(boxes[0].text.startsWith("The settings were not saved: "));
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes[1].text, "You did not configure completly the Kestrune");
    EXPECT_EQ(loadedWindows(forms), (Names{"config", "sp"}));
    EXPECT_TRUE(loaded<config>().isVisible()) << "a fresh dialog, not the one that closed";
    EXPECT_FALSE(loaded<sp>().isVisible());
}

} // namespace
