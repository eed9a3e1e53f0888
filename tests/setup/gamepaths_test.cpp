/*
 * Checks the wizard's game paths page and, where the two behave alike, the Configuration dialog
 * beside it. Both load the same settings into boxes of the same names, which lets templates run
 * one set of checks on either window. The rest concerns the page alone: Next stores the values,
 * then checks the boxes, and goes on only if the checks pass, while Previous leaves without
 * storing. The tests compare krun.ini, the recorded dialogs and the list of loaded windows after
 * each click.
 */
#include "setuptest.h"

#include "forms/colours.h"
#include "launcher/sp.h"
#include "setup/config.h"
#include "setup/configtfc.h"
#include "setup/dirmaps.h"
#include "setup/firstuse2.h"
#include "setup/firstuseconfig.h"

#include <QTest>

namespace {

using Names = std::vector<std::string>;

// What both the game paths page and the Configuration dialog show when they load.
struct LoadCase {
    const char* label;
    QByteArray ini;
    QString program;
    QString maps;
    QString tfcmaps;
    bool tfcChecked;
};

// 1 + 150 + 7 = 158 characters, long enough to show a load that cuts paths short.
const QString longPath = "/" + QString(150, 'p') + "/hl.exe";

// A missing key is shown as the word "error", but a key with empty text as an empty box. The check
// box is set only by the exact text "true": "True" leaves it cleared. The TFC path is shown
// whether or not the box is checked.
const LoadCase loadCases[] = {
    {"nothing_stored", "", "error", "error", "error", false},
    {"tfc_true",
     "[MISC]\r\ntfc=true\r\n[GAMEDIR]\r\nprogram=/g/hl.exe\r\nmaps=/g/valve/maps\r\n"
     "tfcmaps=/g/tfc/maps\r\n",
     "/g/hl.exe", "/g/valve/maps", "/g/tfc/maps", true},
    {"tfc_false_still_shows_tfcmaps", "[MISC]\r\ntfc=false\r\n[GAMEDIR]\r\ntfcmaps=/g/tfc\r\n",
     "error", "error", "/g/tfc", false},
    {"tfc_in_other_case", "[MISC]\r\ntfc=True\r\n", "error", "error", "error", false},
    {"empty_values", "[MISC]\r\ntfc=true\r\n[GAMEDIR]\r\nprogram=\r\nmaps=\r\ntfcmaps=\r\n", "", "",
     "", true},
    {"long_path_shown_whole",
     "[GAMEDIR]\r\nprogram=" + longPath.toLatin1() + "\r\nmaps=  /lead/blanks\r\n", longPath,
     "/lead/blanks", "error", false},
};

class GamePaths : public SetupTest {
protected:
    // Works for a window type that has these member names. The file is written before the window
    // is shown because the load reads it, and the unload at the end makes the next case load
    // afresh.
    template <class W> void expectLoad(const LoadCase& c) {
        // The cases run in one loop inside one test, so the label is what tells which of them
        // failed.
        SCOPED_TRACE(c.label);
        writeIni(c.ini);
        W& window = forms.template show<W>();
        EXPECT_EQ(window.program->text(), c.program);
        EXPECT_EQ(window.txtMaps->text(), c.maps);
        EXPECT_EQ(window.TFCmaps->text(), c.tfcmaps);
        EXPECT_EQ(window.chkTFC->isChecked(), c.tfcChecked);
        EXPECT_EQ(window.TFCmaps->isEnabled(), c.tfcChecked);
        EXPECT_EQ(backColour(window.TFCmaps),
                  c.tfcChecked ? ColourRole::WindowBackground : ColourRole::ScrollBar);
        // The browse button stays usable while the text box beside it is disabled, so a folder can
        // be picked before the ratio is checked.
        EXPECT_TRUE(window.cmdTFCMaps->isEnabled());
        forms.template unload<W>();
    }
};

TEST_F(GamePaths, BothWindowsLoadTheStoredPaths) {
    for (const LoadCase& c : loadCases) {
        expectLoad<firstuseconfig>(c);
        expectLoad<config>(c);
    }
}

// Expects a window whose check box starts cleared: the first click has to enable the box and the
// second to disable it. The callers get that by loading without a stored tfc value.
template <class W> void expectTfcBoxFollowsTheCheckBox(W& window) {
    window.TFCmaps->setText("/kept");
    window.chkTFC->click();
    EXPECT_TRUE(window.TFCmaps->isEnabled());
    EXPECT_EQ(backColour(window.TFCmaps), ColourRole::WindowBackground);
    window.chkTFC->click();
    EXPECT_FALSE(window.TFCmaps->isEnabled());
    EXPECT_EQ(backColour(window.TFCmaps), ColourRole::ScrollBar);
    EXPECT_EQ(window.TFCmaps->text(), "/kept");
    EXPECT_TRUE(window.cmdTFCMaps->isEnabled());
}

TEST_F(GamePaths, KeyboardOrderRunsFromTheButtonsThroughTheFields) {
    const QStringList fields = {"cmdMaps",  "txtMaps", "program",
                                "Command2", "chkTFC",  "cmdTFCMaps"};
    firstuseconfig& page = forms.show<firstuseconfig>();
    // The order is followed from the button that has the focus when the page opens. A disabled
    // widget takes no focus, so the TFC maps box joins the order, as its last stop, only after the
    // check box is set.
    EXPECT_EQ(keyboardOrder(page.cmdFinish), QStringList({"cmdFinish", "cmdPrev"}) + fields)
        << "the disabled TFC maps box is passed over";
    page.chkTFC->click();
    EXPECT_EQ(keyboardOrder(page.cmdFinish),
              QStringList({"cmdFinish", "cmdPrev"}) + fields + QStringList{"TFCmaps"});

    config& dialog = forms.show<config>();
    dialog.chkTFC->click();
    EXPECT_EQ(keyboardOrder(dialog.Command3),
              QStringList({"Command3", "cmdOK"}) + fields + QStringList{"TFCmaps"});
}

TEST_F(GamePaths, TfcCheckBoxEnablesTheTfcBoxAndKeepsItsText) {
    expectTfcBoxFollowsTheCheckBox(forms.show<firstuseconfig>());
    expectTfcBoxFollowsTheCheckBox(forms.show<config>());
}

TEST_F(GamePaths, NextWithoutChangesStoresWhatIsShownInOrderAndGoesOn) {
    firstuseconfig& page = forms.show<firstuseconfig>();
    click(page.cmdFinish);
    // The word "error" from the load is stored like any other text, and the page moves on, because
    // the checks refuse only empty boxes.
    EXPECT_EQ(iniBytes(), "[MISC]\r\ntfc=false\r\n[GAMEDIR]\r\nprogram=error\r\nmaps=error\r\n")
        << "tfcmaps stays alone while the check box is cleared";
    EXPECT_EQ(loadedWindows(forms), Names{"firstusedone"});
}

TEST_F(GamePaths, NextWithTfcStoresTheTfcMapsSecond) {
    firstuseconfig& page = forms.show<firstuseconfig>();
    page.chkTFC->click();
    // The boxes are filled in another order than the file shows below, so the order of the keys
    // comes from Next: tfc, tfcmaps, program, maps.
    page.TFCmaps->setText("/hl/tfc/maps");
    page.program->setText("/hl/hl.exe");
    page.txtMaps->setText("/hl/valve/maps");
    click(page.cmdFinish);
    EXPECT_EQ(iniBytes(), "[MISC]\r\ntfc=true\r\n[GAMEDIR]\r\ntfcmaps=/hl/tfc/maps\r\n"
                          "program=/hl/hl.exe\r\nmaps=/hl/valve/maps\r\n");
    EXPECT_EQ(loadedWindows(forms), Names{"firstusedone"});
}

TEST_F(GamePaths, LongPathIsStoredBackWhole) {
    writeIni("[GAMEDIR]\r\nprogram=" + longPath.toLatin1() + "\r\nmaps=/m\r\n");
    click(forms.show<firstuseconfig>().cmdFinish);
    EXPECT_EQ(setting("GAMEDIR", "program"), longPath);
}

struct RefusedNext {
    const char* label;
    QString program;
    QString maps;
    bool tfc;
    QString tfcmaps;
    QString message; // empty: accepted
};

const QString programMessage = "You must specify where the Half-Life program (hl.exe) is";
const QString mapsMessage = "You must specify where Half-Life is installed";
const QString tfcMessage = "You must specify where is installed TFC, or uncheck the ratio";

class GamePathsNext : public SetupTest, public ::testing::WithParamInterface<RefusedNext> {};

// The checks come too late to protect the file: a refused Next has already replaced the stored
// paths, even with empty text. The page stays open with its boxes unchanged so the user can
// correct them.
TEST_P(GamePathsNext, StoresEverythingBeforeItChecksTheBoxes) {
    const RefusedNext& c = GetParam();
    // An old TFC path is needed to tell "left alone" from "stored as empty". With the check box
    // cleared it must still be "/before" afterwards.
    writeIni("[GAMEDIR]\r\ntfcmaps=/before\r\n");
    firstuseconfig& page = forms.show<firstuseconfig>();
    page.program->setText(c.program);
    page.txtMaps->setText(c.maps);
    if (c.tfc)
        page.chkTFC->click();
    // Set after the click and also while the box is disabled, which blocks the user but not the
    // code.
    page.TFCmaps->setText(c.tfcmaps);

    std::vector<QString> storedWhileShown;
    // Reads the file while the message is still up. Looking only after the click could not show
    // whether the values were stored before the check or after it.
    dialogs.whileMessageShown = [&](const MessageRequest&) {
        // The order of these reads, with tfc last, has to match the expected list further down.
        for (const char* key : {"program", "maps", "tfcmaps"})
            storedWhileShown.push_back(setting("GAMEDIR", key));
        storedWhileShown.push_back(setting("MISC", "tfc"));
    };
    click(page.cmdFinish);
    const QString tfcmapsStored = c.tfc ? c.tfcmaps : QString("/before");
    const auto boxes = dialogs.takeMessages();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(loadedWindows(forms), Names{"firstusedone"});
        // Looks at the raw bytes because a read through the settings functions drops outer blanks:
        // a TFC path of one blank would come back as empty text and hide that it was stored as
        // typed.
        EXPECT_TRUE(iniBytes().contains("\r\ntfcmaps=" + tfcmapsStored.toLatin1() + "\r\n"))
            << "stored untrimmed";
        return;
    }
    ASSERT_EQ(boxes.size(), 1u) << "only the first failing check is reported";
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].title, "Kestrune");
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(storedWhileShown,
              (std::vector<QString>{c.program, c.maps, tfcmapsStored, c.tfc ? "true" : "false"}));
    EXPECT_EQ(loadedWindows(forms), Names{"firstuseconfig"});
    EXPECT_EQ(page.program->text(), c.program);
    EXPECT_EQ(page.txtMaps->text(), c.maps);
}

