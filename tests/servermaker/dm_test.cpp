/*
 * Drives the deathmatch server window through its own controls and checks three effects: the bytes
 * of krun.cfg, the message boxes and the requested program starts. The fixture lays out a game
 * folder with maps and an ini that points to it; a test that needs other settings rewrites the ini
 * before it opens the window. Boxes and starts are recorded instead of shown or run, and taking
 * the recorded boxes empties that record, so a test takes them between two actions it wants to
 * tell apart. Starts add up over a test. Loops that change the ini unload the window at the end of
 * each round, so the next round opens a new one.
 */
#include "formstest.h"
#include "printers.h"

#include "forms/colours.h"
#include "launcher/sp.h"
#include "servermaker/dm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <tuple>

namespace {

// What krun.cfg holds when no option is ticked, in file order. Lines from ticked options go before
// these and the password line goes after them, so the tests build their expectations by adding to
// either end.
const QStringList initialLines = {"mp_fraglimit 0", "maxplayers 32", "sv_gravity 800",
                                  "sv_maxspectators 0", "hostname My party - KRUN"};

// Ends every line with CR LF, the last one included: five lines give five line ends, and an empty
// list gives no bytes at all.
QByteArray crLfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    return bytes;
}

class DmWindow : public FormsTest {
protected:
    // Runs before each test and leaves the folders and the ini ready, but opens no window, so a
    // test can still change the settings first.
    void SetUp() override {
        // Every stored path longer than the fixed buffers of 100 or 200, and with blanks in it.
        game = programFolder() + "/Games/" + QString(200, 'g') + "/Half Life";
        // Keeps its trailing slash because the file name is appended to it with no separator;
        // mapsFolder has none, and users of it add their own.
        valve = game + "/valve/";
        mapsFolder = valve + "maps";
        // Guards the premise of the long paths. A fatal failure here ends the set-up, and the test
        // body is then not run.
        ASSERT_GT(mapsFolder.size(), 200);
        ASSERT_TRUE(QDir().mkpath(valve));
        // readme.txt is there to be left out of the list, and crossfire is created before bounce
        // so that a sorted list differs from the order of creation.
        for (const char* map : {"crossfire.bsp", "bounce.bsp", "readme.txt"})
            writeFile(mapsFolder + "/" + map);
        writeSettings(valve);
    }

    // Stores both folders exactly as passed. An empty maps argument stands for the fixture's own
    // maps folder, so a test that wants the key absent has to write the ini by itself.
    void writeSettings(const QString& valveFolder, const QString& maps = {}) {
        writeIni("[MISC]\r\nfirstuse=no\r\ntfc=false\r\n[GAMEDIR]\r\nprogram=" +
                 (game + "/hl.exe").toLocal8Bit() +
                 "\r\nmaps=" + (maps.isEmpty() ? mapsFolder : maps).toLocal8Bit() +
                 "\r\nvalve=" + valveFolder.toLocal8Bit() + "\r\n");
    }

    // Plain joining, which works because valve ends in a slash: ".../valve/" becomes
    // ".../valve/krun.cfg".
    QString cfgPath() const { return valve + "krun.cfg"; }
    // Reads the disk at each call, so after a second save it gives the new contents and not those
    // of the first.
    QByteArray cfg() const { return readFile(cfgPath()); }

    // The window belongs to forms. The reference must not be used once the window is unloaded,
    // whether by unload, by closing it or through the menu.
    DM& open() { return forms.show<DM>(); }

    // Makes the item current and no more; the window takes the map over when cmdMapSel is clicked.
    // A failed assertion returns from this helper alone, so the calling test goes on.
    static void selectMap(DM& dm, const QString& file) {
        const QList<QListWidgetItem*> items = dm.maps->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << file.toStdString();
        dm.maps->setCurrentItem(items.constFirst());
    }

