/*
 * Drives the form registry, a few controls and the dialogs through Qt's event loop. A form is
 * constructed and loaded on first use and then reused until it is unloaded; unloading hides it at
 * once but leaves its deletion, and the check whether the program should end, to the event loop.
 * Tests therefore call settle() before looking at anything that is queued. Alpha and Beta write to
 * one shared event log and are steered by static flags, which the FormsRegistry fixture resets
 * before its tests.
 */
#include "formstest.h"

#include "forms/colours.h"
#include "forms/filedialog.h"
#include "forms/filelist.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Two small windows that log what happens to them.
std::vector<std::string> events;

// Logs its construction, load, unload and button clicks, so that a test can compare the whole
// sequence at once. It has a text box to hold focus and three buttons: the default, the cancel
// button and one that is neither.
class Alpha final : public Form {
public:
    explicit Alpha(Forms& forms) : Form(forms) {
        events.push_back("alpha constructed");
        box = new QLineEdit(this);
        box->setObjectName("box");
        ok = new QPushButton("OK", this);
        other = new QPushButton("Other", this);
        cancel = new QPushButton("Cancel", this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(box);
        layout->addWidget(ok);
        layout->addWidget(other);
        layout->addWidget(cancel);
        // These two calls decide which button Enter and Escape click when the focused widget is
        // not itself a button.
        setDefaultButton(ok);
        setCancelButton(cancel);
        // The lambdas capture nothing, since the log is global. Passing this as the context ends
        // the connection together with the window.
        connect(ok, &QPushButton::clicked, this, [] { events.push_back("ok"); });
        connect(other, &QPushButton::clicked, this, [] { events.push_back("other"); });
        connect(cancel, &QPushButton::clicked, this, [] { events.push_back("cancel"); });
    }
    // Runs once per creation, not per show. The request to stay hidden is made from here because
    // showing comes after loading.
    void load() override {
        events.push_back("alpha load");
        if (hideOnLoad)
            stayHiddenAfterLoad();
    }
    void unloaded() override { events.push_back("alpha unloaded"); }

    // Static because the registry creates the window itself: a test has no instance to set before
    // load() has already run.
    static inline bool hideOnLoad = false;
    // This widget and the buttons below belong to the window through Qt's parent relation, so the
    // pointers are valid only as long as the window lives.
    QLineEdit* box;
    QPushButton* ok;
    QPushButton* other;
    QPushButton* cancel;
};

class Beta final : public Form {
public:
    // closable is read once, at construction, so a test must set it before the form is first used.
    explicit Beta(Forms& forms) : Form(forms) { setFrame({.closeBox = closable}); }
    void load() override {
        events.push_back("beta load");
        if (endOnLoad)
            forms().end();
    }
    // Makes load() end the program from inside the registry's own show call, the hardest moment
    // for it to do so.
    static inline bool endOnLoad = false;
    static inline bool closable = true;
};

class FormsRegistry : public FormsTest {
protected:
    // The log and the flags outlive a test, so without this a flag set in one test would steer the
    // windows of the next.
    void SetUp() override {
        events.clear();
        Alpha::hideOnLoad = false;
        Beta::endOnLoad = false;
        Beta::closable = true;
    }
};

TEST_F(FormsRegistry, LoadsOnFirstUseAndRunsLoadOnEveryCreation) {
    // get() creates and loads the form without showing it; a second get() returns the same object.
    Alpha& first = forms.get<Alpha>();
    EXPECT_EQ(&forms.get<Alpha>(), &first);
    EXPECT_FALSE(first.isVisible());
    forms.unload<Alpha>();
    EXPECT_FALSE(forms.isLoaded<Alpha>());
    forms.show<Alpha>();
    EXPECT_TRUE(forms.loaded<Alpha>()->isVisible());
    // Two constructions and two loads: the show after the unload builds a new window rather than
    // reviving the old one.
    EXPECT_EQ(events, (std::vector<std::string>{"alpha constructed", "alpha load",
                                                "alpha unloaded", "alpha constructed",
                                                "alpha load"}));
    forms.unload<Alpha>();
    settle();
}

TEST_F(FormsRegistry, HiddenWindowStaysLoadedAndKeepsTheProgramAlive) {
    forms.show<Alpha>().box->setText("kept");
    forms.hide<Alpha>();
    settle();
    EXPECT_FALSE(ended());
    forms.show<Alpha>();
    // The text survives only if hide() left the same window loaded and show() did not create
    // another.
    EXPECT_EQ(forms.loaded<Alpha>()->box->text(), "kept");
    forms.unload<Alpha>();
    settle();
}

TEST_F(FormsRegistry, ProgramEndsWhenNoWindowIsLoadedAfterTheHandler) {
    forms.show<Alpha>();
    // Unload the last window, then show another in the same handler: the program goes on.
    forms.unload<Alpha>();
    forms.show<Beta>();
    settle();
    EXPECT_FALSE(ended());
    forms.unload<Beta>();
    // unload() merely queues the check, which is what lets the earlier part of this test swap the
    // last window for another.
    EXPECT_FALSE(ended()) << "the check waits for the event loop";
    settle();
    EXPECT_EQ(quitCount(), 1);
}

TEST_F(FormsRegistry, ProgramDoesNotEndWhileAHandlersMessageBoxIsOpen) {
    forms.show<Alpha>();
    forms.unload<Alpha>();
    // The handler now waits for a message box, whose event loop runs the queued check.
    QDialog box;
    box.setModal(true);
    box.show();
    // Runs the queued check while no form is loaded. The open modal box must hold it back,
    // although the box is no form of the registry.
    settle();
    EXPECT_FALSE(ended()) << "the handler has not returned yet";
    forms.show<Beta>(); // the handler goes on after the box: the program lives
    box.hide();
    // Gives a check that was put off time to run after the box has closed; it must then find Beta
    // loaded.
    QTest::qWait(150);
    EXPECT_FALSE(ended());
    forms.unload<Beta>();
    settle();
    EXPECT_TRUE(ended());
}

TEST_F(FormsRegistry, UnloadedWindowIsDeletedLater) {
    // A QPointer becomes null when its object is destroyed, so it shows the moment of deletion
    // without touching freed memory.
    QPointer<Alpha> window = &forms.show<Alpha>();
    forms.unload<Alpha>();
    EXPECT_FALSE(window.isNull()) << "a handler may still run to its end";
    EXPECT_FALSE(window->isVisible());
    settle();
    EXPECT_TRUE(window.isNull());
}

TEST_F(FormsRegistry, CloseBoxUnloadsUnlessTheWindowHasNone) {
    forms.show<Beta>();
    // close() sends the same close event as the close box, so the form must be unloaded, not just
    // hidden.
    forms.loaded<Beta>()->close();
    EXPECT_FALSE(forms.isLoaded<Beta>());
    settle();
    EXPECT_TRUE(ended());
}

TEST_F(FormsRegistry, WindowWithoutCloseBoxIgnoresClose) {
    // Has to come before show(), because the constructor reads the flag.
    Beta::closable = false;
    forms.show<Beta>();
    forms.loaded<Beta>()->close();
    EXPECT_TRUE(forms.isLoaded<Beta>());
    // Only closing is refused; unloading from code still works and lets the test leave no window
    // behind.
    forms.unload<Beta>();
    settle();
}

TEST_F(FormsRegistry, LoadMayAskToStayHiddenOnce) {
    Alpha::hideOnLoad = true;
    Alpha& window = forms.show<Alpha>();
    EXPECT_FALSE(window.isVisible());
    // hideOnLoad is still true, but the form is already loaded, so load() does not run again and
    // nothing repeats the request.
    forms.show<Alpha>();
    EXPECT_TRUE(window.isVisible());
    forms.unload<Alpha>();
    settle();
}

TEST_F(FormsRegistry, EndDuringALoadShowsNothingAndEndsAtOnce) {
    forms.show<Alpha>();
    Beta& beta = forms.show<Beta>();
    Beta::endOnLoad = false;
    EXPECT_TRUE(beta.isVisible());
    forms.unload<Beta>();

    // Set only after the earlier Beta was unloaded, so the next show creates a new window whose
    // load() ends the program.
    Beta::endOnLoad = true;
    QPointer<Beta> ending = &forms.show<Beta>();
    // No settle() before this: end() quits at once and does not wait for the queued check. The
    // window is still there to be examined, since its deletion is left to the event loop.
    EXPECT_EQ(quitCount(), 1);
    EXPECT_FALSE(ending->isVisible());
    EXPECT_FALSE(forms.isLoaded<Alpha>());
    EXPECT_FALSE(forms.isLoaded<Beta>());
    forms.show<Alpha>();
    EXPECT_FALSE(forms.isLoaded<Alpha>()) << "nothing comes to life after the end";
    settle();
    // The forms unloaded by the end must not cause a second quit when the queued work runs.
    EXPECT_EQ(quitCount(), 1);
    EXPECT_TRUE(ending.isNull());
}

// Return in the text box clicks OK, Return on the other button clicks that button instead of the
// default, and Escape clicks Cancel.
TEST_F(FormsRegistry, EnterClicksFocusedButtonElseDefaultAndEscapeClicksCancel) {
    Alpha& window = forms.show<Alpha>();
    window.box->setFocus();
    QTest::keyClick(window.box, Qt::Key_Return);
    window.other->setFocus();
    QTest::keyClick(window.other, Qt::Key_Return);
    QTest::keyClick(window.box, Qt::Key_Escape);
    // With the default button disabled the last Return must do nothing, which is why the expected
    // log stops at "cancel".
    window.ok->setEnabled(false);
    window.box->setFocus();
    QTest::keyClick(window.box, Qt::Key_Return);
    EXPECT_EQ(events, (std::vector<std::string>{"alpha constructed", "alpha load", "ok", "other",
                                                "cancel"}));
    forms.unload<Alpha>();
    settle();
}

TEST(Colours, BackColourRoleIsRemembered) {
    QLineEdit box;
    // A widget that was never given a role reports this one.
    EXPECT_EQ(backColour(&box), ColourRole::WindowBackground);
    setBackColour(&box, ColourRole::ButtonFace);
    EXPECT_EQ(backColour(&box), ColourRole::ButtonFace);
    // Base is the palette entry a line edit paints behind its text, so the role must also reach
    // the screen and not just be stored.
    EXPECT_EQ(box.palette().color(QPalette::Base), colour(ColourRole::ButtonFace));
}

TEST(FileListControl, ListsMatchingFilesWhateverTheirCaseAndSelectsNothing) {
    QTemporaryDir dir;
    // "A.BSP" tests the case, and "d.bsp.bak" that the pattern covers the whole name. Writing b
    // before A shows that the list is sorted and not in order of creation.
    for (const char* name : {"b.bsp", "A.BSP", "c.txt", "d.bsp.bak"})
        writeFile(dir.filePath(name));
    // A folder whose name matches the pattern must not be listed; the count of 2 below would
    // otherwise be 3.
    QDir(dir.path()).mkdir("sub.bsp");
    FileList list;
    list.setPattern("*.bsp");
    list.setFolder(dir.path());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "A.BSP");
    EXPECT_EQ(list.item(1)->text(), "b.bsp");
    EXPECT_EQ(list.fileName(), "");
    list.item(1)->setSelected(true);
    EXPECT_EQ(list.fileName(), "b.bsp");
    // A folder that does not exist empties the list without failing, and the selected name goes
    // with it.
    list.setFolder(dir.filePath("missing"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.fileName(), "");
}

// The input is a description and a pattern with a bar between them. A pattern the description
// already shows in parentheses is not repeated, a different one is appended in parentheses of its
// own, and text without a bar passes through unchanged.
TEST(Dialogs, FilterBecomesQtNameFilter) {
    EXPECT_EQ(toQtNameFilter("text files (*.txt)|*.txt"), "text files (*.txt)");
    EXPECT_EQ(toQtNameFilter("Half-Life Program (hl.exe) | hl.exe"), "Half-Life Program (hl.exe)");
    EXPECT_EQ(toQtNameFilter("Text (*.txt)|*.ini"), "Text (*.txt) (*.ini)");
    // The description keeps its trailing blank when a pattern is appended, hence two blanks, while
    // the pattern is trimmed.
    EXPECT_EQ(toQtNameFilter("Half-Life | hl.exe "), "Half-Life  (hl.exe)");
    EXPECT_EQ(toQtNameFilter("*.exe"), "*.exe");
}

TEST_F(FormsTest, FileDialogKeepsItsNameWhenCancelled) {
    FileDialog dialog(dialogs);
    dialog.dialogTitle = "Pick";
    dialog.filter = "Program|*.exe";
    // Sets the answer the next open dialog gives; std::nullopt below stands for a cancelled one.
    dialogs.answerOpenFile("/games/hl.exe");
    EXPECT_TRUE(dialog.showOpen());
    dialogs.answerOpenFile(std::nullopt);
    EXPECT_FALSE(dialog.showOpen());
    EXPECT_EQ(dialog.fileName(), "/games/hl.exe");
    const auto shown = dialogs.takeOpenFiles();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].fileName, "");
    // The second dialog is offered the name chosen in the first, while the first had none to
    // offer.
    EXPECT_EQ(shown[1].fileName, "/games/hl.exe");
    // The filter is passed on in its bar form; turning it into Qt's form is not the job of
    // FileDialog.
    EXPECT_EQ(shown[1].filter, "Program|*.exe");
}

