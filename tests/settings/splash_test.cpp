/*
 * Drives the start-up window until its timer decides which window comes next, the first-use wizard
 * or the main window. The shared helper shows the window, shortens the timer and waits for the
 * window to unload; the tests then look at which forms are loaded and visible and which messages
 * appeared. What is in krun.ini has to be settled before the helper runs, because the decision
 * depends on MISC/firstuse.
 */
#include "formstest.h"

#include "launcher/sp.h"
#include "settings/splash.h"
#include "setup/config.h"
#include "setup/firstuse1.h"

#include <QTest>

namespace {

class StartUp : public FormsTest {
protected:
    // Shows the start-up window and lets its timer fire, sooner than half a second.
    void startUp() {
        splash& window = forms.show<splash>();
        EXPECT_EQ(window.Timer1->interval(), 500);
        EXPECT_TRUE(window.Timer1->isActive());
        // The designed interval is checked above, before it is overwritten. Setting the interval
        // of a running QTimer restarts it with the new period, so it fires after about a
        // millisecond.
        window.Timer1->setInterval(1);
        // The wait turns the event loop, without which the timer could not fire.
        QTRY_VERIFY(!forms.isLoaded<splash>());
    }
};

struct FirstUseCase {
    const char* name;
    QByteArray firstuse; // "<none>" leaves the key out
    bool wizard;
};

class StartUpDecision : public StartUp, public ::testing::WithParamInterface<FirstUseCase> {};

// The comparison is exact, but it sees the value after the profile read has removed outer blanks
// and quotes. So " yes" and 'yes' in quotes open the wizard, while "Yes" fails on its case and
// "yes " in double quotes fails on the blank the quotes preserve.
TEST_P(StartUpDecision, OpensTheWizardOnlyForExactlyYes) {
    const FirstUseCase& c = GetParam();
    QByteArray ini = "[MISC]\r\ntfc=true\r\n";
    if (c.firstuse != "<none>")
        ini += "firstuse=" + c.firstuse + "\r\n";
    // With MISC/tfc present and maps naming an existing folder, the main window counts as
    // configured and becomes visible, so only firstuse decides the outcome.
    writeIni(ini + "[GAMEDIR]\r\nmaps=" + programFolder().toLocal8Bit() + "\r\n");

    startUp();
    EXPECT_EQ(forms.isLoaded<firstuse1>(), c.wizard);
    EXPECT_EQ(forms.isLoaded<sp>(), !c.wizard);
    if (c.wizard)
        EXPECT_TRUE(forms.loaded<firstuse1>()->isVisible());
    else
        EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    // The start-up window is gone by now; its unloading must not end the program while the next
    // window is open, even once pending events have run.
    settle();
    EXPECT_FALSE(ended());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpDecision,
                         ::testing::Values(FirstUseCase{"yes", "yes", true},
                                           FirstUseCase{"no", "no", false},
                                           FirstUseCase{"missing", "<none>", false},
                                           FirstUseCase{"empty", "", false},
                                           FirstUseCase{"otherCase", "Yes", false},
                                           FirstUseCase{"leadingBlank", " yes", true},
                                           FirstUseCase{"trailingBlank", "yes ", true},
                                           FirstUseCase{"quotedTrailingBlank", "\"yes \"", false},
                                           FirstUseCase{"quoted", "'yes'", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, PictureHasItsSizeAndTheWindowHidesItsBottomRow) {
    splash& window = forms.get<splash>();
    EXPECT_EQ(window.Picture1->pixmap().size(), QSize(611, 360));
    // One row less than the picture's 360.
    EXPECT_EQ(window.size(), QSize(611, 359));
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.windowType(), Qt::SplashScreen);
    forms.unload<splash>();
}

TEST_F(StartUp, WithoutSettingsFileTheMainWindowReportsTheMissingConfiguration) {
    // No file was written, so firstuse reads as missing. That is not "yes", and the main window
    // opens instead of the wizard.
    startUp();
    const auto shown = dialogs.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You did not configure completly the Kestrune");
    EXPECT_TRUE(forms.isLoaded<sp>());
    EXPECT_FALSE(forms.isLoaded<firstuse1>());
}

TEST_F(StartUp, DecidesOnceAndAnUnconfiguredMainWindowStaysHidden) {
    // No configuration: the main window's load holds its message box up while the event loop
    // turns, long enough for the timer to fire again if it still ran.
    dialogs.whileMessageShown = [](const MessageRequest&) { QTest::qWait(50); };
    startUp();
    const auto shown = dialogs.takeMessages();
    // At an interval of 1 ms a timer still running would fire many times during the 50 ms wait. A
    // single message shows that the decision was made once.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You did not configure completly the Kestrune");
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_FALSE(forms.loaded<sp>()->isVisible()) << "hidden until the Configuration dialog";
    EXPECT_TRUE(forms.isLoaded<config>());
    EXPECT_FALSE(forms.isLoaded<firstuse1>());
}

} // namespace
