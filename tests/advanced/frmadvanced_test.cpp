/*
 * Tests the advanced window from the outside: they press its real controls and compare the labels,
 * messages and process starts that follow. The fixture writes a settings file and opens the window
 * through forms, with message boxes and process starts recorded instead of carried out. Each
 * page's Generate button fills that page's label, Full Generate joins those labels after the
 * game's path, and Run game starts the result. A second fixture puts the real process starter
 * behind the same window, to check its error messages and how arguments arrive in a started
 * program.
 */
#include "formstest.h"

#include "advanced/frmadvanced.h"
#include "launcher/sp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The blank in the folder name is deliberate: code that took the program to end at the first blank
// would fail these tests.
const QString gamePath = QStringLiteral("/games/Half Life/hl.exe");

// What the video page generates when nothing has been touched. It ends in -soft because
// optSoftware is the option chosen at the start, and it holds no resolution because none is
// selected.
const char* const videoAtStart =
    " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0 -soft";
// The volume values are empty, not 0, as are their labels before a slider moves. That is why two
// blanks follow +volume and one blank ends the text.
const char* const soundAtStart =
    " +bgmvolume 0 +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume  +suitvolume ";
// The entries that are 1 here belong to check boxes that work in reverse: with chkDelta, chkIPXOn
// and chkTCPIPOn unchecked, c_deltas, -noipx and -noip are 1.
const char* const clientAtStart =
    " +cl_allowdownload 0 +cl_allowupload 0 +cl_himodels 0 +c_deltas 1 +spectator 0"
    " -noipx 1 -noip 1 -precache 0 +name  +fps_modem  -connect ";
const char* const miscAtStart =
    " -deathmatch 0 -coop 0 +violence_hblood 0 +violence_hgibs 0 +violence_ablood 0"
    " +violence_agibs 0 -skill  +fakelag 0 +fakeloss 0";