// A window manager cuts a title that does not fit beside its title bar's icon and buttons, so a
// box is at least as wide as its title in a bold font with room for four of them. A title too
// long for the screen is cut all the same, but the box stays on the screen.
TEST(Dialogs, MessageBoxIsWideEnoughForItsTitle) {
    const struct {
        const char* title;
        const char* text;
        MessageButtons buttons;
        // False for a title wider than the screen, where the minimum width cannot be demanded and
        // only the upper limit is checked.
        bool fitsTheScreen;
    } boxes[] = {
        {"Reset all settings", "Are you sure ?", MessageButtons::OkCancel, true},
        {"No map selected", "Please select a map", MessageButtons::Ok, true},
        {"Saved", "Map Saved", MessageButtons::Ok, true},
        {"Kestrune", "", MessageButtons::Ok, true},
        {"Half-Life Deathmatch Maker - the server configuration file cannot be written here",
         "Disk full", MessageButtons::YesNo, false},
    };
    constexpr int titleBarButton = 24;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.title);
        // The box has no parent that would delete it, so the unique_ptr owns it.
        const std::unique_ptr<QMessageBox> box =
            buildMessageBox({.text = b.text, .title = b.title, .buttons = b.buttons}, nullptr);
        // The width is final only once the box has been shown and its events have run.
        box->show();
        QCoreApplication::processEvents();
        QFont bold = box->font();
        bold.setBold(true);
        // Four times 24 adds 96 pixels to the width of the bold title.
        const int needed = QFontMetrics(bold).horizontalAdvance(b.title) + 4 * titleBarButton;
        if (b.fitsTheScreen) {
            EXPECT_GE(box->width(), needed);
        }
        EXPECT_EQ(box->windowTitle(), b.title);
        EXPECT_EQ(box->text(), b.text);
        // frameGeometry() includes the window frame, which width() above leaves out, so the whole
        // window has to fit.
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
        box->hide();
    }
}

TEST_F(FormsTest, MessageWithoutTitleBearsTheProductName) {
    // No title is given, so the default must already be filled in by the time the message is
    // recorded.
    dialogs.message("Hello");
    const auto shown = dialogs.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Kestrune");
}

} // namespace