    // The one box shown since the last call.
    MessageRequest oneMessage() {
        // Takes the boxes out of the record, which is why some tests call it just to clear the way
        // for the next step. It uses EXPECT because ASSERT cannot leave a function that returns a
        // value, and hands back a default request when there is no box, so front() is not called
        // on an empty vector.
        const std::vector<MessageRequest> shown = dialogs.takeMessages();
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? MessageRequest{} : shown.front();
    }

    QString game;
    QString valve;
    QString mapsFolder;
};

// Pins the state straight after loading, before any control is touched.
TEST_F(DmWindow, LoadListsTheMapsAndGreysThePasswordBox) {
    DM& dm = open();
    EXPECT_TRUE(dm.isVisible());
    EXPECT_EQ(dm.windowTitle(), "Half-Life Deathmatch Maker");
    QStringList listed;
    for (int row = 0; row < dm.maps->count(); ++row)
        listed << dm.maps->item(row)->text();
    // The text file is missing and the names are in alphabetical order, extension included.
    EXPECT_EQ(listed, (QStringList{"bounce.bsp", "crossfire.bsp"}));
    EXPECT_TRUE(dm.maps->selectedItems().isEmpty());
    EXPECT_FALSE(dm.passwordvalue->isEnabled());
    EXPECT_EQ(backColour(dm.passwordvalue), ColourRole::ScrollBar);
    EXPECT_EQ(dm.passwordvalue->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dm.password->palette().color(QPalette::Window), colour(ColourRole::ScrollBar));
    // The disabled box must show its text in the ordinary window text colour, so the Disabled
    // group is checked beside the Active one; a default palette could give it a paler shade there.
    for (const auto group : {QPalette::Active, QPalette::Disabled})
        EXPECT_EQ(dm.passwordvalue->palette().color(group, QPalette::Text),
                  QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(dm.Frame1->title(), "First map selection");

    const Qt::WindowFlags flags = dm.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes leave the window no room to be resized.
    EXPECT_EQ(dm.minimumSize(), dm.maximumSize()) << "the border is fixed";
}

TEST_F(DmWindow, ControlsBearTheirCaptionsAndTooltips) {
    // One control: the object name it is looked up by, then the texts it must bear. An empty
    // tooltip means that the control must have none.
    struct Texts {
        const char* name;
        const char* caption; // a box's initial text
        const char* tooltip;
    };
    // Compared character by character, spelling and trailing blanks included, as in "Save " or
    // "Max. players : ". A changed caption has to be changed here too.
    const Texts controls[] = {
        {"sv_cheats", "Allow cheats", "Allow cheats during the Deathmatches games"},
        {"dl", "Allow downloading", "Users can download maps, skins, models, sounds, etc ..."},
        {"mp_flashlight", "Allow flashlight", "The flashlight is allowed"},
        {"ul", "Allow uploading", "Users can upload maps, skins, models, sounds, etc ..."},
        {"mp_autocrosshair", "Disable auto crosshair", "Turns off Multi-player autoaiming"},
        {"mp_forcerespawn", "Force respawn", "Are players forcd to respawn after dying?"},
        {"chase_active", "Chase view", "Enable chase view"},
        {"maxplayers", "Max. players : ", ""},
        {"maxplayersvalue", "32", ""},
        {"Label1", "Party name : ", ""},
        {"partyname", "My party - KRUN", ""},
        {"mp_friendlyfire", "Friendly fire", "Teammates cannot hurt each other during team play "},
        {"falldamage", "Disable fall damages", "Wether or not players take damage they falling"},
        {"mp_footsteps", "Foot steps sound", "Do players footsteps make sound ? "},
        {"mp_weaponstay", "Weapons stay",
         "Determines wether or not weapons stay or not after you've dying"},
        {"cl_download_ingame", "Disable download during game", ""},
        {"Label2",
         "Select here the first map you want to launch. Then exec \"krun.cfg\" in the console.",
         ""},
        {"cmdMapSel", "Select this map", ""},
        {"SelMap", "", ""},
        {"sv_gravity", "Gravity : ", ""},
        {"sv_gravityvalue", "800", "Set the gravity (default : 800)"},
        {"sv_maxspectators", "Max spectators : ", ""},
        {"maxspectatorsvalue", "0", "Set maximum number of spectators"},
        {"fraglimit", "Frag limit : ", ""},
        {"fraglimitvalue", "0", "Set the frag limit. Type \"0\" for no frag limit"},
        {"timelimit", "Time limit :", ""},
        {"timelimitvalue", "0", "Set the time limit. Type \"0\" for no time limit"},
        {"maxping", "Max. ping : ", ""},
        {"maxpingvalue", "500", ""},
        {"password", "Password :", ""},
        {"passwordvalue", "", ""},
        {"cmdHelp", "Help", ""},
        {"save", "Save ", "Save to \"krun.cfg\""},
        {"Command1", "Save and Launch", "Save to \"krun.cfg\" and launch Half-Life"},
    };
    DM& dm = open();
    for (const Texts& c : controls) {
        auto* widget = control<QWidget>(&dm, c.name);
        ASSERT_NE(widget, nullptr);
        // The caption sits in a different property for each kind of control. QAbstractButton
        // covers both check boxes and push buttons; a control of any other kind is reported, and
        // the loop goes on to the next.
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            caption = box->text();
        else if (auto* text = qobject_cast<QLabel*>(widget))
            caption = text->text();
        else
            ADD_FAILURE() << c.name << " is neither a button, a box nor a label";
        EXPECT_EQ(caption, c.caption) << c.name;
        EXPECT_EQ(widget->toolTip(), c.tooltip) << c.name;
    }
    // Group boxes have a title instead of a text, so they are checked apart from the other
    // controls.
    const std::pair<const char*, const char*> frames[] = {
        {"opt", "Options"}, {"Frame1", "First map selection"}, {"param", "Additionals parameters"}};
    for (const auto& [name, caption] : frames)
        EXPECT_EQ(control<QGroupBox>(&dm, name)->title(), caption) << name;
    EXPECT_EQ(dm.mnuFileitmKRUN->text(), "Kestrune");
    // With no submenu the entry is a plain action, which can be triggered directly.
    EXPECT_EQ(dm.mnuFileitmKRUN->menu(), nullptr);
}

TEST_F(DmWindow, BoxesAcceptAsManyTypedCharactersAsTheirLimit) {
    DM& dm = open();
    // The password box starts out disabled and would take no keys, so its check box is ticked
    // first.
    dm.password->click();
    const std::pair<const char*, int> limits[] = {
        {"maxplayersvalue", 3}, {"sv_gravityvalue", 4}, {"maxspectatorsvalue", 4},
        {"fraglimitvalue", 4},  {"timelimitvalue", 4},  {"maxpingvalue", 4},
        {"passwordvalue", 8},   {"partyname", 40},      {"SelMap", 40}};
    for (const auto& [name, limit] : limits) {
        auto* box = control<QLineEdit>(&dm, name);
        ASSERT_NE(box, nullptr);
        // The initial text counts towards the limit. Without this, maxplayersvalue would start
        // from "32" and have room for one more character instead of three.
        box->clear();
        // Forty key presses reach the largest limit in the table. A limit of 3 keeps "777" and
        // drops the other 37, while partyname keeps all forty.
        QTest::keyClicks(box, QString(40, '7'));
        EXPECT_EQ(box->text(), QString(limit, '7')) << name;
    }
}

TEST_F(DmWindow, SaveWithTheInitialOptionsWritesFiveLinesAndNamesTheWholeFolder) {
    DM& dm = open();
    dm.save->click();
    EXPECT_EQ(cfg(), crLfLines(initialLines));
    const MessageRequest saved = oneMessage();
    // The message ends with the folder and its trailing slash, without the file name. As the path
    // is over 200 characters long, a shortened one would show here.
    EXPECT_EQ(saved.text, "You're krun.cfg file has been saved in " + valve);
    EXPECT_EQ(saved.title, "Please note");
    EXPECT_EQ(saved.icon, MessageIcon::Information);
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_TRUE(dm.isVisible());
}

TEST_F(DmWindow, EachOptionCheckBoxWritesItsOwnLines) {
    // The lines each option adds when it alone is ticked. Options that switch something off write
    // a 0, and falldamage adds two lines, which stand side by side here because no other option
    // comes between them.
    const std::pair<const char*, QStringList> boxes[] = {
        {"dl", {"cl_allowdownload 1"}},
        {"ul", {"cl_allowupload 1"}},
        {"falldamage", {"mp_falldamage 0", "falldamage 1"}},
        {"mp_autocrosshair", {"mp_autocrosshair 0"}},
        {"mp_flashlight", {"mp_flashlight 1"}},
        {"sv_cheats", {"sv_cheats 1"}},
        {"mp_forcerespawn", {"mp_forcerespawn 1"}},
        {"mp_footsteps", {"mp_footsteps 1"}},
        {"mp_weaponstay", {"mp_weaponstay 1"}},
        {"mp_friendlyfire", {"mp_friendlyfire 1"}},
        {"chase_active", {"chase_active 1"}},
        {"cl_download_ingame", {"cl_download_ingame 0"}},
    };
    DM& dm = open();
    for (const auto& [name, lines] : boxes) {
        auto* box = control<QCheckBox>(&dm, name);
        ASSERT_NE(box, nullptr);
        // Ticks the box, saves, then unticks it again below, so one window serves all rounds and
        // each file holds the lines of a single option.
        box->click();
        dm.save->click();
        EXPECT_EQ(cfg(), crLfLines(lines + initialLines)) << name;
        // Drops the box that confirms the save, so that the boxes of the twelve rounds do not pile
        // up.
        dialogs.takeMessages();
        box->click();
    }
}

// The odd values in timelimitvalue and maxpingvalue neither stop the save nor reach the file.
TEST_F(DmWindow, BoxesFeedTheirLinesAndTimeLimitAndMaxPingGoNowhere) {
    DM& dm = open();
    dm.fraglimitvalue->setText("25");
    dm.maxplayersvalue->setText("");
    dm.sv_gravityvalue->setText("400");
    dm.maxspectatorsvalue->setText("3");
    dm.partyname->setText("  LAN night ");
    dm.timelimitvalue->setText("x");
    dm.maxpingvalue->setText("");
    dm.password->click();
    dm.passwordvalue->setText("pw 1");
    dm.save->click();
    // Texts are put behind their prefix untrimmed: the emptied player box leaves "maxplayers "
    // with its blank, and the two leading blanks of the party name make three after "hostname".
    // The password line comes last.
    EXPECT_EQ(cfg(),
              crLfLines({"mp_fraglimit 25", "maxplayers ", "sv_gravity 400", "sv_maxspectators 3",
                         "hostname   LAN night ", "sv_password pw 1"}));
    oneMessage();
}

// One set of box contents and the message it must lead to. Texts are given as typed, since one
// blank, two blanks and no text are treated differently.
struct ChecksCase {
    const char* name;
    QString partyname;
    bool password;
    QString passwordvalue;
    QString maxping;
    QString maxplayers;
    QString message; // empty: every check passes
    QString title;
};

// The checks run in this order: party name empty, password ticked but empty, party name of one
// blank, then max ping and max players of one blank. The first rows break several checks at once,
// so the message proves which comes first: row one breaks four and gets the party name message.
// Only the exact single blank is refused for ping and players; empty or two blanks pass.
const ChecksCase checksCases[] = {
    {"EmptyPartyNameComesFirst", "", true, "", " ", " ", "You must specify your party name",
     "Kestrune"},
    {"CheckedEmptyPassword", " ", true, "", " ", " ",
     "Please type your password or uncheck the password case", "Error !"},
    {"PartyNameOfOneBlank", " ", true, "pw", " ", " ", "You MUST type a party name", "Party name"},
    {"MaxPingOfOneBlankBeforeMaxPlayers", "p", false, "", " ", " ",
     "Please specify the maximum ping allowed", "Max ping"},
    {"MaxPlayersOfOneBlank", "p", false, "", "500", " ", "Please define the maximum player allowed",
     "Max players"},
    {"TwoBlanksAndEmptyBoxesPass", "  ", false, "", "", "", "", ""},
    {"BlanksBesideTextPass", " p", true, " ", "  ", " 3", "", ""},
};

// Lets the test framework print a case by its name. It is found through the type of its argument,
// so it has to stay in the same namespace as ChecksCase.
void PrintTo(const ChecksCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds parameters to the existing fixture. Seven cases times two buttons give fourteen tests, so
// both buttons must go through the same checks.
class DmChecks : public DmWindow,
                 public ::testing::WithParamInterface<std::tuple<ChecksCase, const char*>> {};

TEST_P(DmChecks, SaveAndSaveAndLaunchStopAtTheFirstFailedCheck) {
    const auto& [c, buttonName] = GetParam();
    DM& dm = open();
    dm.partyname->setText(c.partyname);
    if (c.password)
        dm.password->click();
    dm.passwordvalue->setText(c.passwordvalue);
    dm.maxpingvalue->setText(c.maxping);
    dm.maxplayersvalue->setText(c.maxplayers);
    // With a map name filled in, Command1 cannot stop at the missing map, and what remains are the
    // checks under test.
    dm.SelMap->setText("crossfire");
    control<QPushButton>(&dm, buttonName)->click();

    const bool launch = QString(buttonName) == "Command1";
    // A failed check gives one box and nothing else: it comes before the writing, so no file
    // appears and no game is started.
    if (!c.message.isEmpty()) {
        const MessageRequest failed = oneMessage();
        EXPECT_EQ(failed.text, c.message);
        EXPECT_EQ(failed.title, c.title);
        EXPECT_EQ(failed.icon, MessageIcon::Information);
        EXPECT_FALSE(QFileInfo::exists(cfgPath()));
        EXPECT_TRUE(processes.starts.empty());
        return;
    }
    // Looks for single lines instead of the whole file because the cases differ in their other
    // options. The line end in the search text shows that nothing follows the value.
    EXPECT_TRUE(cfg().contains("hostname " + c.partyname.toLatin1() + "\r\n"));
    EXPECT_TRUE(cfg().contains("maxplayers " + c.maxplayers.toLatin1() + "\r\n"));
    // After a success the two buttons differ: launching starts one game without any box, while
    // saving confirms with a box and starts nothing.
    if (launch) {
        EXPECT_TRUE(dialogs.takeMessages().empty());
        EXPECT_EQ(processes.starts.size(), 1u);
    } else {
        EXPECT_EQ(oneMessage().title, "Please note");
        EXPECT_TRUE(processes.starts.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, DmChecks,
                         ::testing::Combine(::testing::ValuesIn(checksCases),
                                            ::testing::Values("save", "Command1")),
                         [](const auto& info) {
                             // Joins case and button, as in "MaxPlayersOfOneBlank_save". Test
                             // names must be unique and made of letters, digits and underscores,
                             // so new case names have to keep to that.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param);
                         });

// The map is looked at after the file has been written: krun.cfg is complete although the launch
// stops, and the warning is the only box, with no confirmation of the save.
TEST_F(DmWindow, SaveAndLaunchWithoutAMapWritesTheFileAndStartsNothing) {
    DM& dm = open();
    dm.Command1->click();
    EXPECT_EQ(cfg(), crLfLines(initialLines));
    const MessageRequest warning = oneMessage();
    EXPECT_EQ(warning.text, "Please select a map");
    EXPECT_EQ(warning.title, "No map selected");
    EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(processes.starts.empty());
}

TEST_F(DmWindow, SaveAndLaunchStartsTheStoredProgramOnTheChosenMap) {
    DM& dm = open();
    selectMap(dm, "crossfire.bsp");
    dm.cmdMapSel->click();
    // The frame title shows the file name with its extension, while SelMap, which goes to the
    // game, gets the name without it.
    EXPECT_EQ(dm.Frame1->title(), "First map selection (crossfire.bsp)");
    EXPECT_EQ(dm.SelMap->text(), "crossfire");
    selectMap(dm, "bounce.bsp"); // not taken until "Select this map" is pressed again

    dm.Command1->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    const StartRequest& start = processes.starts[0];
    EXPECT_EQ(start.program, game + "/hl.exe");
    // The string is compared with its leading blank. The program travels apart from it, so the
    // blanks in the program's path need no quotes here.
    EXPECT_EQ(start.arguments, " +deathmatch 1 -console +map crossfire");
    EXPECT_EQ(start.workingFolder, "");
    EXPECT_EQ(start.style, WindowStyle::MaximizedFocus);
    EXPECT_EQ(cfg(), crLfLines(initialLines));
    EXPECT_TRUE(dm.isVisible());

    // A name typed by hand goes as typed; each press writes again and starts one more game.
    dm.SelMap->setText("de_dust2");
    // Ticking an option makes the second file differ from the first; otherwise the comparison
    // below could not tell a new write from the old file.
    dm.dl->click();
    dm.Command1->click();
    // The record still holds the first start, hence two entries, with the new one at index 1.
    ASSERT_EQ(processes.starts.size(), 2u);
    EXPECT_EQ(processes.starts[1].arguments, " +deathmatch 1 -console +map de_dust2");
    EXPECT_EQ(cfg(), crLfLines(QStringList{"cl_allowdownload 1"} + initialLines));
}

TEST_F(DmWindow, AFailedStartSaysWhy) {
    // Leaves out the program key but keeps valve, so the file can be written and the failure comes
    // from the start. The missing program is read as "error!".
    writeIni("[GAMEDIR]\r\nvalve=" + valve.toLocal8Bit() + "\r\n");
    DM& dm = open();
    dm.SelMap->setText("crossfire");
    // Has to be set before the click, as it decides how the next requested start turns out.
    processes.nextResult = {false, "error! is not a full path."};
    dm.Command1->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].program, "error!");
    const MessageRequest failed = oneMessage();
    EXPECT_EQ(failed.text, "error! is not a full path.");
    EXPECT_EQ(failed.icon, MessageIcon::Critical);
}

TEST_F(DmWindow, AFileThatCannotBeWrittenIsReportedAndNothingFollows) {
    // Two ways to make writing fail: a folder that does not exist, and a folder that bears the
    // name of the file to be written.
    const QString missing = programFolder() + "/no such folder/valve/";
    const QString inTheWay = programFolder() + "/blocked/";
    QDir().mkpath(inTheWay + "krun.cfg");
    for (const QString& folder : {missing, inTheWay}) {
        for (const char* buttonName : {"save", "Command1"}) {
            SCOPED_TRACE((folder + " " + buttonName).toStdString());
            writeSettings(folder);
            DM& dm = open();
            dm.SelMap->setText("crossfire");
            control<QPushButton>(&dm, buttonName)->click();
            const MessageRequest failed = oneMessage();
            // Only the beginning is compared, since the reason after the colon depends on the
            // cause. The single box also shows that no confirmation or map warning follows the
            // failure.
            EXPECT_TRUE(failed.text.startsWith("The server configuration file " + folder +
                                               "krun.cfg cannot be written: "))
                << failed.text.toStdString();
            EXPECT_EQ(failed.icon, MessageIcon::Critical);
            EXPECT_TRUE(processes.starts.empty());
            // The next round needs a new window that goes by the settings written for it.
            forms.unload(dm);
        }
    }
    // The attempt must not create the missing folder, nor replace the folder that stands in the
    // way.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QFileInfo(inTheWay + "krun.cfg").isDir());
}

TEST_F(DmWindow, WithoutADataFolderNothingIsWrittenAndTheUserIsTold) {
    writeIni("[GAMEDIR]\r\nmaps=" + mapsFolder.toLocal8Bit() + "\r\n");
    const QString previous = QDir::currentPath();
    // A relative path would be resolved against the current folder, so the test moves to the one
    // it searches afterwards. The current folder is shared by the whole process and is put back
    // before the checks, whatever they find.
    ASSERT_TRUE(QDir::setCurrent(programFolder()));
    DM& dm = open();
    dm.save->click();
    dm.SelMap->setText("crossfire");
    dm.Command1->click();
    QDir::setCurrent(previous);
    // This is where the file would land if the text for a missing key were used as a folder, since
    // the name is appended without a separator.
    EXPECT_FALSE(QFileInfo::exists(programFolder() + "/error!krun.cfg"));
    EXPECT_TRUE(processes.starts.empty());
    const auto shown = dialogs.takeMessages();
    // One box for each button: saving and launching both refuse. The text must name the ini
    // section and key and the ini file, so that the user knows what to fill in.
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) {
        EXPECT_TRUE(box.text.contains("GAMEDIR/valve")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(iniPath())) << box.text.toStdString();
        EXPECT_EQ(box.icon, MessageIcon::Critical);
    }
}

TEST_F(DmWindow, ADataFolderThatIsNoFullPathIsRefused) {
    // Here the key is present but holds no full path, which leads to another message than an
    // absent key. If "valve/" were accepted, the file would land in valve/krun.cfg under the
    // current folder.
    for (const QByteArray& stored : {QByteArray(""), QByteArray("valve/")}) {
        SCOPED_TRACE(stored.toStdString());
        writeIni("[GAMEDIR]\r\nvalve=" + stored + "\r\nmaps=" + mapsFolder.toLocal8Bit() +
                 "\r\n");
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(programFolder()));
        DM& dm = open();
        dm.save->click();
        QDir::setCurrent(previous);
        EXPECT_FALSE(QFileInfo::exists(programFolder() + "/" + stored + "krun.cfg"));
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains("is not a full path")) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].icon, MessageIcon::Critical);
        forms.unload(dm);
    }
}