QStringList entries(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The entry must occur exactly once. ASSERT_EQ leaves only this helper, so after a failure the
// calling test runs on without the selection.
void select(QListWidget* list, const char* entry) {
    const auto found = list->findItems(QLatin1String(entry), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    // Making the item current also selects it, which is what the pages look for.
    list->setCurrentItem(found.first());
}

// A std::string lets the checks compare with plain literals and print readable text when they
// fail.
std::string text(const QLabel* label) {
    return label->text().toStdString();
}

class AdvancedWindow : public FormsTest {
protected:
    // A configured program, so that the main window has what it needs when it comes back.
    void configure(const std::optional<QString>& program) {
        QDir(programFolder()).mkpath(QStringLiteral("maps"));
        writeFile(programFolder() + QStringLiteral("/maps/crossfire.bsp"));
        QByteArray ini = "[MISC]\r\nfirstuse=no\r\ntfc=false\r\n[GAMEDIR]\r\n";
        // nullopt leaves the key out altogether, while an empty string writes "program=" with no
        // value. The tests tell these two cases apart.
        if (program)
            ini += "program=" + program->toLocal8Bit() + "\r\n";
        ini += "maps=" + programFolder().toLocal8Bit() + "/maps\r\n";
        writeIni(ini);
    }

    frmAdvanced& open(const std::optional<QString>& program = gamePath) {
        // The settings file has to be written first, because the window takes the game's path from
        // it when it opens.
        configure(program);
        return forms.show<frmAdvanced>();
    }

    // Every message of the last press: the page's "Error!" boxes with their texts, in order.
    void expectErrors(const QStringList& texts) {
        // Taking the messages also empties the record, so each call sees only what came since the
        // last one. An empty list of texts therefore checks that no message appeared.
        const auto shown = dialogs.takeMessages();
        QStringList seen;
        for (const MessageRequest& message : shown) {
            seen << message.text;
            EXPECT_EQ(message.title, QStringLiteral("Error!"));
            EXPECT_EQ(message.icon, MessageIcon::Critical);
            EXPECT_EQ(message.buttons, MessageButtons::Ok);
        }
        EXPECT_EQ(seen, texts);
    }

    // Used on a first window and again on one opened after everything was changed, so it describes
    // a fresh window completely enough to reveal state carried over from the earlier one.
    void expectStateAtStart(frmAdvanced& w, const QString& program) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Brisomer"));
        auto* tabs = control<QTabWidget>(&w, "SSTab1");
        QStringList captions;
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions << tabs->tabText(tab);
        EXPECT_EQ(captions, (QStringList{"Video", "Audio", "Client", "Misc.", "Run game"}));
        EXPECT_EQ(tabs->currentIndex(), 0);

        for (const QCheckBox* box : w.findChildren<QCheckBox*>())
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        // Exactly one option in the whole window starts chosen. The other groups, such as the CD
        // track options, start with none.
        for (const QRadioButton* option : w.findChildren<QRadioButton*>())
            EXPECT_EQ(option->isChecked(), option->objectName() == QLatin1String("optSoftware"))
                << option->objectName().toStdString();

        EXPECT_EQ(entries(control<QListWidget>(&w, "lstResol")),
                  (QStringList{"320x200", "400x300", "512x384", "640x480", "800x600", "1024x768"}));
        QStringList tracks;
        for (int track = 1; track <= 18; ++track)
            tracks << QString::number(track);
        EXPECT_EQ(entries(control<QListWidget>(&w, "lstCDTrack")), tracks);
        EXPECT_EQ(entries(control<QListWidget>(&w, "lstModel")),
                  (QStringList{"Barney", "Scientist", "Skeleton", "Helmet", "Gordon", "Gina",
                               "Cannibal", "Robo"}));
        for (const QListWidget* list : w.findChildren<QListWidget*>())
            EXPECT_TRUE(list->selectedItems().isEmpty()) << list->objectName().toStdString();
        auto* skill = control<QComboBox>(&w, "Skill");
        ASSERT_EQ(skill->count(), 3);
        EXPECT_EQ(skill->itemText(0), QStringLiteral("1"));
        EXPECT_EQ(skill->itemText(2), QStringLiteral("3"));
        EXPECT_EQ(skill->currentText(), QString());

        for (const QSlider* slider : w.findChildren<QSlider*>())
            EXPECT_EQ(slider->value(), 0) << slider->objectName().toStdString();
        EXPECT_EQ(text(control<QLabel>(&w, "lblFakeLag")), "0");
        EXPECT_EQ(text(control<QLabel>(&w, "lblFakePacketLoss")), "0");
        // All sliders start at 0, yet the two volume labels are blank while the two fake network
        // labels read "0".
        for (const char* empty :
             {"lblGameSound", "lblHEVSuit", "lblCommandLine", "lblSndCommandLine",
              "lblClientCommandLine", "lblMiscCommandLine"})
            EXPECT_EQ(text(control<QLabel>(&w, empty)), "") << empty;
        // The full command line begins as the bare path, before any fragment is added.
        EXPECT_EQ(control<QLabel>(&w, "lblFullCommandLine")->text(), program);

        for (const QLineEdit* box :
             {control<QLineEdit>(&w, "txtAdditional"), control<QLineEdit>(&w, "txtName"),
              control<QLineEdit>(&w, "txtMaxFRate"), control<QLineEdit>(&w, "txtIP")})
            EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
        // isHidden reads the box's own state, whereas isVisible would also depend on whether its
        // parents are shown.
        EXPECT_TRUE(control<QLineEdit>(&w, "txtAdditional")->isHidden());
    }
};

TEST_F(AdvancedWindow, LeavingThroughTheMenuAndOpeningAgainStartsAfresh) {
    frmAdvanced& first = open();
    expectStateAtStart(first, gamePath);

    // Change everything the user can change.
    for (QCheckBox* box : first.findChildren<QCheckBox*>())
        box->click();
    first.txtAdditional->setText(QStringLiteral("-zone 2048"));
    // One option from each of three groups, none of them the state at the start.
    for (QRadioButton* option : {first.optOpenGL, first.optWinMode, first.optLoop})
        option->click();
    for (QListWidget* list : first.findChildren<QListWidget*>())
        list->setCurrentRow(1);
    for (QSlider* slider : first.findChildren<QSlider*>())
        slider->setValue(4);
    first.Skill->setEditText(QStringLiteral("abc"));
    first.txtName->setText(QStringLiteral("Freeman"));
    // The page buttons come before cmdFullGen, which joins the labels they have filled.
    for (QPushButton* generate : {first.cmdGenerate, first.cmdSndGen, first.cmdClientGenerate,
                                  first.cmdMiscGenerate, first.cmdFullGen})
        generate->click();
    // A resolution, a model and both volumes were chosen above, so no page has anything to
    // complain about.
    EXPECT_TRUE(dialogs.takeMessages().empty());
    first.SSTab1->setCurrentIndex(4);

    control<QMenuBar>(&first, "menuBar");
    QAction* back = first.findChild<QAction*>(QStringLiteral("mnuFileitmKRUN"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), QStringLiteral("Kestrune"));
    EXPECT_EQ(back->menu(), nullptr);
    // This unloads the first window, so the reference named first must not be used from here on.
    back->trigger();
    EXPECT_FALSE(forms.isLoaded<frmAdvanced>());
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    settle();
    // Leaving through the menu loads the main window, so a window is still loaded and the program
    // goes on.
    EXPECT_FALSE(ended());

    // The main window opens the tool again and unloads itself.
    frmAdvanced& second = forms.show<frmAdvanced>();
    forms.unload<sp>();
    settle();
    expectStateAtStart(second, gamePath);
    EXPECT_FALSE(ended());
}

// The counterpart of leaving through the menu: here no other window is loaded, so closing this one
// ends the program.
TEST_F(AdvancedWindow, TheCloseBoxUnloadsTheWindowAndEndsTheProgram) {
    open().close();
    settle();
    EXPECT_FALSE(forms.isLoaded<frmAdvanced>());
    EXPECT_TRUE(ended());
}

TEST_F(AdvancedWindow, TheFullCommandLineStartsAsTheWholeGamesPath) {
    // The path has 314 characters, 7 + 300 + 7, so a short fixed buffer on the way from the file
    // to the label would show as a cut text.
    const QString longPath =
        QStringLiteral("/games/") + QString(300, QLatin1Char('d')) + QStringLiteral("/hl.exe");
    const struct {
        const char* name;
        std::optional<QString> stored;
        QString shown;
    } cases[] = {
        {"a long path, not cut", longPath, longPath},
        {"a path with blanks", gamePath, gamePath},
        {"no path stored", std::nullopt, QStringLiteral("error")},
    };
    configure(gamePath);
    forms.get<sp>(); // keeps the program going between the openings
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(open(c.stored).lblFullCommandLine->text(), c.shown);
        // Each case needs a newly loaded window, since the path is read from the rewritten
        // settings file on opening.
        forms.unload<frmAdvanced>();
        settle();
    }
}

