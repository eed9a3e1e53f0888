/*
 * Presses Generate, Launch and Launch Custom on the main window and checks the start requests that
 * come out. A click goes through the window to a process starter; the fixture's one records each
 * request in processes.starts and answers with processes.nextResult, so most tests start no
 * program. Two tests build their own registry instead, one with a starter that looks at the window
 * in the middle of a start, one with a real start of a shell script. Tests switch on the
 * close-after-launch item, mnuEdititm, where it matters whether the window survives. A message
 * must be taken from dialogs before the next one is provoked, because the helpers expect exactly
 * one.
 */
#include "mainwindowtest.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace {

class Launching : public MainWindow {
protected:
    // The window with a map chosen and its command line generated.
    sp& openWithCommandLine() {
        // The order counts: Generate reads the map box, which pick fills. With no map it would
        // show a message and leave the command box as it was.
        sp& w = open();
        pick(w, "crossfire.bsp");
        w.cmdGenerate->click();
        return w;
    }

    // The same path that configure stores when it is given none, so a launch with the default
    // settings must ask for exactly this program.
    QString hl() const { return gameFolder + "/hl.exe"; }
};

// Compares whole strings, so the space that opens a generated line counts too. The style is fixed
// here because both launches ask for the same one.
void expectStart(const StartRequest& start, const QString& program, const QString& arguments,
                 const QString& folder) {
    EXPECT_EQ(start.program, program);
    EXPECT_EQ(start.arguments, arguments);
    EXPECT_EQ(start.workingFolder, folder);
    EXPECT_EQ(start.style, WindowStyle::MaximizedFocus);
}

// Generate.

TEST_F(Launching, GenerateWithoutAMapAsksForOneAndKeepsTheBox) {
    sp& w = open();
    // A text put in beforehand tells a box left alone from one that was emptied.
    w.txtCommand->setText("kept");
    w.cmdGenerate->click();
    expectMessage("Please select a map", "No map selected !", MessageIcon::Exclamation);
    EXPECT_EQ(w.txtCommand->text(), "kept");
    forms.unload(w);
}

TEST_F(Launching, GenerateReadsTheWindowAndReplacesTheBox) {
    sp& w = open();
    pick(w, "crossfire.bsp");
    w.cheats->setChecked(true);
    w.console->setChecked(true);
    w.cmbRes->setCurrentText("800x600");
    w.txtCommand->setText("old text");
    w.cmdGenerate->click();
    // The options have a fixed order, whatever the order of the clicks above: map without its
    // extension, game type, cheats, console, width, display mode. 800x600 gives just its width, -w
    // 800, and -full comes from the display mode selected at the start.
    const QString example = " +map crossfire -deathmatch 1 -sv_cheats 1 -console -w 800 -full";
    EXPECT_EQ(w.txtCommand->text(), example);
    // Nothing has changed since the first click, so a generator that appended would give the same
    // options twice.
    w.cmdGenerate->click();
    EXPECT_EQ(w.txtCommand->text(), example) << "replaced, not extended";
    EXPECT_EQ(w.txtSelMap->text(), "crossfire.bsp") << "the box itself keeps its extension";

    // Every other control the generator reads, as the window holds it.
    w.optSP->click();
    // Medium stands at index 1 in its list and comes out as +set skill 1, in the place where
    // -deathmatch 1 stood.
    w.cmbDifficult->setCurrentText("Medium");
    w.dev->setChecked(true);
    w.chkToConsole->setChecked(true);
    w.chkNoIntro->setChecked(true);
    w.chkWave->setChecked(true);
    w.cmbAPI->setCurrentText("OpenGL");
    w.optWindow->click();
    w.txtRam->setText("128");
    w.chkJoy->setChecked(true);
    w.chkIPX->setChecked(true);
    // This text is appended as it stands, with no separator, so it brings its own leading space.
    // The long text further down has none and follows -full directly.
    w.txtAdditional->setText(" -zone 1024");
    w.cmdGenerate->click();
    EXPECT_EQ(w.txtCommand->text(),
              " +map crossfire +set skill 1 -sv_cheats 1 -console -dev -toconsole -nointro "
              "-waveonly -gl -w 800 -win -heapsize 128 -nojoy -noipx -zone 1024");

    // The skill box still says Medium, but its option gives way to -set game tfc. The rest of the
    // line was checked above, so the start is enough here.
    w.optTFC->click();
    w.cmdGenerate->click();
    EXPECT_TRUE(w.txtCommand->text().startsWith(" +map crossfire -set game tfc -sv_cheats 1"));
    forms.unload(w);
}

