/*
 * Tests the two menu items that reset the window's options and copy the settings file. For the
 * reset, a test changes the controls, answers the question and compares either the whole state or
 * single controls. For the backup, it answers the name prompt, then compares the bytes on disk and
 * the message. The answer has to be queued before the menu item is triggered, because the dialog
 * is asked for during the trigger. Two tests need a special folder or disk and skip themselves
 * where the system cannot provide it.
 */
#include "mainwindowtest.h"
#include "refusingfolder.h"
#include "smallfilesystem.h"

#include "forms/colours.h"

#include <QFileInfo>

namespace {

class ResetAndBackup : public MainWindow {
protected:
    // Everything the user can set, away from the initial state.
    static void changeEverything(sp& w) {
        // Single player comes first, since it enables the skill box that the next line sets.
        w.optSP->click();
        w.cmbDifficult->setCurrentText("Hard");
        pick(w, "crossfire.bsp");
        for (QCheckBox* box : {w.cheats, w.console, w.dev, w.chkToConsole, w.chkNoIntro, w.chkWave,
                               w.chkJoy, w.chkIPX})
            box->setChecked(true);
        w.txtCommand->setText(" +map crossfire");
        w.cmbAPI->setCurrentText("OpenGL");
        w.cmbRes->setCurrentText("640x480");
        w.optWindow->click();
        w.txtRam->setText("64");
        w.txtAdditional->setText(" -zone 1024");
        w.txtCustom->setText("mymod");
        w.SSTab1->setCurrentIndex(2);
        // This trigger toggles the item, so a second call on the same window would switch it off
        // again.
        w.mnuEdititm->trigger();
    }

    // The state of every control that the reset may touch, as one text per control.
    static QStringList state(const sp& w) {
        // Texts in a list let two states be compared in one step, and a failure shows which
        // control differs.
        QStringList all{w.windowTitle(), w.txtSelMap->toolTip()};
        // The list mixes check boxes and radio buttons, so the common type is spelled out: it
        // cannot be deduced from pointers of different types.
        for (const QAbstractButton* b : std::initializer_list<const QAbstractButton*>{
                 w.cheats, w.console, w.dev, w.chkToConsole, w.chkNoIntro, w.chkWave, w.chkJoy,
                 w.chkIPX, w.optDM, w.optSP, w.optTFC, w.optCustom, w.optFull, w.optWindow})
            all << QStringLiteral("%1 %2 %3")
                       .arg(b->objectName())
                       .arg(b->isChecked())
                       .arg(b->isEnabled());
        for (const QLineEdit* e :
             {w.txtSelMap, w.txtCommand, w.txtRam, w.txtAdditional, w.txtCustom})
            all << e->objectName() + "=" + e->text();
        for (const QComboBox* c : {w.cmbAPI, w.cmbRes, w.cmbDifficult})
            all << QStringLiteral("%1=%2 %3")
                       .arg(c->objectName(), c->currentText())
                       .arg(c->isEnabled());
        all << QString::number(w.SSTab1->currentIndex())
            << QString::number(w.mnuEdititm->isChecked());
        return all;
    }

    void reset(sp& w, Answer answer) {
        dialogs.answerMessage(answer);
        w.mnuEdititmReset->trigger();
        expectMessage("Are you sure ?", "Reset all settings", MessageIcon::None,
                      MessageButtons::OkCancel);
    }

    QString backupPath(const QString& name) const { return programFolder() + "/" + name; }

    // No value stands for a cancelled prompt, an empty string for a confirmed one with nothing in
    // it. The prompt itself is checked here, its outcome by the caller.
    void backup(sp& w, std::optional<QString> name) {
        dialogs.answerInput(std::move(name));
        w.mnuEdititmBackup->trigger();
        const auto asked = dialogs.takeInputs();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].prompt, "What name do you want for the backup ?");
        EXPECT_EQ(asked[0].title, "Backup krun.ini");
        EXPECT_EQ(asked[0].defaultText, "krun.bak");
    }

    void expectBackupDone() {
        expectMessage("Your krun.ini file has been saved to krun.bak", "Backup done",
                      MessageIcon::Information);
    }
};

// Reset.

TEST_F(ResetAndBackup, ResetAnsweredOtherwiseThanOkChangesNothing) {
    sp& w = open();
    changeEverything(w);
    // Taken after the changes, so a reset that ran in spite of Cancel would show in nearly every
    // entry.
    const QStringList before = state(w);
    reset(w, Answer::Cancel);
    EXPECT_EQ(state(w), before);
    forms.unload(w);
}