TEST_F(AdvancedWindow, IsSizableAndTheTabControlKeepsItsSizeAndPlace) {
    frmAdvanced& w = open();
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.geometry().topLeft(), QPoint(268, 226));

    auto* tabs = control<QTabWidget>(&w, "SSTab1");
    const QRect atStart = tabs->geometry();
    // The design size, or more where the pages need more room at this desktop's fonts.
    EXPECT_EQ(atStart.size(), QSize(489, 369).expandedTo(tabs->sizeHint()));
    // One size is larger than the tab control and one smaller. The small one also shows that the
    // contents set no minimum size for the window.
    for (const QSize size : {QSize(900, 700), QSize(200, 150)}) {
        w.resize(size);
        // Lets Qt handle the resize and any layout work before the sizes are compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.size(), size) << "the window takes any size";
        EXPECT_EQ(tabs->geometry(), atStart);
    }
}

TEST_F(AdvancedWindow, OnlyCheckBoxesAndOptionButtonsAreCaptionedInBold) {
    frmAdvanced& w = open();
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        const bool button =
            qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control);
        // Labels and push buttons are checked as well, to prove that they are not bold. Other
        // widgets, such as lists and Qt's internal children, are passed over.
        if (button || qobject_cast<const QLabel*>(control) ||
            qobject_cast<const QPushButton*>(control)) {
            EXPECT_EQ(control->font().bold(), button) << control->objectName().toStdString();
        }
    }
}

TEST_F(AdvancedWindow, EnterPressesTheVideoGenerateFromEveryPageUnlessAButtonHasTheFocus) {
    // The first seven rows leave the focus on something other than a push button, so Enter falls
    // to the video page's Generate even from another page. The last two put it on a push button,
    // which then takes Enter itself.
    const struct {
        int page;
        const char* focused;
        const char* pressed; // the label that the pressed button fills
    } cases[] = {
        {0, "SSTab1", "lblCommandLine"},
        {0, "lstResol", "lblCommandLine"},
        {1, "chkEAX", "lblCommandLine"},
        {1, "GameAudio", "lblCommandLine"},
        {2, "txtName", "lblCommandLine"},
        {3, "Skill", "lblCommandLine"},
        {4, "lblFullCommandLine", "lblCommandLine"}, // takes no focus: the window keeps it
        {1, "cmdSndGen", "lblSndCommandLine"},
        {3, "cmdMiscGenerate", "lblMiscCommandLine"},
    };
    frmAdvanced& w = open();
    // A resolution and two volumes are set so that the video and sound buttons have no message to
    // show when pressed.
    select(w.lstResol, "640x480");
    w.GameAudio->setValue(1);
    w.HEVSuit->setValue(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        // With all labels empty before the key, the one that holds text afterwards tells which
        // button was pressed.
        for (QLabel* label : {w.lblCommandLine, w.lblSndCommandLine, w.lblMiscCommandLine})
            label->clear();
        w.SSTab1->setCurrentIndex(c.page);
        // Putting the focus back on the window keeps a row from inheriting the focus of the row
        // before it.
        w.setFocus();
        control<QWidget>(&w, c.focused)->setFocus();
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        // Both sides must agree for each label: empty when it is not the expected one, filled when
        // it is. Making a std::string of one name compares the characters and not the pointers.
        for (const char* name : {"lblCommandLine", "lblSndCommandLine", "lblMiscCommandLine"})
            EXPECT_EQ(control<QLabel>(&w, name)->text().isEmpty(), name != std::string(c.pressed))
                << name;
        if (c.pressed == std::string("lblCommandLine")) {
            EXPECT_EQ(text(w.lblCommandLine),
                      std::string(videoAtStart) + " -vid_config_y 640 -vid_config_x 480");
        }
    }
}

