/*
 * Drives the map cycle editor through its own controls and compares its lists, labels, saved file,
 * stored folder and message boxes. A test lays out a game folder in a temporary directory, stores
 * its path or prepares the answer to the file dialog, shows the form and then clicks. That
 * preparation has to come first, because the form loads its data while it is being shown. Boxes
 * and file dialogs are recorded and taken out with takeMessages() and takeOpenFiles(), so a test
 * checks their number as well as their text. The tests run from loading through editing and saving
 * to closing.
 */
#include "mapcycle/frmmapcyle.h"

#include "formstest.h"
#include "printing.h"
#include "refusingfolder.h"
#include "smallfilesystem.h"

#include "launcher/sp.h"
#include "setup/config.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

namespace {

class MapCycleEditor : public FormsTest {
protected:
    void SetUp() override {
        // A configured program, so that the main window comes back without questions.
        const QByteArray root = gameDir_.path().toLocal8Bit();
        // The text is put together as bytes, which is why the directory is converted to the local
        // 8-bit encoding first.
        writeIni("[MISC]\r\nfirstuse=no\r\nuser=Tester\r\ncompany=Clan\r\ntfc=false\r\n"
                 "[GAMEDIR]\r\nprogram=" +
                 root + "/hl.exe\r\nmaps=" + root + "/valve/maps\r\ntfcmaps=" + root +
                 "/tfc/maps\r\nvalve=" + root + "/valve/\r\n");
    }

    // A game data folder with these maps and, unless nothing, this map cycle file; the
    // folder's path with its trailing separator.
    QString gameFolder(const QStringList& maps, const std::optional<QByteArray>& cycle) {
        const QString folder = gameDir_.path() + "/valve/";
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(QDir().mkpath(folder + "maps"));
        for (const QString& map : maps)
            writeFile(folder + "maps/" + map + ".bsp");
        // An empty byte array still creates a file of no length; only a missing value leaves the
        // file out.
        if (cycle)
            writeFile(folder + "mapcycle.txt", *cycle);
        return folder;
    }

    void storeFolder(const QString& folder) {
        userSettings.setValue("mapcycle", "setting", "directory", folder);
    }
    QString storedFolder() {
        // The default is a text that no test stores, so a setting that is absent can be told from
        // one that holds an empty text.
        return userSettings.value("mapcycle", "setting", "directory", "<missing>");
    }

    // Opens the editor on a stored folder that holds these maps and this cycle file.
    frmMapCyle& openOn(const QStringList& maps, const QByteArray& cycle) {
        storeFolder(gameFolder(maps, cycle));
        return forms.show<frmMapCyle>();
    }

    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int row = 0; row < list->count(); ++row)
            out.append(list->item(row)->text());
        return out;
    }
    static QList<int> selectedRows(const QListWidget* list) {
        QList<int> rows;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                rows.append(row);
        return rows;
    }
    // Adds rows to the selection and leaves the rows selected before as they are. A test that
    // needs a fresh selection has to clear it first.
    static void select(QListWidget* list, const QList<int>& rows) {
        for (const int row : rows)
            list->item(row)->setSelected(true);
    }

    // Sends mouse events to the viewport, since visualItemRect() gives viewport coordinates. The
    // single click goes first, as it does with a real mouse, and sets the selection that the
    // double-click then acts on.
    static void doubleClick(QListWidget* list, int row) {
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    // The editor has gone and the program has ended with it, the main window never shown.
    void expectEnded() {
        settle();
        EXPECT_TRUE(ended());
        EXPECT_FALSE(forms.isLoaded<frmMapCyle>());
        EXPECT_FALSE(forms.isLoaded<sp>());
    }

    // Made anew for each test and removed with the fixture, so no files pass from one test to the
    // next.
    QTemporaryDir gameDir_;
};

