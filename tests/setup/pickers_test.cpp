/*
 * Tests the folder tree and the drive list first as plain controls and then inside the three
 * picker windows built on them. A picker is opened from the wizard page or the Configuration
 * dialog, its tree is moved to a temporary folder, and OK should copy that folder into one box of
 * the opener. The remaining tests cover the ways out that write nothing, openers that have gone in
 * the meantime, the starting folder and a drive that cannot be read. Expected paths go through one
 * helper, since the controls report native separators.
 */
#include "setuptest.h"

#include "forms/dirlist.h"
#include "forms/drivelist.h"
#include "launcher/sp.h"
#include "setup/config.h"
#include "setup/configtfc.h"
#include "setup/dirmaps.h"
#include "setup/dirmapstfc.h"
#include "setup/firstuse2.h"
#include "setup/firstuseconfig.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Names = std::vector<std::string>;

// Qt builds paths with "/", while the controls give the platform's own separator. Comparing
// without this conversion would fail where the two differ.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Searches the whole tree by full path, so equal folder names at different levels are not
// confused. The result is null if the tree has no such entry. The cast is needed because the Qt
// iterator takes a non-const tree.
QTreeWidgetItem* entry(const DirList& list, const QString& path) {
    for (QTreeWidgetItemIterator it(const_cast<DirList*>(&list)); *it; ++it)
        if (DirList::pathOf(*it) == native(path))
            return *it;
    return nullptr;
}