TEST_F(Launching, GenerateInCustomModeHasNoGameTypeOption) {
    sp& w = open();
    pick(w, "crossfire.bsp");
    // Comes after the pick, because Custom mode disables the map list and its button. Generate
    // stays enabled and still uses the map already in the box.
    w.optCustom->click();
    w.cmdGenerate->click();
    EXPECT_EQ(w.txtCommand->text(), " +map crossfire -full");
    forms.unload(w);
}

// Launch.

TEST_F(Launching, LaunchStartsTheGameByItsFullPathInItsFolder) {
    // The game's folder travels inside the request. Changing this process's own folder instead
    // would disturb relative paths elsewhere, so it must be the same afterwards.
    const QString current = QDir::currentPath();
    sp& w = openWithCommandLine();
    w.launch->click();
    // ASSERT stops the test here; with EXPECT, starts[0] below would read past the end of an empty
    // vector.
    ASSERT_EQ(processes.starts.size(), 1u);
    expectStart(processes.starts[0], hl(), " +map crossfire -deathmatch 1 -full", gameFolder);
    EXPECT_EQ(QDir::currentPath(), current) << "the program's own folder stays";
    EXPECT_TRUE(w.isVisible());

    // A text typed by hand goes as it stands; a second click starts a second game.
    w.txtCommand->setText("-console +connect \"a b\"");
    w.launch->click();
    ASSERT_EQ(processes.starts.size(), 2u);
    EXPECT_EQ(processes.starts[1].arguments, "-console +connect \"a b\"");
    forms.unload(w);
}

TEST_F(Launching, LongGamePathIsNotCut) {
    // This folder is not created on disk: what counts is the path in the request that reaches the
    // starter.
    const QString deep = gameFolder + "/" + QString(250, 'd');
    configure("true", deep + "/hl.exe");
    sp& w = openWithCommandLine();
    w.launch->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].program, deep + "/hl.exe");
    EXPECT_EQ(processes.starts[0].workingFolder, deep);
    forms.unload(w);
}

// The boxes take texts beyond Qt's usual limit of 32,767 characters, and Generate and the
// launches carry them whole.
TEST_F(Launching, TextsLongerThanQtsUsualLimitGoInWhole) {
    const QString longText(40000, QLatin1Char('x'));
    sp& w = open();
    for (QLineEdit* box : {w.txtSelMap, w.txtAdditional, w.txtCustom, w.txtCommand}) {
        // A QLineEdit cuts a text beyond its maximum length without reporting it, so the size has
        // to be read back. setText also works on txtCustom, which is disabled at this point.
        box->setText(longText);
        EXPECT_EQ(box->text().size(), longText.size()) << box->objectName().toStdString();
        // Emptied so that no long text is left to slip into the lines checked below.
        box->clear();
    }

    pick(w, "crossfire.bsp");
    w.txtAdditional->setText(longText);
    w.cmdGenerate->click();
    EXPECT_EQ(w.txtCommand->text(), " +map crossfire -deathmatch 1 -full" + longText);
    w.launch->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].arguments, " +map crossfire -deathmatch 1 -full" + longText);

    // Launch Custom is disabled outside Custom mode, and click() on a disabled button does
    // nothing.
    w.optCustom->click();
    w.txtCustom->setText(longText);
    w.launchCustom->click();
    ASSERT_EQ(processes.starts.size(), 2u);
    EXPECT_EQ(processes.starts[1].arguments, " -game " + longText);
    forms.unload(w);
}

TEST_F(Launching, LaunchWithoutACommandLineAsksForOne) {
    sp& w = open();
    // With close-after-launch on, a refusal that was taken for a launch would unload the window,
    // and the last check would notice.
    w.mnuEdititm->trigger();
    w.launch->click();
    expectMessage("Please generate a command line", "No command line", MessageIcon::Information);
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_TRUE(forms.isLoaded<sp>());
    forms.unload(w);
}

TEST_F(Launching, CloseAfterLaunchUnloadsOnlyAfterAStart) {
    sp& w = openWithCommandLine();
    w.mnuEdititm->trigger();

    // Holds for one start: the second click below succeeds without setting anything back.
    processes.nextResult = {false, hl() + " does not exist."};
    w.launch->click();
    expectFailure({hl() + " does not exist."});
    // A failed attempt is recorded as well, so the count is 1 here and 2 after the next click.
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_TRUE(forms.isLoaded<sp>()) << "a failed start is no launch";
    EXPECT_TRUE(w.isVisible());

    w.launch->click();
    EXPECT_EQ(processes.starts.size(), 2u);
    EXPECT_FALSE(forms.isLoaded<sp>());
    // The window has already left the registry; settle lets the pending work run before the end of
    // the program is checked. w must not be used from here on.
    settle();
    EXPECT_TRUE(ended());
}

