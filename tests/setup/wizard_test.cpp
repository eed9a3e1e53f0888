/*
 * Drives the setup pages through button clicks and key presses, then checks which windows are
 * loaded, which message boxes came up and what the settings file holds. The settings link the
 * pages: firstuseconfig fills its boxes from them and firstusedone derives the game folders from
 * them, so a test can write the file and open a page directly. A click that moves on unloads the
 * page it was made on, so tests fetch the next page with loaded<>() and drop older references. Two
 * parameterised suites cover the name checks and the path cuts; the tests at the end cover
 * pictures and layout.
 */
#include "setuptest.h"

#include "launcher/sp.h"
#include "setup/firstuse1.h"
#include "setup/firstuse2.h"
#include "setup/firstuseconfig.h"
#include "setup/firstusedone.h"
#include "setup/wizardpictures.h"

#include <QImage>
#include <QTest>

namespace {

using Names = std::vector<std::string>;

// Adds nothing to SetupTest; it gives these tests a suite name of their own.
class Wizard : public SetupTest {};

// Goes through the pages in one run, with two steps back on the way, and checks the settings after
// each move. The order matters: each click needs the page that the click before it loaded, and
// loaded<>() throws when that page is not there.
TEST_F(Wizard, WalkThroughThePagesStoresOnlyOnTheWayForward) {
    // Kept as whole bytes, so that the comparisons below notice a write of any kind while the user
    // goes back and forth between the first two pages.
    const QByteArray delivered = "[MISC]\r\nfirstuse=yes\r\n";
    writeIni(delivered);
    forms.show<firstuse1>();
    EXPECT_TRUE(loaded<firstuse1>().isVisible());

    click(loaded<firstuse1>().cmdNext);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse2"});
    EXPECT_TRUE(loaded<firstuse2>().isVisible());
    EXPECT_EQ(iniBytes(), delivered);

    loaded<firstuse2>().txtNick->setText("Bob");
    click(loaded<firstuse2>().cmdPrev);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse1"});
    EXPECT_EQ(iniBytes(), delivered) << "Previous saves nothing";

    click(loaded<firstuse1>().cmdNext);
    EXPECT_EQ(loaded<firstuse2>().txtNick->text(), "") << "the page comes back from its design";
    loaded<firstuse2>().txtNick->setText("Bob");
    loaded<firstuse2>().txtClan->setText("Red");
    click(loaded<firstuse2>().cmdNext);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuseconfig"});
    EXPECT_TRUE(loaded<firstuseconfig>().isVisible());
    EXPECT_EQ(setting("MISC", "user"), "Bob");
    EXPECT_EQ(setting("MISC", "company"), "Red");

    // Back from page 3: empty boxes, the stored values stay until the next Next.
    click(loaded<firstuseconfig>().cmdPrev);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse2"});
    EXPECT_EQ(loaded<firstuse2>().txtNick->text(), "");
    EXPECT_EQ(loaded<firstuse2>().txtClan->text(), "");
    EXPECT_EQ(setting("MISC", "user"), "Bob");
    loaded<firstuse2>().txtNick->setText("Alice");
    loaded<firstuse2>().txtClan->setText("Blue");
    click(loaded<firstuse2>().cmdNext);
    EXPECT_EQ(setting("MISC", "user"), "Alice");
    EXPECT_EQ(setting("MISC", "company"), "Blue");

    // This reference holds for the three steps up to the click on cmdFinish; after that click
    // firstuseconfig is no longer loaded.
    firstuseconfig& paths = loaded<firstuseconfig>();
    paths.program->setText("/games/hl/hl.exe");
    paths.txtMaps->setText("/games/hl/valve/maps");
    click(paths.cmdFinish);
    EXPECT_EQ(loadedWindows(forms), Names{"firstusedone"});
    EXPECT_TRUE(loaded<firstusedone>().isVisible());
    EXPECT_EQ(setting("GAMEDIR", "program"), "/games/hl/hl.exe");
    EXPECT_EQ(setting("MISC", "firstuse"), "yes") << "only the Finish marks the first use done";

    click(loaded<firstusedone>().cmdFinish);
    settle();
    EXPECT_EQ(loadedWindows(forms), Names{"sp"});
    EXPECT_TRUE(loaded<sp>().isVisible());
    EXPECT_FALSE(ended()) << "the page went before the main window came";
    EXPECT_EQ(setting("MISC", "firstuse"), "no");
    // The two folders are cut from the stored paths by length: maps loses its last four
    // characters, so "/games/hl/valve/maps" leaves "/games/hl/valve/", and program loses its last
    // six, so "/games/hl/hl.exe" leaves "/games/hl/".
    EXPECT_EQ(setting("GAMEDIR", "valve"), "/games/hl/valve/");
    EXPECT_EQ(setting("GAMEDIR", "dds"), "/games/hl/");
}

TEST_F(Wizard, PageThreeComingBackShowsWhatIsStoredNotWhatItsBoxesHeld) {
    writeIni("[MISC]\r\ntfc=true\r\n[GAMEDIR]\r\nprogram=/a/hl.exe\r\nmaps=/a/valve/maps\r\n"
             "tfcmaps=/a/tfc/maps\r\n");
    // This text is given up by the click on Previous, which stores nothing. The stored maps path
    // must therefore be back in the box when the page is loaded again.
    forms.show<firstuseconfig>().txtMaps->setText("/typed/but/not/stored");
    click(loaded<firstuseconfig>().cmdPrev);
    // Both boxes need some text, because Next on this page stops with a message while one is
    // empty.
    loaded<firstuse2>().txtNick->setText("n");
    loaded<firstuse2>().txtClan->setText("c");
    click(loaded<firstuse2>().cmdNext);
    firstuseconfig& page = loaded<firstuseconfig>();
    EXPECT_EQ(page.program->text(), "/a/hl.exe");
    EXPECT_EQ(page.txtMaps->text(), "/a/valve/maps");
    EXPECT_EQ(page.TFCmaps->text(), "/a/tfc/maps");
    EXPECT_TRUE(page.chkTFC->isChecked());
}

struct NameCase {
    const char* label;
    QString nick;
    QString clan;
    QString message; // empty: accepted
    QString title;
};

// Joins the SetupTest helpers with a NameCase parameter, so that one test body runs once for each
// row of the table below.
class WizardNames : public SetupTest, public ::testing::WithParamInterface<NameCase> {};

// A refused case must leave the page loaded, its texts untouched and both keys unwritten, even
// when one of the two boxes was filled. An accepted case must move on without a message and append
// user and company, in that order, after the existing firstuse line.
TEST_P(WizardNames, NextChecksTheNameThenTheClanAndStoresBothOnlyWhenBothAreFilled) {
    const NameCase& c = GetParam();
    writeIni("[MISC]\r\nfirstuse=yes\r\n");
    firstuse2& page = forms.show<firstuse2>();
    page.txtNick->setText(c.nick);
    page.txtClan->setText(c.clan);
    click(page.cmdNext);
    const auto boxes = dialogs.takeMessages();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(loadedWindows(forms), Names{"firstuseconfig"});
        // Stored as typed, blanks included (which a read trims again).
        EXPECT_EQ(iniBytes(), "[MISC]\r\nfirstuse=yes\r\nuser=" + c.nick.toLatin1() +
                                  "\r\ncompany=" + c.clan.toLatin1() + "\r\n");
        // The checks below read `page`, which is no longer loaded once the names were accepted, so
        // an accepted case has to end here.
        return;
    }
    // An assertion that stops the test, because the lines below index boxes[0].
    ASSERT_EQ(boxes.size(), 1u) << "only the first missing box is reported";
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse2"});
    EXPECT_EQ(page.txtNick->text(), c.nick);
    EXPECT_EQ(page.txtClan->text(), c.clan);
    EXPECT_EQ(setting("MISC", "user"), "<missing>");
    EXPECT_EQ(setting("MISC", "company"), "<missing>");
}