TEST_F(ResetAndBackup, ResetClearsTheOptionsAndShowsTheGamePath) {
    sp& w = open();
    changeEverything(w);
    reset(w, Answer::Ok);

    for (QCheckBox* box :
         {w.cheats, w.console, w.dev, w.chkToConsole, w.chkNoIntro, w.chkWave, w.chkJoy, w.chkIPX})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(w.txtSelMap->text(), "");
    EXPECT_EQ(w.txtSelMap->toolTip(), "No map currently selected");
    EXPECT_EQ(w.txtCommand->text(), gameFolder + "/hl.exe");
    EXPECT_TRUE(w.optDM->isChecked());
    // The handler writes "game" with a small g, while the window starts with "Game". That one
    // letter tells whether the handler ran.
    EXPECT_EQ(w.windowTitle(), "Kestrune - Deathmatch game") << "the Deathmatch handler ran";
    EXPECT_FALSE(w.optSP->isEnabled());
    EXPECT_FALSE(w.cmbDifficult->isEnabled());
    for (QComboBox* box : {w.cmbAPI, w.cmbRes})
        EXPECT_EQ(box->currentText(), " ") << box->objectName().toStdString();
    EXPECT_EQ(w.txtRam->text(), " ");
    EXPECT_EQ(w.txtAdditional->text(), " ");
    // Left alone.
    EXPECT_EQ(w.txtCustom->text(), "mymod");
    EXPECT_TRUE(w.optWindow->isChecked());
    EXPECT_TRUE(w.optTFC->isEnabled());
    EXPECT_EQ(w.SSTab1->currentIndex(), 2);
    EXPECT_TRUE(w.mnuEdititm->isChecked());
    EXPECT_EQ(w.cmbDifficult->currentText(), "Hard");

    // What the generator makes of the cleared boxes.
    pick(w, "crossfire.bsp");
    w.cmdGenerate->click();
    EXPECT_EQ(w.txtCommand->text(), " +map crossfire -deathmatch 1 -win -heapsize  ");
    forms.unload(w);
}

TEST_F(ResetAndBackup, ResetFromCustomModeReturnsToDeathmatch) {
    sp& w = open();
    // Team Fortress first, so that its maps are in the list and the return to Deathmatch has to
    // load the others.
    w.optTFC->click();
    w.optCustom->click();
    reset(w, Answer::Ok);
    EXPECT_EQ(w.windowTitle(), "Kestrune - Deathmatch game");
    EXPECT_EQ(listed(w), dmMaps);
    for (QWidget* on :
         std::initializer_list<QWidget*>{w.dirFichiers, w.txtCommand, w.launch, w.confirmMap})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    EXPECT_FALSE(w.txtCustom->isEnabled());
    EXPECT_FALSE(w.launchCustom->isEnabled());
    EXPECT_EQ(backColour(w.txtCommand), ColourRole::WindowBackground);
    // Choosing Deathmatch by hand adds the mode in brackets to this tooltip. Its plain form shows
    // that the reset sets the text after the handler has run.
    EXPECT_EQ(w.txtSelMap->toolTip(), "No map currently selected");
    forms.unload(w);
}

TEST_F(ResetAndBackup, ResetInDeathmatchRunsNoHandler) {
    sp& w = open();
    reset(w, Answer::Ok);
    // Deathmatch is already selected, so choosing it changes nothing and the caption keeps its
    // capital G.
    EXPECT_EQ(w.windowTitle(), "Kestrune - Deathmatch Game") << "the initial caption stays";
    forms.unload(w);
}

TEST_F(ResetAndBackup, ResetShowsTheStoredPathUncutOrError) {
    // The path is shown as text and not opened, so the folder need not exist.
    const QString deep = gameFolder + "/" + QString(300, 'x') + "/hl.exe";
    configure("true", deep);
    sp& w = open();
    reset(w, Answer::Ok);
    EXPECT_EQ(w.txtCommand->text(), deep);
    forms.unload(w);

    // Without the program key the box shows "error". tfc stays in the file, because without it
    // opening the window would bring a second message and reset expects one.
    writeIni("[MISC]\r\ntfc=true\r\n");
    sp& again = open();
    reset(again, Answer::Ok);
    EXPECT_EQ(again.txtCommand->text(), "error");
    forms.unload(again);
}

// Backup.

TEST_F(ResetAndBackup, BackupCopiesTheSettingsFileUnderTheTypedName) {
    // Read before the first backup, both to compare the copies with and to show at the end that
    // the source is unchanged.
    const QByteArray settings = iniBytes();
    writeFile(backupPath("krun.bak"), "an older backup");
    sp& w = open();

    backup(w, "krun.bak");
    expectBackupDone();
    EXPECT_EQ(readFile(backupPath("krun.bak")), settings);

    backup(w, "saved settings.ini");
    expectBackupDone();
    EXPECT_EQ(readFile(backupPath("saved settings.ini")), settings);

    // A typed name may lead into a subfolder, but the folder must be there already: the backup
    // does not create it, as a later test shows.
    QDir(programFolder()).mkdir("old");
    backup(w, "old/krun.bak");
    expectBackupDone();
    EXPECT_EQ(readFile(backupPath("old/krun.bak")), settings);
    EXPECT_EQ(iniBytes(), settings);
    forms.unload(w);
}