// The checks run in the order program, maps, TFC folder. With program and maps both empty, only
// the program is reported. The TFC folder is checked only while the ratio is set, and a single
// blank or the word "error" passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamePathsNext,
    ::testing::Values(RefusedNext{"no_program", "", "/m", false, "", programMessage},
                      RefusedNext{"no_program_no_maps", "", "", true, "", programMessage},
                      RefusedNext{"no_maps", "/hl.exe", "", true, "/t", mapsMessage},
                      RefusedNext{"tfc_checked_without_folder", "/hl.exe", "/m", true, "",
                                  tfcMessage},
                      RefusedNext{"tfc_cleared_without_folder", "/hl.exe", "/m", false, "", {}},
                      RefusedNext{"blanks_and_error_pass", " ", "error", true, " ", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GamePaths, BrowseForTheProgramKeepsTheDialogsFileName) {
    firstuseconfig& page = forms.show<firstuseconfig>();
    ASSERT_EQ(page.program->text(), "error");
    dialogs.answerOpenFile(std::nullopt);
    click(page.Command2);
    EXPECT_EQ(page.program->text(), "") << "cancelled before any choice";
    dialogs.answerOpenFile("/games/hl/hl.exe");
    click(page.Command2);
    EXPECT_EQ(page.program->text(), "/games/hl/hl.exe");
    // Typed text is not handed to the file dialog, so the cancel that follows replaces it with the
    // file chosen earlier.
    page.program->setText("typed");
    dialogs.answerOpenFile(std::nullopt);
    click(page.Command2);
    EXPECT_EQ(page.program->text(), "/games/hl/hl.exe") << "cancel puts the chosen file back";

    const auto shown = dialogs.takeOpenFiles();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Choose your program");
    EXPECT_EQ(shown[0].filter, "Half-Life Program (hl.exe) | hl.exe");
    // The filter is written as a description, a bar and a pattern. Qt takes the pattern from the
    // parentheses, so the part from the bar on is dropped.
    EXPECT_EQ(toQtNameFilter(shown[0].filter), "Half-Life Program (hl.exe)");
    EXPECT_EQ(shown[0].fileName, "");
    EXPECT_EQ(shown[2].fileName, "/games/hl/hl.exe");

    // A new load starts with an empty file name.
    forms.unload<firstuseconfig>();
    dialogs.answerOpenFile(std::nullopt);
    click(forms.show<firstuseconfig>().Command2);
    EXPECT_EQ(dialogs.takeOpenFiles().at(0).fileName, "");
}

TEST_F(GamePaths, PreviousStoresNothing) {
    writeIni("[MISC]\r\nuser=Bob\r\n");
    firstuseconfig& page = forms.show<firstuseconfig>();
    page.chkTFC->click();
    page.program->setText("/changed");
    // Previous leaves both the changed path and the check box unsaved, so the file keeps its one
    // key and gets no GAMEDIR section.
    click(page.cmdPrev);
    EXPECT_EQ(iniBytes(), "[MISC]\r\nuser=Bob\r\n");
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse2"});
}

TEST_F(GamePaths, OpensWithTheFocusOnNextAndTheBrowseButtonsOpenThePickers) {
    firstuseconfig& page = forms.show<firstuseconfig>();
    EXPECT_EQ(page.focusWidget(), page.cmdFinish);
    click(page.cmdMaps);
    // The Configuration dialog opens this same picker under another caption. The caption is more
    // than a label: on OK it decides which window's box receives the folder.
    EXPECT_EQ(loaded<DirMaps>().windowTitle(), "First configuration - Maps directory");
    EXPECT_TRUE(loaded<DirMaps>().isVisible());
    click(page.cmdTFCMaps);
    EXPECT_EQ(loaded<configtfc>().windowTitle(), "First configuration - TFC maps directory");
    EXPECT_TRUE(loaded<configtfc>().isVisible());
    EXPECT_TRUE(page.isEnabled()) << "the pickers do not block the page";
    QTest::keyClick(&page, Qt::Key_Return);
    // The names do not come in opening order: DirMaps was opened first and firstusedone last. Both
    // pickers stay loaded although the page that opened them is gone.
    EXPECT_EQ(loadedWindows(forms), (Names{"firstusedone", "configtfc", "DirMaps"}))
        << "Enter clicks Next";
}

} // namespace