const QString nicknameMessage = "Please enter a nickname";
const QString clanMessage = "Please enter an organisation name or a clan name";

// The row both_empty expects the nickname message because the name is checked before the clan. The
// row blanks_pass shows that the check is for empty text only: two blanks and one blank are
// accepted and stored as they are. The labels become part of the test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardNames,
    ::testing::Values(NameCase{"both_empty", "", "", nicknameMessage, "Nickname"},
                      NameCase{"no_name", "", "Red", nicknameMessage, "Nickname"},
                      NameCase{"no_clan", "Bob", "", clanMessage, "Organisation"},
                      NameCase{"blanks_pass", "  ", " ", {}, {}},
                      NameCase{"both_filled", "Bob", "Red Team", {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The first key goes to the page itself and the second to the clan box, so Return has to work as
// Next from inside a text field too.
TEST_F(Wizard, EnterClicksNextOnEachPage) {
    forms.show<firstuse1>();
    QTest::keyClick(&loaded<firstuse1>(), Qt::Key_Return);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse2"});
    loaded<firstuse2>().txtNick->setText("n");
    loaded<firstuse2>().txtClan->setText("c");
    QTest::keyClick(loaded<firstuse2>().txtClan, Qt::Key_Return);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuseconfig"});
}

// Here show() is called for four pages in turn without a click between them, so they stay loaded
// side by side, and close() must not unload a single one.
TEST_F(Wizard, PagesHaveNoWayOutButTheirButtons) {
    forms.show<firstuse1>().close();
    forms.show<firstuse2>().close();
    forms.show<firstuseconfig>().close();
    forms.show<firstusedone>().close();
    // The parentheses keep the commas inside the braces from being read as separators of macro
    // arguments.
    EXPECT_EQ(loadedWindows(forms),
              (Names{"firstuse1", "firstuse2", "firstuseconfig", "firstusedone"}));
    // Escape is tried apart from close(), since Qt dialogs dismiss themselves on that key by
    // default.
    QTest::keyClick(&loaded<firstuse2>(), Qt::Key_Escape);
    EXPECT_TRUE(forms.isLoaded<firstuse2>());
}

// The Finish, from what page 3 stored.
struct FinishCase {
    const char* label;
    QByteArray gamedir; // the lines of GAMEDIR before the Finish
    QByteArray tfc;     // the MISC/tfc line, or empty for none
    QString valve;
    QString tfcdir; // "<missing>" when the key is removed
    QString dds;
};

// Same arrangement as WizardNames, with the stored settings as the input in place of typed text.
class WizardFinish : public SetupTest, public ::testing::WithParamInterface<FinishCase> {};

// The page is opened directly, so its input is just what the settings hold. Finish cuts four
// characters from maps for valve, four from tfcmaps for tfcdir, and six from program for dds. The
// key tfcdir is written only when MISC/tfc is exactly "true"; otherwise an older value is removed.
TEST_P(WizardFinish, DerivesTheGameFoldersAndMarksTheFirstUseDone) {
    const FinishCase& c = GetParam();
    // The tfc line lands between firstuse and the GAMEDIR header, so a row must give it with its
    // own line end or leave it empty.
    writeIni("[MISC]\r\nfirstuse=yes\r\n" + c.tfc + "[GAMEDIR]\r\n" + c.gamedir);
    click(forms.show<firstusedone>().cmdFinish);
    EXPECT_EQ(setting("GAMEDIR", "valve"), c.valve);
    EXPECT_EQ(setting("GAMEDIR", "tfcdir"), c.tfcdir);
    EXPECT_EQ(setting("GAMEDIR", "dds"), c.dds);
    EXPECT_EQ(setting("MISC", "firstuse"), "no");
    if (c.tfc.isEmpty()) {
        // Without MISC/tfc the main window finds the program not configured.
        const auto boxes = dialogs.takeMessages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "You did not configure completly the Kestrune");
        // The Configuration dialog is loaded next to the main window here, whereas a stored tfc
        // value, true or false, brings up the main window alone.
        EXPECT_EQ(loadedWindows(forms), (Names{"config", "sp"}));
    } else {
        EXPECT_EQ(loadedWindows(forms), Names{"sp"});
    }
}

// A slash and 120 letters, 121 characters in all, to show that a long value is not shortened
// before the cut.
const QByteArray longFolder = "/" + QByteArray(120, 'x');

// The cuts go by length and never look at the text: "/hl/levels" minus four characters leaves
// "/hl/le". A value no longer than the cut gives an empty text, as "maps" does for valve and "hl"
// for dds. A missing path reads as "error", so valve and tfcdir become "e" while dds, which loses
// six characters, becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardFinish,
    ::testing::Values(
        FinishCase{"tfc_true",
                   "program=C:\\HL\\hl.exe\r\nmaps=C:\\HL\\valve\\maps\r\n"
                   "tfcmaps=C:\\HL\\tfc\\maps\r\n",
                   "tfc=true\r\n", "C:\\HL\\valve\\", "C:\\HL\\tfc\\", "C:\\HL\\"},
        FinishCase{"tfc_false_removes_an_earlier_tfcdir",
                   "program=/hl/hl.exe\r\nmaps=/hl/valve/maps\r\ntfcmaps=/hl/tfc/maps\r\n"
                   "tfcdir=/old/\r\n",
                   "tfc=false\r\n", "/hl/valve/", "<missing>", "/hl/"},
        FinishCase{"tfc_missing", "program=/hl/hl.exe\r\nmaps=/hl/valve/maps\r\ntfcdir=/old/\r\n",
                   "", "/hl/valve/", "<missing>", "/hl/"},
        FinishCase{"tfc_in_other_case_is_not_true",
                   "program=/hl/hl.exe\r\nmaps=/hl/valve/maps\r\ntfcmaps=/hl/tfc/maps\r\n",
                   "tfc=True\r\n", "/hl/valve/", "<missing>", "/hl/"},
        FinishCase{"cuts_count_characters_only", "program=/hl/hl.bin\r\nmaps=/hl/levels\r\n", "",
                   "/hl/le", "<missing>", "/hl/"},
        FinishCase{"four_character_maps_gives_an_empty_value", "program=/hl.exe\r\nmaps=maps\r\n",
                   "", "", "<missing>", "/"},
        FinishCase{"too_short_values_give_empty_texts", "program=hl\r\nmaps=/\r\ntfcmaps=C:\\\r\n",
                   "tfc=true\r\n", "", "", ""},
        FinishCase{"missing_paths_read_as_error", "", "tfc=true\r\n", "e", "e", ""},
        FinishCase{"long_paths_are_cut_from_their_whole_text",
                   "program=" + longFolder + "/hl.exe\r\nmaps=" + longFolder + "/maps\r\n", "",
                   QString::fromLatin1(longFolder + "/"), "<missing>",
                   QString::fromLatin1(longFolder + "/")}),
    [](const auto& info) { return std::string(info.param.label); });

// Compares the whole file: firstuse changes in its place, the existing lines keep their order, and
// the new keys follow at the end of GAMEDIR as valve, tfcdir, dds. Writing them in another order
// would fail here though the values were right.
TEST_F(Wizard, FinishWritesItsKeysInOrder) {
    writeIni("[MISC]\r\nfirstuse=yes\r\ntfc=true\r\n[GAMEDIR]\r\nmaps=/v/maps\r\n"
             "tfcmaps=/t/maps\r\nprogram=/hl.exe\r\n");
    click(forms.show<firstusedone>().cmdFinish);
    EXPECT_EQ(iniBytes(), "[MISC]\r\nfirstuse=no\r\ntfc=true\r\n[GAMEDIR]\r\nmaps=/v/maps\r\n"
                          "tfcmaps=/t/maps\r\nprogram=/hl.exe\r\nvalve=/v/\r\ntfcdir=/t/\r\n"
                          "dds=/\r\n");
}

// A failed save must not hold the user on a page. Next stores two values, yet the two failures
// come as one message, and the following page is loaded all the same.
TEST_F(Wizard, SettingsThatCannotBeSavedAreReportedAndTheWizardGoesOn) {
    blockSettingsFile();
    firstuse2& page = forms.show<firstuse2>();
    page.txtNick->setText("Bob");
    page.txtClan->setText("Red");
    click(page.cmdNext);
    auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u) << "one report for the handler's writes";
    EXPECT_TRUE(boxes[0].text.startsWith("The settings were not saved: "));
    EXPECT_TRUE(boxes[0].text.contains(iniPath())) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuseconfig"});

    // Page 3 is still loaded from the click above and would otherwise appear in the final list of
    // windows.
    forms.unload<firstuseconfig>();
    click(forms.show<firstusedone>().cmdFinish);
    boxes = dialogs.takeMessages();
    // The second box comes because MISC/tfc could not be stored or read, the same state as a
    // Finish without a tfc line.
    ASSERT_EQ(boxes.size(), 2u) << "the failed writes, then the main window's own report";
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes[1].text, "You did not configure completly the Kestrune");
    EXPECT_EQ(loadedWindows(forms), (Names{"config", "sp"}));
}