TEST_F(DmWindow, MissingMapsFolderGivesAnEmptyListAndSelectChangesNothing) {
    for (const QString& maps : {programFolder() + "/nowhere", QString("error")}) {
        SCOPED_TRACE(maps.toStdString());
        writeSettings(valve, maps);
        DM& dm = open();
        EXPECT_TRUE(dm.isVisible());
        EXPECT_EQ(dm.maps->count(), 0);
        // Some text of the user's own, to show that pressing the select button with nothing
        // selected does not clear or replace it.
        dm.SelMap->setText("typed");
        dm.cmdMapSel->click();
        EXPECT_EQ(dm.Frame1->title(), "First map selection");
        EXPECT_EQ(dm.SelMap->text(), "typed");
        forms.unload(dm);
    }
    // A list with maps but none selected: the same.
    writeSettings(valve);
    DM& dm = open();
    dm.cmdMapSel->click();
    EXPECT_EQ(dm.Frame1->title(), "First map selection");
    EXPECT_EQ(dm.SelMap->text(), "");
}

// Ticking the box governs three things together: whether the password can be edited, its
// background colour and whether its line is written. The text itself survives the unticking.
TEST_F(DmWindow, PasswordBoxFollowsItsCheckBoxAndKeepsItsText) {
    DM& dm = open();
    dm.password->click();
    EXPECT_TRUE(dm.passwordvalue->isEnabled());
    EXPECT_EQ(backColour(dm.passwordvalue), ColourRole::WindowBackground);
    dm.passwordvalue->setText("hunter2");

    dm.password->setFocus();
    QTest::keyClick(dm.password, Qt::Key_Space); // the keyboard toggles it too
    EXPECT_FALSE(dm.password->isChecked());
    EXPECT_FALSE(dm.passwordvalue->isEnabled());
    EXPECT_EQ(backColour(dm.passwordvalue), ColourRole::ScrollBar);
    EXPECT_EQ(dm.passwordvalue->text(), "hunter2");
    dm.save->click();
    // The box still holds the text, yet no sv_password line is written, because the check box
    // decides and not the contents.
    EXPECT_EQ(cfg(), crLfLines(initialLines));
    oneMessage();

    dm.password->click();
    EXPECT_TRUE(dm.passwordvalue->isEnabled());
    EXPECT_EQ(backColour(dm.passwordvalue), ColourRole::WindowBackground);
    dm.save->click();
    // Ticking again brings back the kept text without retyping, as the last line of the file.
    EXPECT_EQ(cfg(), crLfLines(initialLines + QStringList{"sv_password hunter2"}));
    oneMessage();
}