TEST_F(Launching, AFailedStartNamesTheStoredPathWhenTheGameWasLookedForElsewhere) {
    // The game's folder is the stored path less 7 characters, whatever the file is called.
    configure("true", gameFolder + "/missing.exe");
    sp& w = openWithCommandLine();
    // "/hl.exe" has 7 characters, so cutting 7 from an ordinary path leaves the game folder.
    // "/missing.exe" has 12, so 5 remain, "/miss", and hl.exe is looked for in there.
    const QString looked = gameFolder + "/miss/hl.exe";
    processes.nextResult = {false, looked + " does not exist."};
    w.launch->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].program, looked);
    // Two different paths are involved, so the message must hold both: the one that was tried and,
    // in quotes, the one in the settings.
    expectFailure({looked + " does not exist.", "\"" + gameFolder + "/missing.exe\""});

    // The window stays open while the settings change. A launch must compare with the path stored
    // now, or the old one would be added to the message below.
    configure("true");
    processes.nextResult = {false, hl() + " does not exist."};
    w.launch->click();
    const auto shown = dialogs.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, hl() + " does not exist.")
        << "nothing to add when it was the stored path";
}

// Launch Custom.

TEST_F(Launching, LaunchCustomStartsTheGameOnTheModFolderAlone) {
    sp& w = open();
    w.optCustom->click();
    // The command box is filled although Custom mode disables it, to show that none of its text
    // gets into the arguments. The mod folder goes in without quotes, even with a space in its
    // name.
    w.txtCommand->setText(" -console");
    w.txtCustom->setText("my mod");
    w.launchCustom->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    expectStart(processes.starts[0], hl(), " -game my mod", gameFolder);
    EXPECT_TRUE(w.isVisible());
    forms.unload(w);
}

TEST_F(Launching, LaunchCustomWithoutAFolderAsksForOneAndStays) {
    sp& w = open();
    w.optCustom->click();
    w.mnuEdititm->trigger();
    w.launchCustom->click();
    expectMessage("You must specify a custom mod's folder", "OOoops", MessageIcon::Information);
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_TRUE(forms.isLoaded<sp>());
    forms.unload(w);
}

TEST_F(Launching, CloseAfterLaunchCustomUnloadsFirstAndEndsTheProgram) {
    sp& w = open();
    w.optCustom->click();
    w.txtCustom->setText("mymod");
    w.mnuEdititm->trigger();
    w.launchCustom->click();
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts[0].arguments, " -game mymod");
    EXPECT_FALSE(forms.isLoaded<sp>());
    settle();
    EXPECT_TRUE(ended());
}

TEST_F(Launching, FailedLaunchCustomAfterClosingBringsTheMainWindowBack) {
    sp& w = open();
    // A QPointer becomes null when its window is destroyed. Comparing addresses would not do,
    // since a new window may get the address of the old one.
    QPointer<sp> first = &w;
    w.optCustom->click();
    w.txtCustom->setText("mymod");
    w.mnuEdititm->trigger();
    processes.nextResult = {false, hl() + " is not an executable file."};
    // The window is unloaded before the start, so the failure comes when no main window is left
    // and a new one has to be shown.
    w.launchCustom->click();
    expectFailure({hl() + " is not an executable file."});
    settle();
    EXPECT_FALSE(ended());
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    EXPECT_TRUE(first.isNull()) << "the window that closed stays closed";
    // Unloaded by type, because w refers to the window that was destroyed.
    forms.unload<sp>();
    settle();
}

// Both launches.

TEST_F(Launching, GamePathWithoutAFolderIsReportedAndNothingStarts) {
    struct Case {
        const char* what;
        // No value leaves the key out of the file; an empty string writes the key with nothing
        // after it.
        std::optional<QString> program;
        QString named; // what the message must name
    };
    // Without a path the message names the section and key, otherwise the path in quotes. "hl.exe"
    // has 6 characters, fewer than the 7 to be cut, and "/hl.exe" has exactly 7, which leaves an
    // empty folder.
    const Case cases[] = {
        {"missing key", std::nullopt, "GAMEDIR/program"},
        {"empty path", QString(), "GAMEDIR/program"},
        {"bare name", "hl.exe", "\"hl.exe\""},
        {"root", "/hl.exe", "\"/hl.exe\""},
    };
    // Launch Custom needs its mode and a mod folder first, or it would be refused for a reason
    // other than the game path.
    const std::function<void(sp&)> launches[] = {[](sp& w) { w.launch->click(); },
                                                 [](sp& w) {
                                                     w.optCustom->click();
                                                     w.txtCustom->setText("mymod");
                                                     w.launchCustom->click();
                                                 }};
    for (const Case& c : cases) {
        for (const auto& launchOne : launches) {
            SCOPED_TRACE(c.what);
            // The recorder lives through all eight rounds, four paths with two buttons, so the
            // count starts afresh.
            processes.starts.clear();
            // configure cannot leave the program key out, so that case writes its own file. It
            // keeps tfc, because a file without that key brings up the configuration message on
            // opening, and expectFailure would then count two.
            if (c.program)
                configure("true", *c.program);
            else
                writeIni("[MISC]\r\ntfc=true\r\n[GAMEDIR]\r\nmaps=" + mapsFolder.toLocal8Bit() +
                         "\r\n");
            sp& w = openWithCommandLine();
            // Matters above all for Launch Custom, which unloads before it starts: the path has to
            // be checked before that.
            w.mnuEdititm->trigger();
            launchOne(w);
            expectFailure({c.named});
            EXPECT_TRUE(processes.starts.empty());
            EXPECT_TRUE(forms.isLoaded<sp>());
            EXPECT_TRUE(w.isVisible());
            forms.unload(w); // the next one opens before the program could end
        }
    }
    settle();
}