// Checks by colour, without reading the digits: in each of the three pictures the current step's
// area must hold bright pixels and no dark ones, and the other two areas the reverse.
TEST(WizardPictures, EachStepPictureHighlightsItsOwnDigit) {
    for (int current = 1; current <= 3; ++current) {
        const QImage image = wizardpictures::stepPicture(current).toImage();
        EXPECT_EQ(image.size(), QSize(100, 200));
        // The lowest pixel of the left edge, as rows run from 0 to 199.
        EXPECT_EQ(image.pixelColor(0, 199), QColor(Qt::black));
        for (int step = 1; step <= 3; ++step) {
            int bright = 0;
            int dark = 0;
            const QRect area = wizardpictures::digitArea(step);
            // QRect::bottom() and right() are the last row and column inside the rectangle, hence
            // the <= in both loops.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Adds 1 for an exact match and 0 otherwise. A pixel of a blended shade, as on
                    // a smoothed edge, counts for neither colour, which is why the checks below
                    // ask for more than 50 and not for an exact number.
                    bright += pixel == wizardpictures::brightViolet;
                    dark += pixel == wizardpictures::darkViolet;
                }
            if (step == current) {
                EXPECT_GT(bright, 50) << "step " << current << ", digit " << step;
                EXPECT_EQ(dark, 0) << "step " << current << ", digit " << step;
            } else {
                EXPECT_EQ(bright, 0) << "step " << current << ", digit " << step;
                EXPECT_GT(dark, 50) << "step " << current << ", digit " << step;
            }
        }
    }
    EXPECT_EQ(wizardpictures::productLogo().size(), QSize(227, 174));
}