TEST_F(AdvancedWindow, SlidersGoFromZeroToTenAndWriteTheirValueIntoTheirLabel) {
    frmAdvanced& w = open();
    const std::pair<const char*, const char*> sliders[] = {
        {"GameAudio", "lblGameSound"},
        {"HEVSuit", "lblHEVSuit"},
        {"FakeLagSlider", "lblFakeLag"},
        {"FakePacketSlider", "lblFakePacketLoss"},
    };
    const auto labels = [&] {
        std::map<std::string, std::string> texts;
        for (const auto& [slider, label] : sliders)
            texts[label] = text(control<QLabel>(&w, label));
        return texts;
    };
    // The keys build on each other from 0: a page up gives 5, an arrow 6, End 10. The next page up
    // stays at 10, which checks the upper limit, then a page down gives 5 and Home 0.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_PageUp, "5"},  {Qt::Key_Right, "6"},    {Qt::Key_End, "10"},
        {Qt::Key_PageUp, "10"}, {Qt::Key_PageDown, "5"}, {Qt::Key_Home, "0"},
    };
    for (const auto& [name, labelName] : sliders) {
        SCOPED_TRACE(name);
        auto* slider = control<QSlider>(&w, name);
        // Taken anew for each slider, because the sliders tested earlier have already changed
        // their own labels.
        auto before = labels();
        for (const auto& [key, shown] : keys) {
            QTest::keyClick(slider, key);
            EXPECT_EQ(text(control<QLabel>(&w, labelName)), shown);
        }
        auto after = labels();
        // The slider's own label is removed from both maps, so the comparison covers the other
        // three.
        before.erase(labelName);
        after.erase(labelName);
        EXPECT_EQ(after, before) << "another slider's label changed";
    }
}

// Clicks the box three times: shown and filled, hidden, shown again. While hidden, the text stays
// out of the generated line but is not lost.
TEST_F(AdvancedWindow, EnableShowsTheAdditionalBoxAndKeepsItsTextWhileHidden) {
    frmAdvanced& w = open();
    select(w.lstResol, "640x480");
    auto* enable = control<QCheckBox>(&w, "chkAdditional");
    auto* box = control<QLineEdit>(&w, "txtAdditional");

    enable->click();
    EXPECT_FALSE(box->isHidden());
    box->setText(QStringLiteral("-zone 2048"));
    enable->click();
    EXPECT_TRUE(box->isHidden());
    w.cmdGenerate->click();
    EXPECT_EQ(text(w.lblCommandLine),
              std::string(videoAtStart) + " -vid_config_y 640 -vid_config_x 480");

    enable->click();
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->text(), QStringLiteral("-zone 2048"));
    w.cmdGenerate->click();
    EXPECT_EQ(text(w.lblCommandLine),
              std::string(videoAtStart) + " -vid_config_y 640 -vid_config_x 480 -zone 2048");
}

