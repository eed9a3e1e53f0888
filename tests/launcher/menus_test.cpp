#include "mainwindowtest.h"

#include "advanced/frmadvanced.h"
#include "launcher/connect.h"
#include "launcher/frmabout.h"
#include "mapcycle/frmmapcyle.h"
#include "pak/frmpacklister.h"
#include "servermaker/dm.h"
#include "settings/frmini.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>

#include <functional>

namespace {

// Each tool takes over from the main window, which unloads; About only disables it.
class MainWindowMenus : public MainWindow {
protected:
    void trigger(const char* item) {
        sp& window = open();
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    template <class W> void expectTakesOver(const char* item) {
        SCOPED_TRACE(item);
        trigger(item);
        ASSERT_TRUE(forms.isLoaded<W>());
        EXPECT_TRUE(forms.loaded<W>()->isVisible());
        EXPECT_FALSE(forms.isLoaded<sp>());
        // The next tool opens before the event loop turns, so the program goes on meanwhile.
        forms.unload<W>();
        forms.unload<sp>(); // the map cycle editor brings the main window back
    }
};

TEST_F(MainWindowMenus, ToolsTakeOverFromTheMainWindow) {
    expectTakesOver<frmAdvanced>("mnuFileitmBRISO");
    expectTakesOver<connectTool>("mnuFileitmConnect");
    expectTakesOver<DM>("mnuConfigitmDMM");
    expectTakesOver<frmPackLister>("mnuFileitmPak");

    const QString cycleFolder = gameFolder + "/valve/";
    writeFile(cycleFolder + "mapcycle.txt", "crossfire\r\n");
    userSettings.setValue("mapcycle", "setting", "directory", cycleFolder);
    expectTakesOver<frmMapCyle>("mnuFileMapcleItm");
}

TEST_F(MainWindowMenus, AboutDisablesTheMainWindowUntilItCloses) {
    trigger("mnuHelpitmAbout");
    ASSERT_TRUE(forms.isLoaded<frmAbout>());
    EXPECT_FALSE(forms.loaded<sp>()->isEnabled());
    forms.loaded<frmAbout>()->cmdOK->click();
    EXPECT_TRUE(forms.loaded<sp>()->isEnabled());
    forms.unload<sp>();
}

// Records whether the close requests that reach a window come as the window system's own.
class CloseWatcher final : public QObject {
public:
    explicit CloseWatcher(QWidget* window) { window->installEventFilter(this); }
    std::vector<bool> spontaneous;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            spontaneous.push_back(event->spontaneous());
        return false;
    }
};

// While the About box or the settings-file window is open, the main window takes no input: a
// close request leaves it open with its options, whichever way the request comes. Once the
// other window has closed, the same request closes it.
TEST_F(MainWindowMenus, DisabledMainWindowStaysOpenWhateverCloseRequestComes) {
    const struct {
        const char* name;
        std::function<void(QWidget&)> close;
        bool spontaneous;
    } requests[] = {
        {"QWidget::close", [](QWidget& window) { window.close(); }, false},
        {"QWindow::close", [](QWidget& window) { window.windowHandle()->close(); }, false},
        // The window manager's close box or Alt+F4 reaches the window's handle as this event.
        {"close event to the window handle",
         [](QWidget& window) {
             QCloseEvent request;
             QCoreApplication::sendEvent(window.windowHandle(), &request);
         },
         true},
    };
    const struct {
        const char* name;
        const char* item;
        std::function<void(Forms&)> closeOther;
    } others[] = {
        {"About box", "mnuHelpitmAbout",
         [](Forms& forms) { forms.loaded<frmAbout>()->cmdOK->click(); }},
        {"settings-file window", "mnuKRUNitmView",
         [](Forms& forms) { forms.loaded<frmINI>()->close(); }},
    };
    for (const auto& other : others) {
        for (const auto& request : requests) {
            SCOPED_TRACE(std::string(other.name) + ", " + request.name);
            trigger(other.item);
            sp* main = forms.loaded<sp>();
            ASSERT_NE(main, nullptr);
            ASSERT_FALSE(main->isEnabled());
            main->txtAdditional->setText("-nojoy");
            CloseWatcher watcher(main);

            request.close(*main);
            ASSERT_EQ(watcher.spontaneous, std::vector<bool>{request.spontaneous})
                << "the close request did not come the way this case says";
            EXPECT_EQ(forms.loaded<sp>(), main) << "the same main window, not a new one";
            EXPECT_TRUE(main->isVisible());
            EXPECT_EQ(main->txtAdditional->text(), "-nojoy") << "its options are kept";

            other.closeOther(forms);
            ASSERT_TRUE(main->isEnabled());
            request.close(*main);
            EXPECT_FALSE(forms.isLoaded<sp>()) << "an enabled main window closes";
        }
    }
    settle();
    EXPECT_TRUE(ended()) << "closing the main window ends the program";
}

} // namespace