// Starts nothing, but notes whether the main window was still loaded at the start.
class WatchingStarter final : public ProcessStarter {
public:
    StartResult start(const StartRequest& request) override {
        starts.push_back(request);
        // Runs while the click is still being handled, so the callback sees the state between the
        // steps of a launch.
        if (whenStarting)
            whenStarting();
        // A default result counts as a successful start, so the window goes on to close.
        return {};
    }
    std::vector<StartRequest> starts;
    std::function<void()> whenStarting;
};

TEST_F(Launching, LaunchUnloadsAfterTheStartAndLaunchCustomBefore) {
    struct Case {
        const char* what;
        std::function<void(sp&)> press;
        bool loadedAtStart;
    };
    const Case cases[] = {
        {"Launch", [](sp& w) { w.launch->click(); }, true},
        {"Launch Custom",
         [](sp& w) {
             w.optCustom->click();
             w.txtCustom->setText("mymod");
             w.launchCustom->click();
         },
         false},
    };
    for (const Case& c : cases) {
        // Declared before the services and the registry that use it, since locals are destroyed in
        // reverse order.
        WatchingStarter starter;
        Services watched{dialogs, starter, userSettings, random, programFolder()};
        bool programEnded = false;
        Forms registry(watched, [&] { programEnded = true; });
        // Stays empty if nothing is started, which equals neither true nor false and so fails the
        // comparison.
        std::optional<bool> loadedAtStart;
        starter.whenStarting = [&] { loadedAtStart = registry.isLoaded<sp>(); };

        sp& w = registry.show<sp>();
        pick(w, "crossfire.bsp");
        w.cmdGenerate->click();
        w.mnuEdititm->trigger();
        c.press(w);
        EXPECT_EQ(starter.starts.size(), 1u) << c.what;
        EXPECT_EQ(loadedAtStart, c.loadedAtStart) << c.what;
        EXPECT_FALSE(registry.isLoaded<sp>()) << c.what;
        settle();
        EXPECT_TRUE(programEnded) << c.what;
    }
}

// A real start of a fake game that writes down its folder and its arguments.
TEST_F(Launching, FakeGameStartsInItsFolderWithTheCommandLineAsArguments) {
    const QString record = gameFolder + "/started.txt";
    // The file names are relative, so the record turns up in the game folder only if the script
    // was started there. It is written under another name and then renamed, so the waiting loop
    // cannot find it half written. The brackets show where one argument ends and the next begins.
    writeFile(hl(), "#!/bin/sh\n"
                    "{ pwd -P; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > started.tmp\n"
                    "mv started.tmp started.txt\n");
    ASSERT_TRUE(QFile::setPermissions(hl(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadUser | QFile::ExeUser));

    DetachedProcessStarter starter;
    Services real{dialogs, starter, userSettings, random, programFolder()};
    Forms registry(real, [] {});
    sp& w = registry.show<sp>();
    pick(w, "crossfire.bsp");
    w.cmdGenerate->click();
    // The quotes hold the two words together: the script must get Gordon F as one argument,
    // without the quotes.
    w.txtCommand->setText(w.txtCommand->text() + " +name \"Gordon F\"");
    w.launch->click();

    // A detached game runs on its own after the click returns, so the test looks every 20 ms, for
    // up to 5 seconds.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 5000)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(record)) << "the fake game did not run";
    // pwd -P and canonicalFilePath both resolve symbolic links, so the folders match even when the
    // temporary folder is reached through one.
    EXPECT_EQ(QString::fromLocal8Bit(readFile(record)),
              QFileInfo(gameFolder).canonicalFilePath() +
                  "\n[+map]\n[crossfire]\n[-deathmatch]\n[1]\n[-full]\n[+name]\n[Gordon F]\n");
    registry.unload(w);
    settle();
}

} // namespace