TEST_F(MapCycleEditor, StoredFolderLoadsTheMapsAgainstTheCycle) {
    frmMapCyle& editor = openOn({"stalkyard", "de_dust", "crossfire", "bounce", "Aztec"},
                                "DE_DUST\r\ncrossfire \r\n\r\nnosuchmap\r\nDE_DUST\r\nbounce");

    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), "Tindrel - Version 1.0b");
    // The upper-case line takes its map out; the one with a trailing blank takes nothing.
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"Aztec", "crossfire", "stalkyard"}));
    EXPECT_EQ(texts(editor.lstMap),
              QStringList({"DE_DUST", "crossfire ", "", "nosuchmap", "DE_DUST", "bounce"}));
    // The labels count entries and not distinct maps. Of the five maps de_dust and bounce are
    // taken out, which leaves 3; the cycle counts its blank line, the repeated DE_DUST and the
    // unknown name, which makes 6.
    EXPECT_EQ(editor.Label1->text(), "All Half Life Maps (3 maps)");
    EXPECT_EQ(editor.Label2->text(), "Map Cycle File (6 maps)");
    EXPECT_TRUE(dialogs.takeOpenFiles().empty());
}

struct MissingCycleCase {
    const char* name;
    // No value means that there is no cycle file, an empty array that there is one without
    // content. For a stored folder both must lead to the same empty list.
    std::optional<QByteArray> cycle;
};

class EmptyCycle : public MapCycleEditor, public ::testing::WithParamInterface<MissingCycleCase> {};

TEST_P(EmptyCycle, GivesAnEmptyCycleListThatSaveCanFill) {
    const QString folder = gameFolder({"crossfire", "bounce"}, GetParam().cycle);
    storeFolder(folder);
    frmMapCyle& editor = forms.show<frmMapCyle>();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.lstMap->count(), 0);
    EXPECT_EQ(editor.Label1->text(), "All Half Life Maps (2 maps)");
    EXPECT_EQ(editor.Label2->text(), "Map Cycle File (0 maps)");

    editor.cmdSave->click(); // nothing to save: no file, no message
    // Saving an empty list must leave the disk alone: a missing file is not created and an empty
    // one is not removed.
    EXPECT_EQ(QFile::exists(folder + "mapcycle.txt"), GetParam().cycle.has_value());

    // Row 0 is bounce, because the map list is sorted whatever the order in which the files were
    // made.
    select(editor.lstBSP, {0});
    editor.cmdMove->click();
    editor.cmdSave->click();
    EXPECT_EQ(readFile(folder + "mapcycle.txt"), "bounce\r\n");
    const auto boxes = dialogs.takeMessages();
    // Messages are taken here for the first time, so a single box also proves that neither loading
    // nor the save of the empty list showed one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Map Saved");
}

INSTANTIATE_TEST_SUITE_P(Loading, EmptyCycle,
                         ::testing::Values(MissingCycleCase{"missingFile", std::nullopt},
                                           MissingCycleCase{"emptyFile", QByteArray()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCycleEditor, StoredFolderWithAnUnreadableCycleFileSaysSoAndStartsEmpty) {
    const QString folder = gameFolder({"crossfire"}, std::nullopt);
    // A directory in place of the file exists but cannot be read as one, whatever rights the test
    // runs with. Unlike a missing file, which starts an empty list silently, this must be
    // reported; the editor stays open in both cases.
    ASSERT_TRUE(QDir().mkpath(folder + "mapcycle.txt")); // a folder by that name
    storeFolder(folder);
    frmMapCyle& editor = forms.show<frmMapCyle>();

    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(folder + "mapcycle.txt")) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"crossfire"}));
    EXPECT_EQ(editor.Label2->text(), "Map Cycle File (0 maps)");
    EXPECT_FALSE(ended());
}

TEST_F(MapCycleEditor, AnEmptyStoredTextIsTakenAsTheFolder) {
    const QString folder = gameFolder({"crossfire", "bounce"}, "crossfire\r\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    storeFolder("");
    frmMapCyle& editor = forms.show<frmMapCyle>();
    // Restored as soon as loading is over, because the working directory belongs to the whole
    // process and would affect later tests.
    QDir::setCurrent(before);

    EXPECT_TRUE(dialogs.takeOpenFiles().empty());
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"bounce"}));
    EXPECT_EQ(texts(editor.lstMap), QStringList({"crossfire"}));
    // The empty text is a folder like any other here: no question is asked, and the setting is not
    // replaced by the directory that was used.
    EXPECT_EQ(storedFolder(), "");
}