QStringList childNames(const QTreeWidgetItem* item) {
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

// As the user does it: the first click highlights, the second opens.
void doubleClick(DirList& list, QTreeWidgetItem* item) {
    // A null entry ends this helper only, not the test that called it; the expectations after the
    // call then fail as well.
    ASSERT_NE(item, nullptr);
    const QPoint centre = list.visualItemRect(item).center();
    // Item rectangles are in viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}

class DirListControl : public ::testing::Test {
protected:
    void SetUp() override {
        // The names are chosen for the listing: "Tfc" tests sorting without regard to case, and
        // ".hidden" has to be left out.
        for (const char* folder : {"game/valve/maps", "game/Tfc", "game/bshift", "game/.hidden"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        // Serves twice: as a file that the tree must not list and as a path that exists but cannot
        // be opened as a folder.
        writeFile(dir.filePath("game/readme.txt"));
    }
    QString game() const { return dir.filePath("game"); }

    QTemporaryDir dir;
    DirList list;
};

TEST_F(DirListControl, ShowsTheTreeDownToTheOpenedFolderThenItsSubfolders) {
    ASSERT_TRUE(list.setPath(game()));
    EXPECT_EQ(list.path(), native(game()));
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), native(QDir::rootPath()));

    // One entry per folder on the way down: no siblings of the folders above.
    const QTreeWidgetItem* item = list.topLevelItem(0);
    QStringList chain;
    // Walks down from the root until the opened folder is reached. Each step requires a single
    // child, so a sibling anywhere above the folder stops the test.
    while (DirList::pathOf(item) != native(game())) {
        ASSERT_EQ(item->childCount(), 1) << DirList::pathOf(item).toStdString();
        item = item->child(0);
        chain << item->text(0);
    }
    EXPECT_EQ(chain.last(), "game");
    // Sorted by character code, "Tfc" would come before "bshift", as capitals precede small
    // letters; the expected order ignores case.
    EXPECT_EQ(childNames(item), (QStringList{"bshift", "Tfc", "valve"}))
        << "folders only, hidden ones left out";
    EXPECT_EQ(list.currentItem(), item);
}

TEST_F(DirListControl, RootKeepsItsSeparatorAndOtherFoldersHaveNone) {
    ASSERT_TRUE(list.setPath(QDir::rootPath()));
    EXPECT_EQ(list.path(), native(QDir::rootPath()));
    // The slash at the end is dropped, unlike that of the root, which would be left without a
    // name.
    ASSERT_TRUE(list.setPath(game() + "/valve/"));
    EXPECT_EQ(list.path(), native(game() + "/valve"));
}

TEST_F(DirListControl, AFolderThatCannotBeOpenedLeavesTheListAsItWas) {
    ASSERT_TRUE(list.setPath(game()));
    // Three kinds of failure: a folder that does not exist, a file, and a null string. After each
    // one the old path and the old entries must still be there, so a refusal has to come before
    // the tree is changed.
    for (const QString& bad :
         {dir.filePath("missing"), dir.filePath("game/readme.txt"), QString()}) {
        EXPECT_FALSE(list.setPath(bad)) << bad.toStdString();
        EXPECT_EQ(list.path(), native(game()));
        EXPECT_NE(entry(list, game() + "/valve"), nullptr);
    }
}

TEST_F(DirListControl, DoubleClickOpensAndHighlightingDoesNot) {
    ASSERT_TRUE(list.setPath(game()));
    list.resize(300, 400);
    list.show();
    // Mouse events need a laid-out window on screen, as the click position comes from the item's
    // rectangle.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTreeWidgetItem* valve = entry(list, game() + "/valve");
    // Selecting an entry moves the highlight only; the path still names the folder opened before.
    list.setCurrentItem(valve);
    EXPECT_EQ(list.path(), native(game()));

    doubleClick(list, valve);
    EXPECT_EQ(list.path(), native(game() + "/valve"));
    // Looked up again because opening a folder can replace the entries, and the pointer from
    // before the double-click may no longer be valid.
    QTreeWidgetItem* opened = entry(list, game() + "/valve");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(childNames(opened), QStringList{"maps"});

    // Up again: a double-click on a folder above opens it.
    doubleClick(list, entry(list, game()));
    EXPECT_EQ(list.path(), native(game()));
}

TEST(DriveListControl, ListsFolderVolumesWithTheSystemRootFirst) {
    const QStringList volumes = DriveList::mountedVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    EXPECT_EQ(volumes.first(), native(QDir::rootPath()));
    // The root is put first, and must not appear a second time at its ordinary place among the
    // volumes.
    EXPECT_EQ(volumes.count(volumes.first()), 1);
    DriveList list;
    EXPECT_EQ(list.count(), volumes.size());
}

TEST(DriveListControl, ShowsTheVolumeThatHoldsAFolderWithoutSignalling) {
    DriveList list;
    list.setVolumes({"/", "/media", "/media/usb"});
    QSignalSpy changes(&list, &DriveList::driveChanged);
    // The longest volume that contains the folder wins, and it has to match whole folder names.
    // "/media/usb2" starts with the text "/media/usb" but lies in "/media", and "/mediax" belongs
    // to "/".
    const std::pair<const char*, const char*> cases[] = {
        {"/media/usb/games", "/media/usb"},
        {"/media/usb", "/media/usb"},
        {"/media/usb2", "/media"},
        {"/mediax", "/"},
        {"/", "/"},
    };
    for (const auto& [folder, volume] : cases) {
        list.showDriveOf(folder);
        EXPECT_EQ(list.drive(), volume) << folder;
    }
    list.setVolumes({"/media"});
    list.showDriveOf("/home");
    EXPECT_EQ(list.drive(), "") << "no volume holds it";
    // Neither filling the list nor showing a folder's drive may signal. A picker opens a drive's
    // root on that signal, so a silent update keeps the folder it is already in.
    EXPECT_EQ(changes.count(), 0);

    list.setVolumes({"/", "/media"});
    // Choosing another entry, by contrast, signals once and passes the volume along.
    list.setCurrentIndex(1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), "/media");
}

// The pickers, between the wizard's game paths page and the Configuration dialog.
class Pickers : public SetupTest {
protected:
    // Creates the folder on first use and returns the same path on later calls, so tests call it
    // again to name the expected result.
    QString folder(const char* name) const {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    QTemporaryDir dir;
};

// Every box a picker may fill, named "window.box".
std::vector<std::pair<std::string, QLineEdit*>> targetBoxes(Forms& forms) {
    // Asking for the boxes also loads both windows if they are not loaded yet. A picker therefore
    // finds both possible receivers, and a write to the wrong one would show.
    return {{"firstuseconfig.txtMaps", forms.get<firstuseconfig>().txtMaps},
            {"firstuseconfig.TFCmaps", forms.get<firstuseconfig>().TFCmaps},
            {"config.txtMaps", forms.get<config>().txtMaps},
            {"config.TFCmaps", forms.get<config>().TFCmaps}};
}

struct TargetCase {
    const char* label;
    // Must return a picker that is already on screen; target has to be spelled like one of the
    // names in the list of boxes above.
    std::function<DirectoryPicker&(Forms&)> open;
    std::string target;
};

class PickerTargets : public Pickers, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(PickerTargets, OkWritesTheOpenedFolderIntoItsOpenersBoxOnly) {
    const TargetCase& c = GetParam();
    // The same text goes into all four boxes, so that after OK the three others can be shown to be
    // untouched.
    for (const auto& [name, box] : targetBoxes(forms))
        box->setText("before");
    DirectoryPicker& picker = c.open(forms);
    EXPECT_TRUE(picker.isVisible());
    const QString chosen = folder("maps");
    // Opens the folder in the tree, as a double-click would. OK takes the opened folder, not a
    // merely highlighted one.
    ASSERT_TRUE(picker.rep->setPath(chosen));
    click(picker.Command1);
    EXPECT_FALSE(picker.isVisible());
    for (const auto& [name, box] : targetBoxes(forms))
        EXPECT_EQ(box->text(), name == c.target ? native(chosen) : "before") << name;
    EXPECT_EQ(loadedWindows(forms), (Names{"firstuseconfig", "config"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickerTargets,
    ::testing::Values(TargetCase{"wizard_maps",
                                 [](Forms& forms) -> DirectoryPicker& {
                                     forms.get<firstuseconfig>().cmdMaps->click();
                                     return *forms.loaded<DirMaps>();
                                 },
                                 "firstuseconfig.txtMaps"},
                      TargetCase{"wizard_tfc_into_the_disabled_box",
                                 [](Forms& forms) -> DirectoryPicker& {
                                     forms.get<firstuseconfig>().cmdTFCMaps->click();
                                     return *forms.loaded<configtfc>();
                                 },
                                 "firstuseconfig.TFCmaps"},
                      TargetCase{"dialog_maps",
                                 [](Forms& forms) -> DirectoryPicker& {
                                     forms.get<config>().cmdMaps->click();
                                     return *forms.loaded<DirMaps>();
                                 },
                                 "config.txtMaps"},
                      TargetCase{"dialog_tfc_into_the_disabled_box",
                                 [](Forms& forms) -> DirectoryPicker& {
                                     forms.get<config>().cmdTFCMaps->click();
                                     return *forms.loaded<DirMapsTFC>();
                                 },
                                 "config.TFCmaps"},
                      TargetCase{"maps_with_its_design_caption_goes_to_the_dialog",
                                 [](Forms& forms) -> DirectoryPicker& {
                                     // The wizard page is loaded but the picker is shown directly
                                     // and keeps its design caption. Being loaded is not enough
                                     // for the page to be the receiver: without the wizard's
                                     // caption the folder goes to the dialog.
                                     forms.get<firstuseconfig>();
                                     return forms.show<DirMaps>();
                                 },
                                 "config.txtMaps"},
                      TargetCase{"maps_caption_compared_with_case",
                                 [](Forms& forms) -> DirectoryPicker& {
                                     DirMaps& picker = forms.show<DirMaps>();
                                     // Differs from the wizard's caption only in the small "m" of
                                     // "maps". That is enough to send the folder to the dialog's
                                     // box.
                                     picker.setWindowTitle("First configuration - maps directory");
                                     return picker;
                                 },
                                 "config.txtMaps"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Pickers, DisabledBoxReceivesTheFolderButNextDoesNotStoreIt) {
    // There is no MISC/tfc, so the page opens with the check box cleared and the TFC box disabled.
    writeIni("[GAMEDIR]\r\ntfcmaps=/stored\r\nprogram=/hl.exe\r\nmaps=/m\r\n");
    firstuseconfig& page = forms.show<firstuseconfig>();
    ASSERT_FALSE(page.TFCmaps->isEnabled());
    click(page.cmdTFCMaps);
    ASSERT_TRUE(loaded<configtfc>().rep->setPath(folder("tfc")));
    click(loaded<configtfc>().Command1);
    EXPECT_EQ(page.TFCmaps->text(), native(folder("tfc")));
    EXPECT_FALSE(page.TFCmaps->isEnabled());
    // Next stores the TFC path only while the check box is set. The picked folder stays on screen,
    // but the file keeps "/stored".
    click(page.cmdFinish);
    EXPECT_EQ(setting("GAMEDIR", "tfcmaps"), "/stored");
}

enum class Leave { Cancel, Escape, CloseBox };

TEST_F(Pickers, CancelEscapeAndTheCloseBoxWriteNothing) {
    for (Leave way : {Leave::Cancel, Leave::Escape, Leave::CloseBox}) {
        config& dialog = forms.show<config>();
        // The dialog stays loaded through all three rounds, so the text is set again each time.
        dialog.txtMaps->setText("before");
        click(dialog.cmdMaps);
        DirMaps& picker = loaded<DirMaps>();
        ASSERT_TRUE(picker.rep->setPath(folder("maps")));
        switch (way) {
        case Leave::Cancel:
            click(picker.Command2);
            break;
        case Leave::Escape:
            // Sent to the tree, which has the focus when a picker opens; the key must get from
            // there to the picker window.
            QTest::keyClick(picker.rep, Qt::Key_Escape);
            break;
        case Leave::CloseBox:
            picker.close();
            break;
        }
        EXPECT_FALSE(forms.isLoaded<DirMaps>()) << static_cast<int>(way);
        EXPECT_EQ(dialog.txtMaps->text(), "before") << static_cast<int>(way);
    }
}

TEST_F(Pickers, OpenWithTheFocusOnTheListAndEnterClicksOk) {
    click(forms.show<config>().cmdTFCMaps);
    DirMapsTFC& picker = loaded<DirMapsTFC>();
    EXPECT_EQ(picker.focusWidget(), picker.rep);
    EXPECT_EQ(keyboardOrder(picker.rep), (QStringList{"rep", "drve", "Command1", "Command2"}));
    ASSERT_TRUE(picker.rep->setPath(folder("tfc")));
    // Enter in the tree accepts the picker with the folder that is open, instead of opening the
    // highlighted entry.
    QTest::keyClick(picker.rep, Qt::Key_Return);
    EXPECT_FALSE(forms.isLoaded<DirMapsTFC>());
    EXPECT_EQ(loaded<config>().TFCmaps->text(), native(folder("tfc")));
}

TEST_F(Pickers, OkAfterTheOpenerWasUnloadedWritesNothingAndCloses) {
    click(forms.show<firstuseconfig>().cmdTFCMaps);
    // Going back unloads the page but leaves its picker open, now without a box to fill.
    click(loaded<firstuseconfig>().cmdPrev);
    ASSERT_EQ(loadedWindows(forms), (Names{"firstuse2", "configtfc"}));
    click(loaded<configtfc>().Command1);
    EXPECT_EQ(loadedWindows(forms), Names{"firstuse2"}) << "the page is not loaded again";

    // Closing the dialog needs a configured main window; without MISC/tfc its load would report
    // that and open a new dialog, which would then receive the folder.
    writeIni("[MISC]\r\ntfc=false\r\n");
    forms.get<sp>();
    click(forms.show<config>().cmdMaps);
    // OK unloads the dialog while its picker is still open. The box showed "error" for the missing
    // key, so that word is what gets stored before the picker is accepted.
    click(loaded<config>().cmdOK);
    click(loaded<DirMaps>().Command1);
    settle();
    EXPECT_EQ(loadedWindows(forms), (Names{"firstuse2", "sp"}));
    EXPECT_EQ(setting("GAMEDIR", "maps"), "error") << "the dialog stored its own box only";
}

TEST_F(Pickers, WizardCaptionWithOnlyTheDialogOpenWritesNothing) {
    config& dialog = forms.show<config>();
    dialog.txtMaps->setText("before");
    DirMaps& picker = forms.show<DirMaps>();
    // The wizard's caption is given by hand while its page is not loaded. The picker neither falls
    // back to the dialog that is open nor loads the page.
    picker.setWindowTitle(DirMaps::wizardCaption);
    click(picker.Command1);
    EXPECT_EQ(dialog.txtMaps->text(), "before");
    EXPECT_EQ(loadedWindows(forms), Names{"config"});
}

TEST_F(Pickers, EveryOpeningStartsAtTheRootOfTheCurrentDrive) {
    const QString root = DirectoryPicker::currentDriveRoot();
    firstuseconfig& page = forms.show<firstuseconfig>();
    // A path in the box has no influence on where the picker starts; the second opening below
    // shows that the folder chosen last has none either.
    page.TFCmaps->setText(folder("typed"));
    click(page.cmdTFCMaps);
    EXPECT_EQ(loaded<configtfc>().rep->path(), root);
    EXPECT_EQ(loaded<configtfc>().drve->drive(), root);
    ASSERT_TRUE(loaded<configtfc>().rep->setPath(folder("tfc")));
    click(loaded<configtfc>().Command1);
    click(page.cmdTFCMaps);
    EXPECT_EQ(loaded<configtfc>().rep->path(), root) << "neither the last folder nor the box";
}

TEST_F(Pickers, CurrentDriveIsTheVolumeThatHoldsTheCurrentFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder("work")));
    const QString root = DirectoryPicker::currentDriveRoot();
    // Read back from Qt instead of reusing the folder's own path, which may be spelled differently
    // if it contains links.
    const QString current = native(QDir::currentPath());
    // The current folder belongs to the whole process, so it is put back before the checks and
    // other tests are not affected.
    QDir::setCurrent(before);
    EXPECT_TRUE(DriveList::mountedVolumes().contains(root)) << root.toStdString();
    EXPECT_TRUE(current.startsWith(root)) << root.toStdString();
    EXPECT_TRUE(QDir(root).isRoot() || QFileInfo(root).isDir());
}

TEST_F(Pickers, BrowseWhileOpenShowsThePickerAgainWithItsFolder) {
    config& dialog = forms.show<config>();
    click(dialog.cmdMaps);
    DirMaps* picker = &loaded<DirMaps>();
    ASSERT_TRUE(picker->rep->setPath(folder("maps")));
    // Changed by hand so that the second Browse has to set the caption again. It keeps the window
    // and its open folder, and no second picker is created.
    picker->setWindowTitle("Half-Life");
    click(dialog.cmdMaps);
    EXPECT_EQ(&loaded<DirMaps>(), picker);
    EXPECT_EQ(picker->rep->path(), native(folder("maps")));
    EXPECT_EQ(picker->windowTitle(), "Where are your Half-Life maps ?");
}

TEST_F(Pickers, DriveChangeOpensTheVolumeRootOrSaysItIsNotReady) {
    click(forms.show<config>().cmdMaps);
    DirMaps& picker = loaded<DirMaps>();
    const QString first = folder("first");
    const QString second = folder("second");
    const QString missing = dir.filePath("no-medium");
    // Ordinary folders take the place of drives. The last one is only a path that was never
    // created, which acts like a drive without a medium.
    picker.drve->setVolumes({first, second, missing});

    picker.drve->setCurrentIndex(1);
    EXPECT_EQ(picker.rep->path(), native(second));

    // The change has already happened in the drive list when opening the root fails. The picker
    // reports it and then has to set the list back, or the list and the tree would name different
    // drives.
    picker.drve->setCurrentIndex(2);
    const auto boxes = dialogs.takeMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, missing + "\\ n'est pas accessible.\r\n\r\n"
                                       "Le périphérique n'est pas prêt.");
    EXPECT_EQ(boxes[0].title, "Lecteur " + missing);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(boxes[0].systemModal);
    EXPECT_EQ(picker.rep->path(), native(second)) << "the list keeps its folder";
    EXPECT_EQ(picker.drve->drive(), second) << "and the drive list shows its drive again";
}

} // namespace