TEST_F(ResetAndBackup, BackupCancelledOrEmptyDoesNothing) {
    sp& w = open();
    // The first answer is a cancelled prompt, the second a confirmed empty name.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>("")}) {
        backup(w, answer);
        EXPECT_TRUE(dialogs.takeMessages().empty());
        // Lists files and not folders, so the game folder beside them does not count.
        EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList{"krun.ini"});
    }
    forms.unload(w);
}

TEST_F(ResetAndBackup, BackupRefusesTheSettingsFileItself) {
    const QByteArray settings = iniBytes();
    // A link has another name but leads to the same file, as ./krun.ini does. Comparing the typed
    // name with krun.ini would miss both, and the copy would then write over its own source.
    QFile::link(iniPath(), backupPath("link.ini"));
    sp& w = open();
    for (const char* name : {"krun.ini", "./krun.ini", "link.ini"}) {
        backup(w, QString::fromLatin1(name));
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_NE(shown[0].title, "Backup done") << name;
        EXPECT_TRUE(shown[0].text.contains("settings file")) << shown[0].text.toStdString();
        EXPECT_EQ(iniBytes(), settings) << name;
    }
    forms.unload(w);
}

TEST_F(ResetAndBackup, FailedBackupSaysWhyAndLeavesAnOlderBackupWhole) {
    QDir(programFolder()).mkdir("a folder");
    struct Case {
        const char* what;
        const char* name;
        const char* named; // what the message names
    };
    const Case cases[] = {
        {"folder that does not exist", "missing/krun.bak", "missing/krun.bak"},
        {"a folder by that name", "a folder", "a folder"},
    };
    sp& w = open();
    for (const Case& c : cases) {
        backup(w, c.name);
        expectFailure({c.named});
    }
    // The failed attempt must not leave behind the folder that it lacked.
    EXPECT_FALSE(QFileInfo::exists(backupPath("missing")));
    EXPECT_TRUE(QFileInfo(backupPath("a folder")).isDir());

    writeFile(backupPath("krun.bak"), "an older backup");
    // Now the source is missing instead of the target. The older backup survives only if the
    // source is read before the target is opened for writing.
    QFile::remove(iniPath());
    backup(w, "krun.bak");
    expectFailure({"krun.ini"});
    EXPECT_EQ(readFile(backupPath("krun.bak")), "an older backup");
    forms.unload(w);
}

TEST_F(ResetAndBackup, BackupIntoAFolderThatRefusesNewFilesWritesTheOlderBackupInPlace) {
    const QByteArray settings = iniBytes();
    writeFile(backupPath("krun.bak"), "an older backup");
    sp& w = open();
    // Set up after the older backup is written and the window is open, because the folder takes no
    // new files from here on.
    const RefusingFolder refusing(programFolder(), programFolder());
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();

    // Just the backup runs under these conditions; the checks stay outside. No new file can be
    // made beside krun.bak, so the contents have to go straight into the existing one.
    refusing.asUser([&] { backup(w, "krun.bak"); });
    expectBackupDone();
    EXPECT_EQ(readFile(backupPath("krun.bak")), settings);

    // A name that is not there yet cannot be created.
    refusing.asUser([&] { backup(w, "new.bak"); });
    expectFailure({backupPath("new.bak") + " cannot be written: Permission denied"});
    // Nothing half made is left under the new name or a temporary one. entryList sorts by name,
    // hence this order.
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList({"krun.bak", "krun.ini"}));
    forms.unload(w);
}

TEST_F(ResetAndBackup, BackupOnAFullDiskNamesTheSystemsReasonAndKeepsTheOlderBackup) {
    // Kept in memory first, because the settings are written again once the small disk is set up.
    const QByteArray settings = iniBytes();
    const SmallFileSystem disk(programFolder());
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    writeIni(settings);
    writeFile(backupPath("krun.bak"), "an older backup");
    // Comes after both files are written, since they would find no room on a full disk.
    disk.fill();
    sp& w = open();

    backup(w, "krun.bak");
    expectFailure({backupPath("krun.bak") + " cannot be written: No space left on device"});
    // Opening the old backup for writing would empty it before the lack of space showed. It stays
    // whole only if the new contents are first written elsewhere.
    EXPECT_EQ(readFile(backupPath("krun.bak")), "an older backup");
    // The filler comes from filling the disk; beyond it no temporary file may remain.
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files),
              QStringList({"filler", "krun.bak", "krun.ini"}));
    forms.unload(w);
}

} // namespace
