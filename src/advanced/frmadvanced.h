/*
 * Gathers command line options for the game in stages. What a page's controls hold goes into a
 * plain struct such as VideoPage, a free function such as videoOptions turns that into an
 * OptionFragment, and showFragment puts its text into a label. The last stage joins the latest
 * fragments through FullLine. The option builders know no widgets, so the wording of an option
 * changes there and not in this class.
 */
#pragma once

#include "advanced/optionfragment.h"
#include "forms/form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

// The advanced options tool: video, sound, client and misc options on four pages, each turned
// into a part of the game's command line, and a fifth page that joins them after the game's
// path and runs the game. Nothing is stored: every opening starts afresh.
class frmAdvanced final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAdvanced)

public:
    explicit frmAdvanced(Forms& forms);

    // Fills program_, so it has to come before any use of optionsAfterProgram, which compares the
    // line with that path.
    void load() override;

    // This and the widget pointers below are null until the widgets are created, so nothing may go
    // through them before that.
    QMenuBar* menuBar = nullptr;
    QAction* mnuFileitmKRUN = nullptr;

    QTabWidget* SSTab1 = nullptr;

    // Page "Video"
    QGroupBox* Frame1 = nullptr;
    // The selected text must equal an entry of the resolution table, such as "640x480"; other text
    // adds no size option, and an empty one brings up a message.
    QListWidget* lstResol = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label1 = nullptr;
    // videoOptions tests each renderer choice on its own. Qt excludes radio buttons from one
    // another only within one parent or button group, so these three must stay together to yield a
    // single switch.
    QRadioButton* optSoftware = nullptr;
    QRadioButton* optD3D = nullptr;
    QRadioButton* optOpenGL = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* chkPlShadows = nullptr;
    QCheckBox* chkDecals = nullptr;
    QCheckBox* chkMaxBrightness = nullptr;
    QCheckBox* chkRSpeeds = nullptr;
    QCheckBox* chkRefTex = nullptr;
    QCheckBox* chkConsole = nullptr;
    QCheckBox* chkDev = nullptr;
    QCheckBox* chkNoIntro = nullptr;
    QGroupBox* Frame6 = nullptr;
    QRadioButton* optWinMode = nullptr;
    QRadioButton* optFullScrn = nullptr;
    QGroupBox* Frame5 = nullptr;
    QCheckBox* chkAdditional = nullptr;
    QLineEdit* txtAdditional = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* lblCommandLine = nullptr;
    QPushButton* cmdGenerate = nullptr;

    // Page "Audio"
    QGroupBox* Frame8 = nullptr;
    // Its emptiness is how soundOptions knows that no volume was chosen, so an initial text here
    // would suppress that message.
    QLabel* lblGameSound = nullptr;
    QSlider* GameAudio = nullptr;
    QGroupBox* Frame7 = nullptr;
    QLabel* Label3 = nullptr;
    // Works the other way round from its neighbours: clearing it adds " +bgmvolume 0", setting it
    // adds nothing.
    QCheckBox* chkCDAudio = nullptr;
    QCheckBox* chkHiQualitySound = nullptr;
    QCheckBox* chkEAX = nullptr;
    QCheckBox* chkA3D = nullptr;
    QCheckBox* chkToggleSound = nullptr;
    QGroupBox* Frame9 = nullptr;
    QLabel* lblHEVSuit = nullptr;
    QSlider* HEVSuit = nullptr;
    QGroupBox* Frame11 = nullptr;
    QLabel* lblSndCommandLine = nullptr;
    QPushButton* cmdSndGen = nullptr;
    QGroupBox* Frame10 = nullptr;
    QRadioButton* optPlayOnce = nullptr;
    QRadioButton* optLoop = nullptr;
    QRadioButton* optNoTrack = nullptr;
    QListWidget* lstCDTrack = nullptr;

    // Page "Client"
    QGroupBox* Frame20 = nullptr;
    QListWidget* lstModel = nullptr;
    QGroupBox* Frame21 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtName = nullptr;
    QGroupBox* Frame18 = nullptr;
    QCheckBox* chkAllowDownload = nullptr;
    QCheckBox* chkUpload = nullptr;
    QCheckBox* chkHIMod = nullptr;
    QCheckBox* chkDelta = nullptr;
    QCheckBox* chkSpecMode = nullptr;
    QCheckBox* chkIPXOn = nullptr;
    QCheckBox* chkTCPIPOn = nullptr;
    QCheckBox* chkPreLoad = nullptr;
    QGroupBox* Frame22 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtMaxFRate = nullptr;
    QGroupBox* Frame19 = nullptr;
    QLineEdit* txtIP = nullptr;
    QGroupBox* Frame23 = nullptr;
    QLabel* lblClientCommandLine = nullptr;
    QPushButton* cmdClientGenerate = nullptr;

    // Page "Misc."
    QGroupBox* Frame13 = nullptr;
    QLabel* Label4 = nullptr;
    // The label's text, not the slider's number, is what follows +fakelag in the line.
    QLabel* lblFakeLag = nullptr;
    QSlider* FakeLagSlider = nullptr;
    QGroupBox* Frame12 = nullptr;
    QCheckBox* chkDMOn = nullptr;
    QCheckBox* chkCoop = nullptr;
    QCheckBox* chkHBlood = nullptr;
    QCheckBox* chkHGibs = nullptr;
    QCheckBox* chkABlood = nullptr;
    QCheckBox* chkAGibs = nullptr;
    QGroupBox* Frame15 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblFakePacketLoss = nullptr;
    QSlider* FakePacketSlider = nullptr;
    QGroupBox* Frame14 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Skill = nullptr;
    QGroupBox* Frame16 = nullptr;
    QLabel* lblMiscCommandLine = nullptr;
    QPushButton* cmdMiscGenerate = nullptr;

    // Page "Run game"
    QGroupBox* Frame17 = nullptr;
    // Grows with each press: a path followed by fragments A becomes the path, A and A again, since
    // the joined line starts from the current one.
    QLabel* lblFullCommandLine = nullptr;
    QPushButton* cmdFullGen = nullptr;
    QGroupBox* Frame24 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void createWidgets();
    QWidget* createVideoPage();
    QWidget* createAudioPage();
    QWidget* createClientPage();
    QWidget* createMiscPage();
    QWidget* createRunPage();
    // Has to follow the creation of the widgets, because a connection needs an existing sender.
    void connectWidgets();

    void chkAdditional_Click();
    void GameAudio_Change();
    void HEVSuit_Change();
    void FakeLagSlider_Change();
    void FakePacketSlider_Change();
    void cmdGenerate_Click();
    void cmdSndGen_Click();
    void cmdClientGenerate_Click();
    void cmdMiscGenerate_Click();
    void cmdFullGen_Click();
    void Command1_Click();
    void mnuFileitmKRUN_Click();

    // Shows the fragment's messages, each waiting for the user, then puts it into its label.
    void showFragment(const OptionFragment& fragment, QLabel* label);

    // Must stay equal to the start of the full line, or optionsAfterProgram returns nothing.
    QString program_; // the game's path as read at load: the start of the full command line
};