TEST_F(AdvancedWindow, RightAfterOpeningEachGenerateShowsItsMessagesBeforeItsLabel) {
    // Each row gives a button, the label it fills, the fragment generated with nothing chosen and
    // the messages expected on the way. The misc page has no messages.
    const struct {
        const char* button;
        const char* label;
        const char* fragment;
        QStringList messages;
    } pages[] = {
        {"cmdGenerate", "lblCommandLine", videoAtStart, {"Choose a resolution!"}},
        {"cmdSndGen",
         "lblSndCommandLine",
         soundAtStart,
         {"Choose sound volume!", "Choose HEV suit volume!"}},
        {"cmdClientGenerate", "lblClientCommandLine", clientAtStart, {"Please choose a model!"}},
        {"cmdMiscGenerate", "lblMiscCommandLine", miscAtStart, {}},
    };
    frmAdvanced& w = open();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.button);
        auto* label = control<QLabel>(&w, page.label);
        label->setText(QStringLiteral("earlier"));
        std::vector<std::string> whileShown;
        // The callback runs while a message is open and notes what the label says at that moment.
        // It refers to this round's variables, so each round must install its own before it
        // presses.
        dialogs.whileMessageShown = [&](const MessageRequest&) {
            whileShown.push_back(text(label));
        };
        for (int press = 0; press < 2; ++press) { // a second press replaces, never extends
            control<QPushButton>(&w, page.button)->click();
            expectErrors(page.messages);
            EXPECT_EQ(text(label), page.fragment);
        }
        // Two presses show each message twice: the sound page has two messages and so gives four
        // notes, the misc page none.
        EXPECT_EQ(whileShown.size(), 2 * static_cast<size_t>(page.messages.size()));
        // Only the first press is checked, because by the second the label already holds the
        // fragment. For the sound page that means notes 0 and 1 of four.
        for (std::size_t i = 0; i < whileShown.size() / 2; ++i)
            EXPECT_EQ(whileShown[i], "earlier") << "the label changed before the message closed";
    }
}

TEST_F(AdvancedWindow, EachGenerateReadsItsOwnPagesBoxes) {
    // The last two columns hold the text expected in each state and absent in the other. A nullptr
    // means that the state adds nothing: unchecked, chkConsole leaves no trace, and checked,
    // chkCDAudio removes the bgmvolume entry.
    const struct {
        const char* box;
        const char* button;
        const char* label;
        const char* checked;
        const char* unchecked;
    } boxes[] = {
        {"chkPlShadows", "cmdGenerate", "lblCommandLine", " +r_shadows 1", " +r_shadows 0"},
        {"chkDecals", "cmdGenerate", "lblCommandLine", " +r_decals 1", " +r_decals 0"},
        {"chkMaxBrightness", "cmdGenerate", "lblCommandLine", " +r_fullbright 1",
         " +r_fullbright 0"},
        {"chkRSpeeds", "cmdGenerate", "lblCommandLine", " +r_speeds 1", " +r_speeds 0"},
        {"chkRefTex", "cmdGenerate", "lblCommandLine", " +r_mirroralpha 1", " +r_mirroralpha 0"},
        {"chkConsole", "cmdGenerate", "lblCommandLine", " -console", nullptr},
        {"chkDev", "cmdGenerate", "lblCommandLine", " -dev", nullptr},
        {"chkNoIntro", "cmdGenerate", "lblCommandLine", " -nointro", nullptr},
        {"chkAdditional", "cmdGenerate", "lblCommandLine", " -zone 2048", nullptr},
        {"chkCDAudio", "cmdSndGen", "lblSndCommandLine", nullptr, " +bgmvolume 0"},
        {"chkHiQualitySound", "cmdSndGen", "lblSndCommandLine", " +hisound 1", " +hisound 0"},
        {"chkEAX", "cmdSndGen", "lblSndCommandLine", " +s_eax 1", " +s_eax 0"},
        {"chkA3D", "cmdSndGen", "lblSndCommandLine", " +s_a3d 1", " +s_a3d 0"},
        {"chkToggleSound", "cmdSndGen", "lblSndCommandLine", " +nosound 1", " +nosound 0"},
        {"chkAllowDownload", "cmdClientGenerate", "lblClientCommandLine", " +cl_allowdownload 1",
         " +cl_allowdownload 0"},
        {"chkUpload", "cmdClientGenerate", "lblClientCommandLine", " +cl_allowupload 1",
         " +cl_allowupload 0"},
        {"chkHIMod", "cmdClientGenerate", "lblClientCommandLine", " +cl_himodels 1",
         " +cl_himodels 0"},
        {"chkDelta", "cmdClientGenerate", "lblClientCommandLine", " +c_deltas 0", " +c_deltas 1"},
        {"chkSpecMode", "cmdClientGenerate", "lblClientCommandLine", " +spectator 1",
         " +spectator 0"},
        {"chkIPXOn", "cmdClientGenerate", "lblClientCommandLine", " -noipx 0", " -noipx 1"},
        {"chkTCPIPOn", "cmdClientGenerate", "lblClientCommandLine", " -noip 0", " -noip 1"},
        {"chkPreLoad", "cmdClientGenerate", "lblClientCommandLine", " -precache 1", " -precache 0"},
        {"chkDMOn", "cmdMiscGenerate", "lblMiscCommandLine", " -deathmatch 1", " -deathmatch 0"},
        {"chkCoop", "cmdMiscGenerate", "lblMiscCommandLine", " -coop 1", " -coop 0"},
        {"chkHBlood", "cmdMiscGenerate", "lblMiscCommandLine", " +violence_hblood 1",
         " +violence_hblood 0"},
        {"chkHGibs", "cmdMiscGenerate", "lblMiscCommandLine", " +violence_hgibs 1",
         " +violence_hgibs 0"},
        {"chkABlood", "cmdMiscGenerate", "lblMiscCommandLine", " +violence_ablood 1",
         " +violence_ablood 0"},
        {"chkAGibs", "cmdMiscGenerate", "lblMiscCommandLine", " +violence_agibs 1",
         " +violence_agibs 0"},
    };
    frmAdvanced& w = open();
    // Filled in beforehand so that the chkAdditional row has a text to find once its box is
    // checked.
    w.txtAdditional->setText(QStringLiteral("-zone 2048"));
    for (const auto& row : boxes) {
        SCOPED_TRACE(row.box);
        auto* box = control<QCheckBox>(&w, row.box);
        auto* generate = control<QPushButton>(&w, row.button);
        auto* label = control<QLabel>(&w, row.label);
        // Ending on false leaves each box unchecked again, so the rows do not influence one
        // another.
        for (const bool checked : {true, false}) {
            box->setChecked(checked);
            generate->click();
            dialogs.takeMessages(); // the page's own messages, checked elsewhere
            // For chkEAX checked, " +s_eax 1" must be there and " +s_eax 0" must not; unchecked,
            // the two change places.
            const char* present = checked ? row.checked : row.unchecked;
            const char* absent = checked ? row.unchecked : row.checked;
            if (present) {
                EXPECT_TRUE(label->text().contains(QLatin1String(present))) << text(label);
            }
            if (absent) {
                EXPECT_FALSE(label->text().contains(QLatin1String(absent))) << text(label);
            }
        }
    }
}

