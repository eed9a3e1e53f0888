/*
 * Drives the connection tool through its named controls and checks the start request that a press
 * on Launch produces. A test usually writes the ini file, shows the window, fills the boxes,
 * clicks, and then reads what the fixture's process starter and dialogs recorded. Other tests
 * cover the window's opening state, its menu item and the end of the program with its last window.
 * The final test replaces the recording starter with the real one and runs a script, to see which
 * arguments arrive in a new process.
 */
#include "formstest.h"

#include "launcher/connect.h"
#include "launcher/sp.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

namespace {

class ConnectTool : public FormsTest {
protected:
    // A configured program, so that the main window comes up quietly when it is shown.
    void configure(const QString& program) {
        // mkpath also succeeds when the folder is already there, so configure can be called once
        // per case in a loop.
        QDir(programFolder()).mkpath(QStringLiteral("maps"));
        writeIni("[MISC]\r\ntfc=false\r\n[GAMEDIR]\r\nprogram=" + program.toLocal8Bit() +
                 "\r\nmaps=" + QDir(programFolder()).filePath("maps").toLocal8Bit() + "\r\n");
    }

    // The reference is for use until the tool is unloaded; tests that open it again take a new
    // one.
    connectTool& open() { return forms.show<connectTool>(); }

    // click() runs the connected handler before it returns, so callers can look at the recorded
    // starts right away.
    void press(connectTool& window) { control<QPushButton>(&window, "cmdLaunch")->click(); }
};

struct LaunchCase {
    const char* name;
    QString storedProgram;
    QString address;
    std::optional<QString> port; // nothing: the port as the window opens
    bool closeChecked;
    QString program;
    QString arguments;
};

TEST_F(ConnectTool, LaunchStartsTheStoredProgramWithTheConnectCommand) {
    // Makes a path of 154 characters: 7 in front, 140 in the middle and 7 at the end. It must
    // reach the starter uncut.
    const QString longPath = "/games/" + QString(140, 'x') + "/hl.exe";
    // Beyond Qt's usual limit of 32,767 characters for a text box.
    const QString longAddress(40000, QLatin1Char('a'));
    const QString longPort(40000, QLatin1Char('1'));
    const LaunchCase cases[] = {
        {"address and default port", "/games/hl/hl.exe", "192.168.0.5", std::nullopt, false,
         "/games/hl/hl.exe", " -console +connect 192.168.0.5:27015"},
        {"empty address", "/games/hl/hl.exe", "", std::nullopt, false, "/games/hl/hl.exe",
         " -console +connect :27015"},
        {"emptied port", "/games/hl/hl.exe", "server.example", "", false, "/games/hl/hl.exe",
         " -console +connect server.example:"},
        {"typed texts unchanged", "/games/hl/hl.exe", " 10.0.0.1 ", "27 016", false,
         "/games/hl/hl.exe", " -console +connect  10.0.0.1 :27 016"},
        {"blanks in the path", "C:/Program Files/Half Life/hl.exe", "1.2.3.4", std::nullopt, false,
         "C:/Program Files/Half Life/hl.exe", " -console +connect 1.2.3.4:27015"},
        {"a path longer than a short buffer", longPath, "1.2.3.4", std::nullopt, false, longPath,
         " -console +connect 1.2.3.4:27015"},
        {"close checked changes nothing", "/games/hl/hl.exe", "1.2.3.4", "27016", true,
         "/games/hl/hl.exe", " -console +connect 1.2.3.4:27016"},
        {"texts of any length", "/games/hl/hl.exe", longAddress, longPort, false,
         "/games/hl/hl.exe", " -console +connect " + longAddress + ":" + longPort},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.storedProgram);
        // Requests pile up in the recorder, so the count of one and the index 0 below hold only
        // after it is emptied for each case.
        processes.starts.clear();
        connectTool& window = open();
        control<QLineEdit>(&window, "ipadress")->setText(c.address);
        // No value leaves the box alone and so tests its 27015, while an empty string clears it
        // and gives a line ending in the colon.
        if (c.port)
            control<QLineEdit>(&window, "port")->setText(*c.port);
        control<QCheckBox>(&window, "close")->setChecked(c.closeChecked);
        press(window);

        // Stops before starts[0] is read if nothing was recorded.
        ASSERT_EQ(processes.starts.size(), 1u);
        const StartRequest& start = processes.starts[0];
        EXPECT_EQ(start.program, c.program);
        EXPECT_EQ(start.arguments, c.arguments);
        EXPECT_TRUE(start.workingFolder.isEmpty()) << "the game starts in its own folder";
        EXPECT_EQ(start.style, WindowStyle::MaximizedFocus);
        EXPECT_TRUE(forms.isLoaded<connectTool>()) << "the window stays open";
        // Launching must not bring up the main window as a side effect.
        EXPECT_FALSE(forms.isLoaded<sp>());
        // No settling here: the program would end with its last window.
        forms.unload<connectTool>();
    }
}