struct NotSetCase {
    const char* name;
    // Two states count as not set: no value at all, and the "0" that the editor writes when it
    // resets the folder. Every test of this group runs with both.
    std::optional<QString> stored;
};

class FolderNotSet : public MapCycleEditor, public ::testing::WithParamInterface<NotSetCase> {
protected:
    void SetUp() override {
        // The framework calls only this override, so the base set-up that writes the configuration
        // has to be called by hand.
        MapCycleEditor::SetUp();
        if (GetParam().stored)
            storeFolder(*GetParam().stored);
    }

    // The question asked before the dialog; gives the boxes shown after it.
    std::vector<MessageRequest> expectQuestion() {
        // Takes the recorded boxes and dialogs out, so it can be called once per test, after the
        // form was shown. The question is removed from the result, and what is left are the boxes
        // that came later.
        auto boxes = dialogs.takeMessages();
        if (boxes.empty()) {
            // Reported with ADD_FAILURE and an early return, since ASSERT needs a void function
            // and boxes[0] must not be read from an empty list.
            ADD_FAILURE() << "no question";
            return {};
        }
        EXPECT_EQ(boxes[0].text, "Open the mapcycle.txt file under the halflife\\valve directory");
        EXPECT_EQ(boxes[0].title, "Open file");
        EXPECT_EQ(boxes[0].icon, MessageIcon::None);
        const auto files = dialogs.takeOpenFiles();
        EXPECT_EQ(files.size(), 1u);
        if (files.empty())
            return {};
        EXPECT_EQ(files[0].title, "Select the 'mapcycle.txt' file");
        EXPECT_EQ(files[0].filter, "text files (*.txt)|*.txt");
        EXPECT_EQ(files[0].fileName, "mapcycle.txt");
        boxes.erase(boxes.begin());
        return boxes;
    }
};

TEST_P(FolderNotSet, AsksAndStoresTheChosenFilesFolder) {
    const QString folder = gameFolder({"crossfire", "bounce"}, "bounce\r\n");
    // The content differs from mapcycle.txt on purpose. If the chosen file itself were read,
    // crossfire would be in the cycle and bounce left over, the reverse of what is expected below.
    writeFile(folder + "server.txt", "crossfire\r\n"); // its own name plays no part
    dialogs.answerOpenFile(folder + "server.txt");
    frmMapCyle& editor = forms.show<frmMapCyle>();

    expectQuestion();
    EXPECT_EQ(storedFolder(), folder);
    EXPECT_EQ(editor.cycleFolder(), folder);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"crossfire"}));
    EXPECT_EQ(texts(editor.lstMap), QStringList({"bounce"}));
}

TEST_P(FolderNotSet, CancelEndsTheProgramAndStoresNothing) {
    dialogs.answerOpenFile(std::nullopt);
    forms.show<frmMapCyle>();
    expectQuestion();
    expectEnded();
    // The setting must be just as it was before: still absent in one case, still "0" in the other.
    EXPECT_EQ(storedFolder(), GetParam().stored.value_or("<missing>"));
}

TEST_P(FolderNotSet, APathOfTwelveCharactersEndsTheProgram) {
    // Too short by one character, so no folder comes out of it and the program ends as it does on
    // Cancel, with nothing stored.
    dialogs.answerOpenFile("/x/mapcy.txt");
    forms.show<frmMapCyle>();
    expectQuestion();
    expectEnded();
    EXPECT_EQ(storedFolder(), GetParam().stored.value_or("<missing>"));
}

TEST_P(FolderNotSet, APathOfThirteenCharactersGoesOn) {
    // "/x/" holds no maps: the editor stores it, then says so and resets the setting.
    dialogs.answerOpenFile("/x/mapcyc.txt");
    QString storedWhileTold;
    // The setting is read while the box is open, because the reset that follows overwrites it with
    // "0" and the value in between could not be seen afterwards.
    dialogs.whileMessageShown = [&](const MessageRequest& box) {
        if (box.title == "Cannot Continue")
            storedWhileTold = storedFolder();
    };
    forms.show<frmMapCyle>();

    const auto boxes = expectQuestion();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "No files present in: /x/maps/*.bsp");
    EXPECT_EQ(storedWhileTold, "/x/");
    EXPECT_EQ(storedFolder(), "0");
    expectEnded();
}