TEST_F(AdvancedWindow, GeneratesReadTheListsOptionsSlidersAndTexts) {
    frmAdvanced& w = open();

    // A list's current entry counts only once it is selected.
    w.lstResol->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    w.cmdGenerate->click();
    expectErrors({"Choose a resolution!"});
    select(w.lstResol, "1024x768");
    w.optOpenGL->click();
    w.optFullScrn->click();
    w.cmdGenerate->click();
    EXPECT_EQ(text(w.lblCommandLine), " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0"
                                      " +r_mirroralpha 0 -gl -full -vid_config_y 1024"
                                      " -vid_config_x 768");
    // The new choices replace -gl and -full within their groups, while the resolution selected
    // earlier stays in force.
    w.optD3D->click();
    w.optWinMode->click();
    w.cmdGenerate->click();
    EXPECT_EQ(text(w.lblCommandLine), " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0"
                                      " +r_mirroralpha 0 -d3d -win -vid_config_y 1024"
                                      " -vid_config_x 768");

    w.GameAudio->setValue(7);
    w.HEVSuit->setValue(3);
    w.optPlayOnce->click();
    select(w.lstCDTrack, "5");
    w.cmdSndGen->click();
    // The CD part comes last and needs both an option and a track: play once with track 5 gives "
    // +cd play 5".
    EXPECT_EQ(text(w.lblSndCommandLine),
              " +bgmvolume 0 +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume 7 +suitvolume 3"
              " +cd play 5");
    w.optLoop->click();
    w.cmdSndGen->click();
    EXPECT_TRUE(w.lblSndCommandLine->text().endsWith(QLatin1String(" +cd loop 5")));
    // Track 5 is still selected in the list, but with this option the line must end after the suit
    // volume.
    w.optNoTrack->click();
    w.cmdSndGen->click();
    EXPECT_TRUE(w.lblSndCommandLine->text().endsWith(QLatin1String(" +suitvolume 3")));

    select(w.lstModel, "Gordon");
    w.txtName->setText(QStringLiteral("John Smith"));
    w.txtMaxFRate->setText(QStringLiteral("72"));
    w.txtIP->setText(QStringLiteral("10.0.0.1:27015"));
    w.cmdClientGenerate->click();
    // The model goes first in the fragment. With no model selected, as in clientAtStart, that part
    // is missing altogether.
    EXPECT_EQ(text(w.lblClientCommandLine),
              " +model Gordon +cl_allowdownload 0 +cl_allowupload 0 +cl_himodels 0 +c_deltas 1"
              " +spectator 0 -noipx 1 -noip 1 -precache 0 +name John Smith +fps_modem 72"
              " -connect 10.0.0.1:27015");

    // The combo box can be edited, so a text outside its three entries must reach the line as
    // typed.
    w.Skill->setEditText(QStringLiteral("abc"));
    w.FakeLagSlider->setValue(10);
    w.FakePacketSlider->setValue(5);
    w.cmdMiscGenerate->click();
    EXPECT_EQ(text(w.lblMiscCommandLine),
              " -deathmatch 0 -coop 0 +violence_hblood 0 +violence_hgibs 0 +violence_ablood 0"
              " +violence_agibs 0 -skill abc +fakelag 10 +fakeloss 5");
    w.Skill->setCurrentIndex(1);
    w.cmdMiscGenerate->click();
    // Index 1 is the second entry, "2". The blank after the number makes sure that nothing else
    // follows it in the value.
    EXPECT_TRUE(w.lblMiscCommandLine->text().contains(QLatin1String(" -skill 2 ")));
}

