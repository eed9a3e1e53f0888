#include "mainwindowtest.h"

#include "advanced/frmadvanced.h"
#include "launcher/connect.h"
#include "launcher/frmabout.h"
#include "mapcycle/frmmapcyle.h"
#include "pak/frmpacklister.h"
#include "servermaker/dm.h"

#include <QAction>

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

} // namespace