// A chosen folder is treated more strictly than a stored one: without mapcycle.txt the program
// ends, whereas a stored folder opens with an empty cycle. The folder is stored before that is
// found out, so it is still there at the end.
TEST_P(FolderNotSet, AChosenFolderWithoutTheCycleFileEndsTheProgramButStaysStored) {
    const QString folder = gameFolder({"crossfire"}, std::nullopt);
    writeFile(folder + "server.txt");
    dialogs.answerOpenFile(folder + "server.txt");
    forms.show<frmMapCyle>();
    expectQuestion();
    expectEnded();
    EXPECT_EQ(storedFolder(), folder);
}

INSTANTIATE_TEST_SUITE_P(Loading, FolderNotSet,
                         ::testing::Values(NotSetCase{"noStoredValue", std::nullopt},
                                           NotSetCase{"storedZero", QString("0")}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoMapsCase {
    const char* name;
    // True when the folder comes from the file dialog, false when it was stored beforehand. Both
    // ways must end alike, except that the dialog way shows its question first.
    bool chosenNow;
};

class FolderWithoutMaps : public MapCycleEditor,
                          public ::testing::WithParamInterface<NoMapsCase> {};

TEST_P(FolderWithoutMaps, SaysSoResetsTheSettingAndEnds) {
    const QString folder = gameFolder({}, "crossfire\r\n");
    // The maps folder exists but holds only a text file and a directory with a matching name.
    // Neither counts as a map, so the folder is as good as empty.
    writeFile(folder + "maps/readme.txt");
    ASSERT_TRUE(QDir().mkpath(folder + "maps/folder.bsp"));
    if (GetParam().chosenNow)
        dialogs.answerOpenFile(folder + "mapcycle.txt");
    else
        storeFolder(folder);
    forms.show<frmMapCyle>();

    auto boxes = dialogs.takeMessages();
    if (GetParam().chosenNow) {
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].title, "Open file");
        // With the question gone, the checks below find the two closing boxes at the same places
        // in both cases.
        boxes.erase(boxes.begin());
        EXPECT_EQ(dialogs.takeOpenFiles().size(), 1u);
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "No files present in: " + folder + "maps/*.bsp");
    EXPECT_EQ(boxes[0].title, "Cannot Continue");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes[1].text, "Resetting the default directories - Restart this program");
    EXPECT_EQ(boxes[1].title, "Resetting");
    EXPECT_EQ(boxes[1].icon, MessageIcon::None);
    // "0" and not an absent value: the next start takes it as not set and asks for the file again.
    EXPECT_EQ(storedFolder(), "0");
    expectEnded();
}

INSTANTIATE_TEST_SUITE_P(Loading, FolderWithoutMaps,
                         ::testing::Values(NoMapsCase{"chosenNow", true},
                                           NoMapsCase{"stored", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCycleEditor, MoveTakesTheSelectedMapsToTheHeadOfTheCycle) {
    frmMapCyle& editor = openOn({"aztec", "bounce", "crossfire", "datacore", "frenzy", "gasworks"},
                                "xmap\r\nymap\r\n");
    // Rows 0, 2 and 3 are aztec, crossfire and datacore. They keep that order at the head of the
    // cycle and push ymap from row 1 to row 4, where it must still be selected.
    select(editor.lstBSP, {0, 2, 3});
    select(editor.lstMap, {1});
    editor.cmdMove->click();

    EXPECT_EQ(texts(editor.lstBSP), QStringList({"bounce", "frenzy", "gasworks"}));
    EXPECT_EQ(texts(editor.lstMap),
              QStringList({"aztec", "crossfire", "datacore", "xmap", "ymap"}));
    EXPECT_EQ(selectedRows(editor.lstBSP), QList<int>());
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>({4})); // ymap stays selected
    EXPECT_EQ(editor.Label1->text(), "All Half Life Maps (3 maps)");
    EXPECT_EQ(editor.Label2->text(), "Map Cycle File (5 maps)");
}

TEST_F(MapCycleEditor, RemoveTakesTheSelectedEntriesBackInAlphabeticalOrder) {
    frmMapCyle& editor =
        openOn({"aztec", "de_dust", "zulu"}, "DE_DUST\r\nnosuchmap\r\nxmap\r\nBounce\r\n");
    ASSERT_EQ(texts(editor.lstBSP), QStringList({"aztec", "zulu"}));
    select(editor.lstBSP, {1});
    // Rows 0, 1 and 3 are DE_DUST, nosuchmap and Bounce. They go back as the cycle file spells
    // them, so de_dust returns as "DE_DUST", and nosuchmap is listed although it has no map file.
    // All three sort before zulu, which moves from row 1 to row 4 with its selection.
    select(editor.lstMap, {0, 1, 3});
    editor.cmdRemove->click();

    EXPECT_EQ(texts(editor.lstBSP),
              QStringList({"aztec", "Bounce", "DE_DUST", "nosuchmap", "zulu"}));
    EXPECT_EQ(selectedRows(editor.lstBSP), QList<int>({4})); // zulu stays selected
    EXPECT_EQ(texts(editor.lstMap), QStringList({"xmap"}));
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>());
    EXPECT_EQ(editor.Label1->text(), "All Half Life Maps (5 maps)");
    EXPECT_EQ(editor.Label2->text(), "Map Cycle File (1 maps)");
}