TEST_F(AdvancedWindow, TypedTextsOfAnyLengthGoInWhole) {
    frmAdvanced& w = open();
    // A QLineEdit cuts its text at 32767 characters unless its maximum length is raised. At 40000
    // characters the test fails for a box that keeps that default.
    const QString longText(40000, QLatin1Char('x'));
    const struct {
        QLineEdit* box;
        QPushButton* generate;
        QLabel* label;
    } boxes[] = {
        {w.txtAdditional, w.cmdGenerate, w.lblCommandLine},
        {w.txtName, w.cmdClientGenerate, w.lblClientCommandLine},
        {w.txtMaxFRate, w.cmdClientGenerate, w.lblClientCommandLine},
        {w.txtIP, w.cmdClientGenerate, w.lblClientCommandLine},
        {w.Skill->lineEdit(), w.cmdMiscGenerate, w.lblMiscCommandLine},
    };
    // The additional text goes into the line only while its box is checked.
    w.chkAdditional->click();
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        b.box->setText(longText);
        b.generate->click();
        dialogs.takeMessages(); // the page's own messages, checked elsewhere
        EXPECT_TRUE(b.label->text().contains(QLatin1Char(' ') + longText));
        // Three of the boxes feed the same label, so a long text left in one would let the next
        // pass without its own text.
        b.box->clear();
    }
}

TEST_F(AdvancedWindow, FullGenerateAppendsTheFourFragmentsAgainOnEveryPress) {
    frmAdvanced& w = open();
    // All four page labels are empty here, so joining them must add nothing to the path.
    w.cmdFullGen->click();
    EXPECT_EQ(w.lblFullCommandLine->text(), gamePath) << "nothing generated yet";

    for (QPushButton* generate :
         {w.cmdGenerate, w.cmdSndGen, w.cmdClientGenerate, w.cmdMiscGenerate})
        generate->click();
    dialogs.takeMessages();
    // The joined order is video, sound, misc, client, which differs from the order of the tabs and
    // of the presses above.
    const std::string fragments =
        std::string(videoAtStart) + soundAtStart + miscAtStart + clientAtStart;
    w.cmdFullGen->click();
    EXPECT_EQ(text(w.lblFullCommandLine), gamePath.toStdString() + fragments);
    // Full Generate adds to what the label already holds, so the path appears once and the
    // fragments twice.
    w.cmdFullGen->click();
    EXPECT_EQ(text(w.lblFullCommandLine), gamePath.toStdString() + fragments + fragments);
}

TEST_F(AdvancedWindow, RunGameStartsTheGamesPathWithTheOptionsAfterItMinimised) {
    frmAdvanced& w = open();
    // The first start is made with the bare path, the second after options were added. Comparing
    // both shows that the program stays the same and only the arguments grow.
    w.Command1->click();
    w.cmdMiscGenerate->click();
    w.cmdFullGen->click();
    w.Command1->click();

    ASSERT_EQ(processes.starts.size(), 2u);
    for (const StartRequest& start : processes.starts) {
        EXPECT_EQ(start.program, gamePath);
        EXPECT_EQ(start.workingFolder, QString());
        EXPECT_EQ(start.style, WindowStyle::MinimizedFocus);
    }
    EXPECT_EQ(processes.starts[0].arguments, QString());
    // The arguments are the rest of the line after the path, and they keep the blank with which
    // the fragment begins.
    EXPECT_EQ(processes.starts[1].arguments.toStdString(), miscAtStart);
    EXPECT_TRUE(forms.isLoaded<frmAdvanced>());
    EXPECT_EQ(text(w.lblMiscCommandLine), miscAtStart);
}

