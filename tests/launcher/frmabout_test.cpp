/*
 * Exercises the about box: the name and clan it reads from the ini file, its fixed texts and logo,
 * the reaction to a click on the name, and the ways to close it. Most tests write the ini file and
 * then show the box, either alone or over a main window that is disabled afterwards. Closing must
 * enable that main window again if there is one, and must not load one if there is none. Messages
 * are read back from the fixture's dialogs.
 */
#include "formstest.h"

#include "launcher/frmabout.h"
#include "launcher/sp.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace {

class AboutBox : public FormsTest {
protected:
    // A configured program, so that the main window loads quietly; `misc` adds to MISC.
    void configure(const QByteArray& misc = {}) {
        QDir(programFolder()).mkpath(QStringLiteral("maps"));
        // The extra text lands between the tfc key and the GAMEDIR header. Each key in it must end
        // with its own line break, or the header would run into the last value.
        writeIni("[MISC]\r\ntfc=false\r\n" + misc +
                 "[GAMEDIR]\r\nprogram=/games/hl/hl.exe\r\nmaps=" +
                 QDir(programFolder()).filePath("maps").toLocal8Bit() + "\r\n");
    }

    // As the main window opens the box: show it, then disable the main window.
    frmAbout& openOverMainWindow() {
        // The main window comes first and is disabled last, so the box opens while its owner is
        // still usable and closing has a disabled window to restore.
        sp& main = forms.show<sp>();
        frmAbout& box = forms.show<frmAbout>();
        main.setEnabled(false);
        return box;
    }
};

TEST_F(AboutBox, ShowsTheStoredNameAndClanOrErrorWhenMissing) {
    // Longer than the 99 characters the box reads, so the expected label is the first 99 of these
    // 150.
    const QByteArray longName(150, 'n');
    // A key that is absent shows as "error", but a key that is present with nothing after the
    // equals sign shows as an empty label.
    const struct {
        const char* name;
        QByteArray misc;
        QString user;
        QString company;
    } cases[] = {
        {"both keys", "user=Gordon Freeman\r\ncompany=Black Mesa\r\n", "Gordon Freeman",
         "Black Mesa"},
        {"no keys", "", "error", "error"},
        {"only the name", "user=Gordon\r\n", "Gordon", "error"},
        {"empty values", "user=\r\ncompany=\r\n", "", ""},
        {"a name longer than the read", "user=" + longName + "\r\ncompany=x\r\n", QString(99, 'n'),
         "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.misc);
        frmAbout& box = forms.show<frmAbout>();
        EXPECT_EQ(control<QLabel>(&box, "lblUser")->text(), c.user);
        EXPECT_EQ(control<QLabel>(&box, "lblComp")->text(), c.company);
        // No settling here: the program would end with its last window.
        forms.unload<frmAbout>();
    }
}

// A name or clan that looks like markup shows as typed, every character of it, not rendered.
TEST_F(AboutBox, ShowsNamesThatLookLikeMarkupAsTyped) {
    // The second value also holds "&lt;", which rendering would turn into a single character.
    configure("user=<b>Gordon</b>\r\ncompany=<S>quad &lt;3\r\n");
    frmAbout& box = forms.show<frmAbout>();
    for (const char* name : {"lblUser", "lblComp"}) {
        SCOPED_TRACE(name);
        const QLabel* label = control<QLabel>(&box, name);
        // Comparing text() would prove nothing, as a label returns its raw string even when it
        // renders it. Width tells: "<b>Gordon</b>" drawn as typed needs room for 13 characters,
        // but rendered only for the 6 of the name.
        EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(label->text()))
            << "only part of " << label->text().toStdString() << " is shown";
    }
    forms.unload<frmAbout>();
}

// The main window stays loaded between the two openings while the ini file changes, so a name kept
// from the first box would be noticed.
TEST_F(AboutBox, ReadsTheNameAnewEachTimeItOpens) {
    configure("user=Gordon\r\n");
    openOverMainWindow();
    control<QPushButton>(forms.loaded<frmAbout>(), "cmdOK")->click();
    configure("user=Adrian\r\n");
    frmAbout& again = openOverMainWindow();
    EXPECT_EQ(control<QLabel>(&again, "lblUser")->text(), "Adrian");
    forms.unload<frmAbout>();
    forms.unload<sp>();
}

// Enter and Escape reach the OK button because it is both the default and the cancel button of the
// box; the close box takes a path without that button. All of them must have the same effect on
// the main window.
TEST_F(AboutBox, EveryWayOfClosingEnablesTheMainWindow) {
    const struct {
        const char* name;
        std::function<void(frmAbout&)> close;
    } ways[] = {
        {"OK", [](frmAbout& box) { control<QPushButton>(&box, "cmdOK")->click(); }},
        {"Enter", [](frmAbout& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Escape", [](frmAbout& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close box", [](frmAbout& box) { box.close(); }},
    };
    configure();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        frmAbout& box = openOverMainWindow();
        // The pointer is kept to show afterwards that closing enabled this very window and did not
        // replace it.
        sp* main = forms.loaded<sp>();
        ASSERT_NE(main, nullptr);
        // Without this precondition the check for an enabled window after closing could pass
        // though nothing had been done.
        ASSERT_FALSE(main->isEnabled());
        way.close(box);
        EXPECT_FALSE(forms.isLoaded<frmAbout>());
        EXPECT_EQ(forms.loaded<sp>(), main) << "the same main window, keeping its state";
        EXPECT_TRUE(main->isEnabled());
    }
    // The main window is still open here, so settling must not end the program.
    settle();
    EXPECT_FALSE(ended());
    forms.unload<sp>();
}