TEST_F(MapCycleEditor, DoubleClicksMoveTheClickedEntry) {
    frmMapCyle& editor = openOn({"aztec", "bounce", "crossfire"}, "xmap\r\n");
    // aztec is selected to show that it does not travel along when another row is double-clicked.
    select(editor.lstBSP, {0});
    // The first click of the double-click selects the clicked entry alone.
    doubleClick(editor.lstBSP, 2);
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"aztec", "bounce"}));
    EXPECT_EQ(texts(editor.lstMap), QStringList({"crossfire", "xmap"}));
    EXPECT_EQ(editor.Label2->text(), "Map Cycle File (2 maps)");

    // xmap is in row 1 now, because crossfire was put in at the head.
    doubleClick(editor.lstMap, 1);
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"aztec", "bounce", "xmap"}));
    EXPECT_EQ(texts(editor.lstMap), QStringList({"crossfire"}));
    EXPECT_EQ(editor.Label1->text(), "All Half Life Maps (3 maps)");
}

TEST_F(MapCycleEditor, UpAndDownMoveTheFirstSelectedEntryAlone) {
    frmMapCyle& editor = openOn({"zulu"}, "a\r\nb\r\nc\r\nd\r\n");
    select(editor.lstMap, {0, 3});
    editor.cmdUP->click(); // the first entry cannot go up: the fourth goes
    EXPECT_EQ(texts(editor.lstMap), QStringList({"a", "b", "d", "c"}));
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>({2}));
    EXPECT_EQ(editor.lstMap->currentRow(), 2);
    // The first click left d as the only selected entry, so clicking again lifts the same entry
    // further without a new selection.
    editor.cmdUP->click();
    EXPECT_EQ(texts(editor.lstMap), QStringList({"a", "d", "b", "c"}));
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>({1}));

    // Adds c to the selection, which still holds d in row 1.
    select(editor.lstMap, {3});
    editor.cmdDown->click(); // the first selected, d, goes down; c, the last, never would
    EXPECT_EQ(texts(editor.lstMap), QStringList({"a", "b", "d", "c"}));
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>({2}));
    EXPECT_EQ(editor.lstMap->currentRow(), 2);

    // Without this, d in row 2 would still be selected and would move down instead. With c alone,
    // in the last row, nothing moves and the selection stays.
    editor.lstMap->clearSelection();
    select(editor.lstMap, {3});
    editor.cmdDown->click();
    EXPECT_EQ(texts(editor.lstMap), QStringList({"a", "b", "d", "c"}));
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>({3}));
}