// Shows that the boxes are read at each press and not once at opening: the first request carries
// the port 27015 the window opened with, the second the 27020 typed in between. The first request
// stays in the recorder.
TEST_F(ConnectTool, EachPressStartsOneMoreGame) {
    configure("/games/hl/hl.exe");
    connectTool& window = open();
    control<QLineEdit>(&window, "ipadress")->setText("1.2.3.4");
    press(window);
    control<QLineEdit>(&window, "port")->setText("27020");
    press(window);
    ASSERT_EQ(processes.starts.size(), 2u);
    EXPECT_EQ(processes.starts[0].arguments, " -console +connect 1.2.3.4:27015");
    EXPECT_EQ(processes.starts[1].arguments, " -console +connect 1.2.3.4:27020");
    forms.unload<connectTool>();
}

TEST_F(ConnectTool, MissingProgramStartsErrorAndAFailedStartSaysWhy) {
    // Without a GAMEDIR section there is no stored program. The text "error" then stands in for
    // the path and is handed to the starter like any other program.
    writeIni("[MISC]\r\ntfc=false\r\n");
    // Set before the press, because the starter's answer is what the window turns into a message.
    processes.nextResult = {false, "error is not a full path."};
    connectTool& window = open();
    control<QLineEdit>(&window, "ipadress")->setText("1.2.3.4");
    press(window);

    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].program, "error");
    const auto messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "error is not a full path.");
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(control<QLineEdit>(&window, "ipadress")->text(), "1.2.3.4") << "nothing is lost";
    EXPECT_TRUE(forms.isLoaded<connectTool>());

    // The failed start must leave the button working; this checks only that a second request was
    // made.
    press(window); // the next press tries again
    EXPECT_EQ(processes.starts.size(), 2u);
    forms.unload<connectTool>();
}

// Typed values belong to one showing of the window. All three inputs are changed before unloading,
// so a value that survived would show in the second window.
TEST_F(ConnectTool, OpensWithTheDefaultPortAndAnEmptyAddressEachTime) {
    configure("/games/hl/hl.exe");
    connectTool& first = open();
    EXPECT_EQ(first.objectName(), "connect");
    EXPECT_EQ(first.windowTitle(), "Half-Life Connection Tool");
    EXPECT_EQ(control<QGroupBox>(&first, "Frame1")->title(), "Server informations : ");
    EXPECT_EQ(control<QLabel>(&first, "Label1")->text(), "IP adress : ");
    EXPECT_EQ(control<QLabel>(&first, "sv_port")->text(), "Port : ");
    EXPECT_EQ(control<QMenu>(&first, "mnuFile")->title(), "&File");
    EXPECT_EQ(control<QAction>(&first, "mnuFileitmKRUN")->text(), "&Kestrune ...");
    EXPECT_EQ(control<QCheckBox>(&first, "close")->text(), "Close");
    EXPECT_EQ(control<QPushButton>(&first, "cmdLaunch")->text(), "Launch");
    control<QLineEdit>(&first, "ipadress")->setText("1.2.3.4");
    control<QLineEdit>(&first, "port")->setText("1");
    control<QCheckBox>(&first, "close")->setChecked(true);
    forms.unload<connectTool>();

    connectTool& second = open();
    EXPECT_EQ(control<QLineEdit>(&second, "ipadress")->text(), "");
    EXPECT_EQ(control<QLineEdit>(&second, "port")->text(), "27015");
    EXPECT_FALSE(control<QCheckBox>(&second, "close")->isChecked());
    forms.unload<connectTool>();
}