// Next and Previous never make the wizard change its size or jump on the screen.
TEST_F(Wizard, PagesHaveOneSizeAndPlace) {
    writeIni("[MISC]\r\nfirstuse=yes\r\n");
    std::vector<std::pair<std::string, QRect>> pages;
    // Copies the geometry at once, so it must be called while the page is loaded, before the click
    // that leaves it. frameGeometry() takes in the window frame, so a shift of the title bar would
    // show as well.
    auto note = [&](const char* name, const QWidget& page) {
        pages.emplace_back(name, page.frameGeometry());
    };
    note("firstuse1", forms.show<firstuse1>());
    click(loaded<firstuse1>().cmdNext);
    note("firstuse2", loaded<firstuse2>());
    loaded<firstuse2>().txtNick->setText("Bob");
    loaded<firstuse2>().txtClan->setText("Red");
    click(loaded<firstuse2>().cmdNext);
    note("firstuseconfig", loaded<firstuseconfig>());
    loaded<firstuseconfig>().program->setText("/games/hl/hl.exe");
    loaded<firstuseconfig>().txtMaps->setText("/games/hl/valve/maps");
    click(loaded<firstuseconfig>().cmdFinish);
    note("firstusedone", loaded<firstusedone>());
    // Each page is held against the first one, and the trace puts the page's name into a failure
    // message.
    for (const auto& [name, geometry] : pages) {
        SCOPED_TRACE(name);
        EXPECT_EQ(geometry, pages.front().second);
    }
    // Unloads the last page directly; a click on its cmdFinish would bring up the main window.
    forms.unload<firstusedone>();
}