TEST_F(MapCycleEditor, RandomizeShufflesWithTheDrawnNumbers) {
    frmMapCyle& editor = openOn({"zulu"}, "a\r\nb\r\nc\r\nd\r\ne\r\n");
    select(editor.lstMap, {1, 4});
    // These are the draws of the five-entry case in the list tests, so the same order is expected.
    // Loading needs no part of them, as they are set after the form is open.
    random.reset({0.0, 0.5, 0.99, 0.3});
    editor.cmdRandom->click();
    EXPECT_EQ(texts(editor.lstMap), QStringList({"c", "e", "a", "d", "b"}));
    // Shuffling drops the selection, unlike moving, where the entries that stay keep theirs.
    EXPECT_EQ(selectedRows(editor.lstMap), QList<int>());
}

struct RoundTripCase {
    const char* name;
    QByteArray read;
    QByteArray written;
};

class SaveWritesBack : public MapCycleEditor,
                       public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SaveWritesBack, EveryEntryWithCrLf) {
    const QString folder = gameFolder({"zulu"}, GetParam().read);
    storeFolder(folder);
    frmMapCyle& editor = forms.show<frmMapCyle>();
    // Saved without any edit: the file is written and the message shown even when the list has not
    // changed.
    editor.cmdSave->click();

    EXPECT_EQ(readFile(folder + "mapcycle.txt"), GetParam().written);
    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Map Saved");
    EXPECT_EQ(boxes[0].title, "Saved");
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
}

// Lines that end in CrLf come back byte for byte, including blank lines and bytes that are not
// valid text. The one difference allowed is in the second case, where the last line gains the CrLf
// it lacked.
INSTANTIATE_TEST_SUITE_P(
    Save, SaveWritesBack,
    ::testing::Values(RoundTripCase{"threeEntries", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
                      RoundTripCase{"lastLineWithoutCrLf", "a\r\nb\r\nc", "a\r\nb\r\nc\r\n"},
                      RoundTripCase{"blankAndRepeatedLines", "a\r\n\r\nb\r\na\r\n\r\n",
                                    "a\r\n\r\nb\r\na\r\n\r\n"},
                      RoundTripCase{"onlyBlankLines", "\r\n\r\n", "\r\n\r\n"},
                      RoundTripCase{"bytesOutsideTheSystemsEncoding",
                                    "\xEF\xBB\xBF// caf\xE9\r\nbounce\r\n",
                                    "\xEF\xBB\xBF// caf\xE9\r\nbounce\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCycleEditor, AFailedSaveSaysWhyAndKeepsTheLists) {
    const QString folder = gameFolder({"bounce", "zulu"}, "a\r\nb\r\n");
    storeFolder(folder);
    frmMapCyle& editor = forms.show<frmMapCyle>();
    // Removed only after the form has loaded, so the lists are filled and the save alone can fail.
    // Both lists must outlast the failure, since they hold the user's only copy of the cycle.
    ASSERT_TRUE(QDir(folder).removeRecursively()); // the folder is gone
    editor.cmdSave->click();

    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(folder + "mapcycle.txt")) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_NE(boxes[0].text, "Map Saved");
    EXPECT_EQ(texts(editor.lstMap), QStringList({"a", "b"}));
    EXPECT_EQ(texts(editor.lstBSP), QStringList({"bounce", "zulu"}));
    EXPECT_FALSE(QFile::exists(folder + "mapcycle.txt"));
}

TEST_F(MapCycleEditor, SaveIntoAFolderThatRefusesNewFilesWritesTheFileInPlace) {
    const QString folder = gameFolder({"bounce", "zulu"}, "bounce\r\n");
    storeFolder(folder);
    frmMapCyle& editor = forms.show<frmMapCyle>();
    const RefusingFolder refusing(gameDir_.path(), folder);
    // Not every system can set up such a folder; the test is then skipped with the reason and does
    // not fail.
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();
    editor.lstBSP->item(0)->setSelected(true); // zulu
    editor.cmdMove->click();

    // Only the save runs inside asUser(). The file has to be written although no new file can be
    // made beside it.
    refusing.asUser([&] { editor.cmdSave->click(); });
    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Map Saved");
    EXPECT_EQ(readFile(folder + "mapcycle.txt"), "zulu\r\nbounce\r\n");
    // No second file may be left behind by the attempt to save.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"mapcycle.txt"});
}

TEST_F(MapCycleEditor, SaveOnAFullDiskNamesTheSystemsReasonAndKeepsTheFile) {
    const QString folder = gameDir_.path() + "/valve/";
    // Made before SmallFileSystem is given the path; gameFolder() puts the maps and the old cycle
    // file there afterwards.
    QDir().mkpath(folder);
    const SmallFileSystem disk(folder);
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    gameFolder({"bounce", "zulu"}, "bounce\r\n");
    // Comes after gameFolder(), whose files need room of their own, and before the save that is
    // meant to run out of it.
    disk.fill();
    storeFolder(folder);
    frmMapCyle& editor = forms.show<frmMapCyle>();
    editor.lstBSP->item(0)->setSelected(true);
    editor.cmdMove->click();

    editor.cmdSave->click();
    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The map cycle file " + folder +
                                 "mapcycle.txt cannot be written: No space left on device");
    EXPECT_EQ(boxes[0].title, "Cannot Save");
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    // The old content must be whole, neither cut short nor partly replaced by the new "zulu" line.
    // The listing below shows that nothing but the filler lies beside it.
    EXPECT_EQ(readFile(folder + "mapcycle.txt"), "bounce\r\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"filler", "mapcycle.txt"}));
}

struct CloseCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*close)(frmMapCyle&);
};