TEST_F(DmWindow, BackToTheMainWindowThenAgainStartsAfresh) {
    DM& first = open();
    // Moves every check box and every text away from its initial state, so that anything carried
    // over into the next window would be seen.
    for (QCheckBox* box : first.findChildren<QCheckBox*>())
        box->click();
    for (QLineEdit* box : first.findChildren<QLineEdit*>())
        box->setText("1");
    selectMap(first, "crossfire.bsp");
    first.cmdMapSel->click();

    // Unloads this window and shows sp in its place. The reference first must not be used from
    // here on.
    first.mnuFileitmKRUN->trigger();
    EXPECT_FALSE(forms.isLoaded<DM>());
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    settle();
    // Asked after settle(), so that an ending still under way would be noticed. The program goes
    // on because sp is still loaded, unlike when this window is closed.
    EXPECT_FALSE(ended());

    DM& dm = open();
    for (QCheckBox* box : dm.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    const std::pair<QLineEdit*, const char*> texts[] = {
        {dm.maxplayersvalue, "32"},  {dm.partyname, "My party - KRUN"}, {dm.SelMap, ""},
        {dm.sv_gravityvalue, "800"}, {dm.maxspectatorsvalue, "0"},      {dm.fraglimitvalue, "0"},
        {dm.timelimitvalue, "0"},    {dm.maxpingvalue, "500"},          {dm.passwordvalue, ""}};
    for (const auto& [box, text] : texts)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    EXPECT_EQ(dm.Frame1->title(), "First map selection");
    EXPECT_TRUE(dm.maps->selectedItems().isEmpty());
    EXPECT_FALSE(dm.passwordvalue->isEnabled());
    EXPECT_EQ(backColour(dm.passwordvalue), ColourRole::ScrollBar);
    // The menu entry loaded this window, so the test takes it down itself.
    forms.unload<sp>();
}

TEST_F(DmWindow, ClosingTheWindowEndsTheProgram) {
    // Closes the only window the test has loaded, without passing through the menu, and so nothing
    // takes its place.
    open().close();
    EXPECT_FALSE(forms.isLoaded<DM>());
    settle();
    EXPECT_TRUE(ended());
}

TEST_F(DmWindow, HelpSaysHowToRunTheFile) {
    open().cmdHelp->click();
    const MessageRequest help = oneMessage();
    // The pieces join into one string without line breaks, and the whole text has to match.
    EXPECT_EQ(help.text, "The Half-Life Deathmatch Maker allow you to configure your server. When "
                         "you click on save, the krun.cfg file is created in your Valve "
                         "directory. To use it, launch a server, then type exec krun.cfg in the "
                         "console.");
    EXPECT_EQ(help.title, "Help");
    EXPECT_EQ(help.icon, MessageIcon::Information);
}

} // namespace