// Checks relations between the controls and not fixed coordinates, so the page may be rearranged
// as long as labels stay left of their boxes and the name stays above the clan.
TEST_F(Wizard, SecondPageLabelsStandBesideTheirBoxes) {
    firstuse2& page = forms.show<firstuse2>();
    const std::pair<QWidget*, QWidget*> pairs[] = {{page.Label2, page.txtNick},
                                                   {page.Label3, page.txtClan}};
    for (const auto& [label, box] : pairs) {
        SCOPED_TRACE(label->objectName().toStdString());
        // geometry() is relative to the parent widget, so the comparisons below mean something
        // only while label and box share one parent.
        const QRect labelPlace = label->geometry();
        const QRect boxPlace = box->geometry();
        EXPECT_LE(labelPlace.right(), boxPlace.left()) << "the label is left of its box";
        // The label's vertical middle must fall within the box's height; the two may differ in
        // height.
        EXPECT_TRUE(labelPlace.center().y() >= boxPlace.top() &&
                    labelPlace.center().y() <= boxPlace.bottom())
            << "the label is on its box's row";
    }
    // The boxes must not overlap vertically, so a label's middle can lie in the row of one box
    // only.
    EXPECT_LT(page.txtNick->geometry().bottom(), page.txtClan->geometry().top());
    forms.unload<firstuse2>();
}

// Compares the pictures as QImage, whose == looks at the contents; QPixmap offers no such
// comparison. Pages 1 to 3 must each carry the picture of their own step, while the last page is
// checked for size, the same 227 by 174 as productLogo().
TEST_F(Wizard, PagesShowTheirPictures) {
    EXPECT_EQ(forms.get<firstuse1>().Picture1->pixmap().toImage(),
              wizardpictures::stepPicture(1).toImage());
    EXPECT_EQ(forms.get<firstuse2>().Picture1->pixmap().toImage(),
              wizardpictures::stepPicture(2).toImage());
    EXPECT_EQ(forms.get<firstuseconfig>().Picture1->pixmap().toImage(),
              wizardpictures::stepPicture(3).toImage());
    EXPECT_EQ(forms.get<firstusedone>().Picture1->size(), QSize(227, 174));
}

} // namespace