// The main window has to be visible by the time the tool is gone; with a window left, settling
// does not end the program. The item starts no game.
TEST_F(ConnectTool, MenuItemBringsTheMainWindowBackAndUnloadsTheTool) {
    configure("/games/hl/hl.exe");
    connectTool& window = open();
    control<QAction>(&window, "mnuFileitmKRUN")->trigger();
    EXPECT_FALSE(forms.isLoaded<connectTool>());
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    settle();
    EXPECT_FALSE(ended());
    EXPECT_TRUE(processes.starts.empty());
    forms.unload<sp>();
}

// Here close() is used instead of unload, as the user's close box would do, and no main window is
// loaded. Settling gives the program the chance to end, which the other tests avoid by unloading
// without it.
TEST_F(ConnectTool, CloseBoxEndsTheProgramWhenTheToolIsTheLastWindow) {
    configure("/games/hl/hl.exe");
    open().close();
    EXPECT_FALSE(forms.isLoaded<connectTool>());
    settle();
    EXPECT_TRUE(ended());
    EXPECT_FALSE(forms.isLoaded<sp>());
}

// The game itself, started for real: a script in a folder with blanks that writes each argument
// it receives on a line of its own.
TEST_F(ConnectTool, RealStartKeepsThePathWholeAndNoShellReadsTheTexts) {
    // The blank in the folder name would split the program path if path and arguments were joined
    // into one string and cut at blanks.
    const QString folder = QDir(programFolder()).filePath("Half Life");
    const QString game = folder + "/hl.exe";
    const QString out = QDir(programFolder()).filePath("args.txt");
    const QString marker = QDir(programFolder()).filePath("shell-ran");
    // The script writes to a ".tmp" name and renames it when done, so args.txt appears only with
    // its full content and the wait below cannot catch it half written.
    writeFile(game, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                        out.toLocal8Bit() + ".tmp\"\nmv \"" + out.toLocal8Bit() + ".tmp\" \"" +
                        out.toLocal8Bit() + "\"\n");
    // A script can be started directly only with the execute permission.
    QFile::setPermissions(game, QFile::permissions(game) | QFileDevice::ExeOwner);
    configure(game);

    // Only the starter is real; the other services stay the fixture's. Locals are destroyed in
    // reverse order, so the forms go before the services and the starter they are built on.
    DetachedProcessStarter realStarter;
    Services realServices{dialogs, realStarter, userSettings, random, programFolder()};
    Forms realForms(realServices, [] {});
    connectTool& window = realForms.show<connectTool>();
    // A shell would take the semicolon as the end of a command, expand $IFS to white space and run
    // touch on the marker. The backquotes in the port would do the same by another route.
    control<QLineEdit>(&window, "ipadress")->setText("1.2.3.4;touch$IFS" + marker.toLocal8Bit());
    control<QLineEdit>(&window, "port")->setText("27015`touch " + marker + "`");
    control<QPushButton>(&window, "cmdLaunch")->click();

    // The started process is detached, so its output file is the sign that it ran. The wait keeps
    // the event loop going and gives up after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    // Arguments are cut at blanks and nowhere else: the blank typed inside the port splits it, so
    // the script receives four arguments, with the semicolon, dollar sign and backquotes intact.
    EXPECT_EQ(readFile(out), "-console\n+connect\n1.2.3.4;touch$IFS" + marker.toLocal8Bit() +
                                 ":27015`touch\n" + marker.toLocal8Bit() + "`\n");
    EXPECT_FALSE(QFile::exists(marker));
    // This window belongs to realForms, so the fixture's own forms cannot unload it.
    realForms.unload(window);
}

} // namespace