class Closing : public MapCycleEditor, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, BringsTheMainWindowBack) {
    frmMapCyle& editor = openOn({"zulu"}, "a\r\n");
    // The main window must not be loaded yet, or finding it afterwards would not show that closing
    // the editor brought it back.
    ASSERT_FALSE(forms.isLoaded<sp>());
    GetParam().close(editor);
    settle();
    EXPECT_FALSE(forms.isLoaded<frmMapCyle>());
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    EXPECT_FALSE(ended());
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, Closing,
                         ::testing::Values(CloseCase{"exitButton",
                                                     [](frmMapCyle& e) { e.cmdClose->click(); }},
                                           CloseCase{"closeBox", [](frmMapCyle& e) { e.close(); }},
                                           CloseCase{"productMenuItem",
                                                     [](frmMapCyle& e) {
                                                         // ASSERT works here because the lambda returns
                                                         // nothing. It leaves the lambda only, so the checks
                                                         // in the test still run after a failure.
                                                         ASSERT_EQ(e.mnuFileitmKRUN->text(),
                                                                   "Kestrune");
                                                         e.mnuFileitmKRUN->trigger();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapCycleEditor, TheProductMenuItemLeavesAMainWindowThatWaitsForItsDialogHidden) {
    frmMapCyle& editor = openOn({"zulu"}, "a\r\n");
    // Written after the editor has opened, so that only the main window, loaded when the editor
    // closes, meets the incomplete configuration.
    writeIni("[MISC]\r\nfirstuse=no\r\n"); // the configuration has gone meanwhile
    editor.mnuFileitmKRUN->trigger();
    settle();

    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Configuration error");
    EXPECT_FALSE(forms.isLoaded<frmMapCyle>());
    ASSERT_TRUE(forms.isLoaded<sp>());
    // Loaded but hidden: the configuration form is the one to be seen, and the program goes on
    // behind it.
    EXPECT_FALSE(forms.loaded<sp>()->isVisible());
    ASSERT_TRUE(forms.isLoaded<config>());
    EXPECT_TRUE(forms.loaded<config>()->isVisible());
}

TEST_F(MapCycleEditor, AboutShowsFourLinesUnderTheProductName) {
    frmMapCyle& editor = openOn({"zulu"}, "a\r\n");
    editor.mnuAbout->trigger();

    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Kestrune");
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(boxes[0].text.contains(u'\r'));
    const QStringList lines = boxes[0].text.split(u'\n');
    // Fatal on purpose, since the lines below are read by index.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Tindrel "));
    EXPECT_TRUE(lines[0].contains(u'(') && lines[0].endsWith(u')')) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_FALSE(lines[2].isEmpty());
    // Together with the next check this fixes the indent at exactly 18 blanks: positions 0 to 17
    // are blank and position 18 is not.
    EXPECT_TRUE(lines[3].startsWith(QString(18, u' ')));
    EXPECT_NE(lines[3][18], u' ');
}

} // namespace