TEST_F(AdvancedWindow, RunGameRefusesALineThatNoLongerBeginsWithTheGamesPath) {
    frmAdvanced& w = open();
    // The label is changed directly, because its text can then no longer be split into the stored
    // path and its options.
    w.lblFullCommandLine->setText(QStringLiteral("/games/other/hl.exe -soft"));
    w.Command1->click();
    EXPECT_TRUE(processes.starts.empty());
    const auto shown = dialogs.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The message must name the path that the line was expected to begin with.
    EXPECT_TRUE(shown[0].text.contains(gamePath)) << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].icon, MessageIcon::Critical);
}

// The same window over the real process starter.
class AdvancedWindowStartingPrograms : public AdvancedWindow {
protected:
    // The order of these members matters: realServices refers to starter and realForms to
    // realServices, so each is built after what it uses and destroyed before it. The message
    // recorder is the one from the base fixture, so messages are still captured.
    DetachedProcessStarter starter;
    Services realServices{dialogs, starter, userSettings, random, programFolder()};
    Forms realForms{realServices, [] {}};

    frmAdvanced& openReal(const std::optional<QString>& program) {
        configure(program);
        return realForms.show<frmAdvanced>();
    }
};

TEST_F(AdvancedWindowStartingPrograms, RunGameSaysWhichPathCannotStartAndWhy) {
    // Nothing creates this folder or file, so the full path is well formed but leads nowhere.
    const QString missing = programFolder() + QStringLiteral("/Half Life/hl.exe");
    // The three cases fail for different reasons. With no key the window holds the word "error",
    // which is not a full path. An empty value leaves no program at all, and the last path has no
    // file behind it.
    const struct {
        const char* name;
        std::optional<QString> stored;
        QString message;
    } cases[] = {
        {"no path stored", std::nullopt, QStringLiteral("error is not a full path.")},
        {"an empty path", QString(),
         QStringLiteral("No program to start: the game's path is empty.")},
        {"a missing file", missing, missing + QStringLiteral(" does not exist.")},
    };
    configure(gamePath);
    realForms.get<sp>(); // keeps the program going between the openings
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAdvanced& w = openReal(c.stored);
        // Options are added first to show that the messages name only the path, not the whole
        // command line.
        w.cmdMiscGenerate->click();
        w.cmdFullGen->click();
        w.Command1->click();
        const auto shown = dialogs.takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(realForms.isLoaded<frmAdvanced>());
        realForms.unload(w);
        settle();
    }
}

TEST_F(AdvancedWindowStartingPrograms, RunGameStartsAPathWithBlanksWithoutAShell) {
    // A stand-in for the game that writes its arguments, one a line, and its folder.
    const QString game = programFolder() + QStringLiteral("/Half Life/hl.exe");
    // The script writes its working folder, then one argument a line, into a temporary file and
    // renames it at the end. The file named started therefore appears only when it is complete.
    writeFile(game, "#!/bin/sh\n"
                    "out=\"$(dirname \"$0\")/started\"\n"
                    "pwd > \"$out.tmp\"\n"
                    "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
                    "mv \"$out.tmp\" \"$out\"\n");
    // A written file is not executable by itself, and without this permission the system would
    // refuse to start it.
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    frmAdvanced& w = openReal(game);
    select(w.lstResol, "640x480");
    w.chkAdditional->click();
    // A shell would run these words as commands. Started directly, the program must receive them
    // as ordinary arguments.
    w.txtAdditional->setText(QStringLiteral(";touch injected $(touch injected)"));
    w.cmdGenerate->click();
    w.cmdFullGen->click();
    w.Command1->click();

    const QString started = programFolder() + QStringLiteral("/Half Life/started");
    // The game runs as a separate process, so the test waits up to ten seconds for its result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }, 10000));
    QStringList lines = QString::fromLocal8Bit(readFile(started)).split(QLatin1Char('\n'));
    // The text ends with a line break, so splitting leaves one empty entry at the end, which is
    // removed before the comparison.
    EXPECT_EQ(lines.takeLast(), QString());
    // The first line is the working folder. canonicalPath resolves symbolic links in the expected
    // path before the two are compared.
    EXPECT_EQ(lines.takeFirst(), QFileInfo(game).canonicalPath()) << "the game runs in its folder";
    // The options are split at blanks, so "$(touch injected)" arrives as two arguments with its
    // characters unchanged.
    EXPECT_EQ(lines,
              (QStringList{"+r_shadows", "0", "+r_decals", "0", "+r_fullbright", "0", "+r_speeds",
                           "0", "+r_mirroralpha", "0", "-soft", "-vid_config_y", "640",
                           "-vid_config_x", "480", ";touch", "injected", "$(touch", "injected)"}));
}

} // namespace