// Enabling the main window must not create one just to enable it. The box is then the last window,
// and the program ends once events have settled.
TEST_F(AboutBox, ClosingWithoutAMainWindowLoadsNone) {
    configure();
    frmAbout& box = forms.show<frmAbout>();
    control<QPushButton>(&box, "cmdOK")->click();
    EXPECT_FALSE(forms.isLoaded<sp>());
    settle();
    EXPECT_TRUE(ended());
}

TEST_F(AboutBox, ClickOnTheNameScoldsAndOtherLabelsDoNothing) {
    configure("user=Gordon\r\ncompany=Black Mesa\r\n");
    frmAbout& box = openOverMainWindow();
    // Queried after each label, so that a message is blamed on the label that caused it.
    for (const char* quiet : {"lblComp", "Label5", "Label7", "Label1"}) {
        SCOPED_TRACE(quiet);
        QTest::mouseClick(control<QLabel>(&box, quiet), Qt::LeftButton);
        EXPECT_TRUE(dialogs.takeMessages().empty());
    }

    QTest::mouseClick(control<QLabel>(&box, "lblUser"), Qt::LeftButton);
    const auto messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, " It's your name, right ? So why did you click, stupid guy !!! :)");
    EXPECT_EQ(messages[0].title, "Stupid guy");
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(forms.isLoaded<frmAbout>()) << "nothing else happens";
    // The scolding leaves the box open, and so the main window must stay disabled.
    EXPECT_FALSE(forms.loaded<sp>()->isEnabled());
    EXPECT_EQ(control<QLabel>(&box, "lblUser")->text(), "Gordon");

    // A right click, or a press that leaves the label before it is let go, is no click.
    QTest::mouseClick(control<QLabel>(&box, "lblUser"), Qt::RightButton);
    auto* user = control<QLabel>(&box, "lblUser");
    QTest::mousePress(user, Qt::LeftButton);
    // Five pixels beyond the right edge lies outside the label, so press and release do not form a
    // click. The check after it covers the right click too.
    QTest::mouseRelease(user, Qt::LeftButton, {}, QPoint(user->width() + 5, 1));
    EXPECT_TRUE(dialogs.takeMessages().empty());
    forms.unload<frmAbout>();
    forms.unload<sp>();
}

TEST_F(AboutBox, DesignStateAndLogo) {
    configure();
    frmAbout& box = forms.show<frmAbout>();
    EXPECT_EQ(box.windowTitle(), "About the Kestrune ");
    EXPECT_EQ(control<QLabel>(&box, "Label1")->text(), "Kestrune 2.5");
    EXPECT_EQ(control<QLabel>(&box, "Label2")->text(),
              "Map launcher, Deathmatch maker and map Brisomer for Half-Life.");
    EXPECT_EQ(control<QLabel>(&box, "Label5")->text(), "Official sites :");
    // There is no site: one word beside the caption says so, and the second line is empty.
    EXPECT_EQ(control<QLabel>(&box, "Label7")->text(), "none");
    EXPECT_EQ(control<QLabel>(&box, "Label6")->text(), "");
    // The keyboard cases of the closing test depend on these two roles of the OK button.
    EXPECT_EQ(box.defaultButton(), box.cmdOK);
    EXPECT_EQ(box.cancelButton(), box.cmdOK);
    EXPECT_EQ(box.cmdOK->text(), "OK");

    // The made-up texts point nowhere: no address, no person.
    for (const QString& text :
         {aboutTexts::makerNotice, aboutTexts::firstSite, aboutTexts::secondSite}) {
        EXPECT_FALSE(text.contains("http") || text.contains("www") || text.contains('@') ||
                     text.contains(".com"))
            << text.toStdString();
    }

    const QImage logo = frmAbout::logo().toImage();
    // The pixel at column 58, row 46 exists only if the size is right, so a wrong size ends the
    // test before any pixel is read.
    ASSERT_EQ(logo.size(), QSize(103, 97));
    EXPECT_EQ(control<QLabel>(&box, "Picture1")->pixmap().size(), QSize(103, 97));
    // Orange on the lambda's long stroke, nothing painted in the corners.
    const QColor stroke = logo.pixelColor(58, 46);
    // Bounds, not exact values: much red with little blue is enough to pass. An alpha of 0 in the
    // corner means fully transparent, whatever its colour.
    EXPECT_GT(stroke.red(), 200);
    EXPECT_LT(stroke.blue(), 80);
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0);
    forms.unload<frmAbout>();
}

} // namespace
