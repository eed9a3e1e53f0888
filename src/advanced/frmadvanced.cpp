/*
 * Shows the game's options on tabbed pages and turns them into the command line that starts the
 * game. The constructor builds the pages and then connects their signals; load() fills the lists
 * and reads the game's path. An option page's Generate button copies its controls into a plain
 * struct, has a free function make the text, and puts that text in the page's label. The labels
 * are the shared state: the full command line is joined from them, not from the controls, so a
 * changed control counts only after its page is generated again, and the full line after that.
 * Running the game reads the full line's label.
 */
#include "advanced/frmadvanced.h"

#include "advanced/clientoptions.h"
#include "advanced/fullcommandline.h"
#include "advanced/miscoptions.h"
#include "advanced/soundoptions.h"
#include "advanced/videooptions.h"
#include "forms/forms.h"
#include "launcher/sp.h"
#include "settings/krun.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's client area and the tab control in it, as the window opens, at their design
// sizes; both grow where this desktop's fonts need more room for the pages.
constexpr QPoint clientPlace(268, 226);
// The window is 1 pixel wider and 10 pixels higher than the tab control. createWidgets() keeps
// that margin by adding to this size just what the tab control grew beyond tabSize.
constexpr QSize clientSize(490, 379);
constexpr QSize tabSize(489, 369);

// The frame is made without a parent. Adding it to a page's grid gives it to that page, which then
// deletes it; the other small makers below rely on layouts in the same way. Captions are read as
// Latin-1.
QGroupBox* frame(const char* name, const char* caption) {
    return named(new QGroupBox(QLatin1String(caption)), name);
}

QLabel* label(const char* name, const char* caption) {
    return named(new QLabel(QLatin1String(caption)), name);
}

// Check boxes and option buttons are captioned in bold.
template <class Button> Button* boldButton(const char* name, const char* caption) {
    auto* button = named(new Button(QLatin1String(caption)), name);
    // The font is copied, made bold and set again, because font() only gives read access. Starting
    // from the button's own font keeps the desktop's family and size.
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

QCheckBox* checkBox(const char* name, const char* caption) {
    return boldButton<QCheckBox>(name, caption);
}

QRadioButton* optionButton(const char* name, const char* caption) {
    return boldButton<QRadioButton>(name, caption);
}

// The options of one frame form a group of their own; none is selected at first.
void group(QGroupBox* frame, std::initializer_list<QRadioButton*> options) {
    // A button group is exclusive by default: choosing one option clears the others, and after the
    // first choice a click can't bring back the state with none selected. The frame owns the
    // group, but the group does not own the buttons.
    auto* buttons = new QButtonGroup(frame);
    for (QRadioButton* option : options)
        buttons->addButton(option);
}

// An "&" makes the next letter the button's Alt shortcut. Several pages can share "&Generate",
// because a button on a hidden page doesn't answer: Alt+G presses the one on the page in front.
QPushButton* button(const char* name, const char* caption) {
    return named(new QPushButton(QLatin1String(caption)), name);
}

QListWidget* listBox(const char* name) {
    auto* list = named(new QListWidget, name);
    // At most one row can be selected, which is why selectedText() may take the first selected
    // item as the whole answer.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Text boxes take text of any length.
QLineEdit* textBox(const char* name) {
    // Left alone, a QLineEdit stops at 32767 characters.
    return takeAnyLength(named(new QLineEdit, name));
}

// A command line: bordered, wrapped at its width, showing only what fits in its height, and
// never taking the user's text for markup.
QLabel* commandLineLabel(const char* name, int lines) {
    auto* line = named(new QLabel, name);
    line->setFrameShape(QFrame::Box);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The ignored width keeps a long command line from widening its page: the text wraps at
    // whatever width the layout gives. The height is fixed in lines of the current font, so with a
    // line spacing of 16 pixels, 3 lines take 16 * 3 + 4 = 52 pixels.
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line->setFixedHeight(line->fontMetrics().lineSpacing() * lines + 4);
    return line;
}

QLabel* valueLabel(const char* name) {
    auto* value = named(new QLabel, name);
    value->setFrameShape(QFrame::Box);
    value->setAlignment(Qt::AlignCenter);
    // The fixed size keeps the box in place while it is still empty, and when its number goes from
    // 9 to 10.
    value->setFixedSize(41, 21);
    return value;
}

QSlider* slider(const char* name) {
    auto* bar = named(new QSlider(Qt::Horizontal), name);
    // Eleven positions, 0 to 10, with a tick at each one; a page step moves 5, half the range.
    bar->setRange(0, 10);
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    bar->setValue(0);
    return bar;
}

// Installs the layout on the frame and returns it to be filled. Call it once per frame: a widget
// holds one layout, and Qt refuses a second.
QVBoxLayout* column(QGroupBox* frame) {
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    return layout;
}

// The grid belongs to the page from the start, so each frame added to it becomes the page's child
// at once. Like column(), it is for one call per widget.
QGridLayout* pageGrid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    return grid;
}

// A page's command-line frame: the label with its "&Generate" button to the right.
void commandLineFrame(QGroupBox* frame, QLabel* line, QPushButton* generate) {
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    // The stretch of 1 gives the label all the width that the button leaves. It needs this, as its
    // ignored width policy asks for none itself.
    layout->addWidget(line, 1);
    layout->addWidget(generate, 0, Qt::AlignVCenter);
}

// An empty text stands for "nothing selected"; clientOptions(), for one, answers it with a
// message. Otherwise the row's caption is itself the value that goes into the options.
QString selectedText(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

} // namespace

frmAdvanced::frmAdvanced(Forms& forms) : Form(forms) {
    // The widgets must exist before they are connected, as connectWidgets() uses their pointers.
    // It also means that no handler of this window runs while the pages are being built.
    createWidgets();
    connectWidgets();
}

void frmAdvanced::createWidgets() {
    setFrame({.border = Border::Sizable,
              .minimizeBox = true,
              .maximizeBox = true,
              .closeBox = true,
              .centred = false});
    setWindowTitle(QStringLiteral("Brisomer"));

    menuBar = named(new QMenuBar(this), "menuBar");
    // This action sits directly in the menu bar with no menu under it, so clicking its caption
    // triggers it.
    mnuFileitmKRUN = named(menuBar->addAction(QStringLiteral("Kestrune")), "mnuFileitmKRUN");

    SSTab1 = named(new QTabWidget, "SSTab1");
    // The tab control takes ownership of each page, and the tabs stand in the order of these
    // calls. All pages have to be in before the size hint is read below, or a larger page added
    // later would not be counted.
    SSTab1->addTab(createVideoPage(), QStringLiteral("Video"));
    SSTab1->addTab(createAudioPage(), QStringLiteral("Audio"));
    SSTab1->addTab(createClientPage(), QStringLiteral("Client"));
    SSTab1->addTab(createMiscPage(), QStringLiteral("Misc."));
    SSTab1->addTab(createRunPage(), QStringLiteral("Run game"));
    SSTab1->setCurrentIndex(0);
    // expandedTo() takes the larger value of each dimension separately: a hint of 520 x 350 gives
    // 520 x 369, wider than the design but no lower.
    const QSize tab = tabSize.expandedTo(SSTab1->sizeHint());
    SSTab1->setFixedSize(tab); // the window's size never changes it

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    // When the window is made larger, the tab control stays in the top left corner and the new
    // room appears to its right and below it.
    layout->addWidget(SSTab1, 0, Qt::AlignLeft | Qt::AlignTop);
    // The window may be made smaller than the tab control, which it then cuts off.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    // The menu bar takes its height from the window's client area, so that height is added on top.
    // For a tab control of 520 x 369 and a menu bar 22 high, the window gets 490 + 31 = 521 by 379
    // + 0 + 22 = 401 pixels.
    setGeometry(
        QRect(clientPlace, clientSize + (tab - tabSize) + QSize(0, menuBar->sizeHint().height())));
    // cmdGenerate is made by createVideoPage(), so this has to come after the pages.
    setDefaultButton(cmdGenerate);
}

// Three columns. The resolution list, video modes and options share the top row, which takes any
// spare height; the window settings span two columns in the second row, and the command line spans
// all three in the last. The page has no parent until it is added to the tab control.
QWidget* frmAdvanced::createVideoPage() {
    auto* page = new QWidget;
    auto* grid = pageGrid(page);

    Frame1 = frame("Frame1", "Resolution");
    lstResol = listBox("lstResol");
    column(Frame1)->addWidget(lstResol);
    grid->addWidget(Frame1, 0, 0);

    Frame4 = frame("Frame4", "Video modes");
    Label1 = label("Label1", "Select video mode:");
    optSoftware = optionButton("optSoftware", "Software");
    optD3D = optionButton("optD3D", "Direct3D");
    optOpenGL = optionButton("optOpenGL", "OpenGL");
    group(Frame4, {optSoftware, optD3D, optOpenGL});
    auto* modes = column(Frame4);
    // The list's type is spelled out because labels and option buttons have different pointer
    // types, from which no common one would be deduced. Its order is the order on the screen.
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, optSoftware, optD3D, optOpenGL})
        modes->addWidget(control);
    // Takes the spare height, so that the options stay together at the top of their frame.
    modes->addStretch();
    grid->addWidget(Frame4, 0, 1);

    Frame2 = frame("Frame2", "Options");
    Label2 = label("Label2", "Select options:");
    chkPlShadows = checkBox("chkPlShadows", "Player shadows");
    chkDecals = checkBox("chkDecals", "Enable decals");
    chkMaxBrightness = checkBox("chkMaxBrightness", "Max. brightness");
    chkRSpeeds = checkBox("chkRSpeeds", "R_speeds on");
    chkRefTex = checkBox("chkRefTex", "Reflective textures");
    chkConsole = checkBox("chkConsole", "Enable console");
    chkDev = checkBox("chkDev", "Developer mode");
    chkNoIntro = checkBox("chkNoIntro", "No intro");
    auto* options = column(Frame2);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label2, chkPlShadows, chkDecals, chkMaxBrightness,
                                         chkRSpeeds, chkRefTex, chkConsole, chkDev, chkNoIntro})
        options->addWidget(control);
    grid->addWidget(Frame2, 0, 2);

    Frame6 = frame("Frame6", "Window settings");
    optWinMode = optionButton("optWinMode", "Windowed mode");
    optFullScrn = optionButton("optFullScrn", "Full screen mode");
    group(Frame6, {optWinMode, optFullScrn});
    auto* windowModes = new QHBoxLayout(Frame6);
    windowModes->setContentsMargins(6, 4, 6, 4);
    windowModes->addWidget(optWinMode);
    windowModes->addWidget(optFullScrn);
    grid->addWidget(Frame6, 1, 0, 1, 2);

    Frame5 = frame("Frame5", "Additional settings");
    chkAdditional = checkBox("chkAdditional", "Enable");
    txtAdditional = textBox("txtAdditional");
    // chkAdditional starts clear and sends no signal for that, so the matching hidden state is set
    // by hand. A child hidden this way stays hidden when its window is shown, until
    // chkAdditional_Click() shows it.
    txtAdditional->setVisible(false);
    auto* additional = new QHBoxLayout(Frame5);
    additional->setContentsMargins(6, 4, 6, 4);
    additional->addWidget(chkAdditional);
    additional->addWidget(txtAdditional, 1);
    grid->addWidget(Frame5, 1, 2);

    Frame3 = frame("Frame3", "Video options command line");
    lblCommandLine = commandLineLabel("lblCommandLine", 3);
    cmdGenerate = button("cmdGenerate", "&Generate");
    commandLineFrame(Frame3, lblCommandLine, cmdGenerate);
    grid->addWidget(Frame3, 2, 0, 1, 3);
    grid->setRowStretch(0, 1);
    return page;
}

// The two volume frames are stacked at the left, in rows 0 and 1; the options and the CD track
// frame each span both rows beside them. The command line runs below across all three columns.
QWidget* frmAdvanced::createAudioPage() {
    auto* page = new QWidget;
    auto* grid = pageGrid(page);

    Frame8 = frame("Frame8", "Game sound volume");
    lblGameSound = valueLabel("lblGameSound");
    GameAudio = slider("GameAudio");
    auto* game = column(Frame8);
    game->addWidget(lblGameSound, 0, Qt::AlignHCenter);
    game->addWidget(GameAudio);
    grid->addWidget(Frame8, 0, 0);
    Frame8->setMaximumWidth(130); // room for the options' captions

    Frame7 = frame("Frame7", "Options");
    Label3 = label("Label3", "Select options:");
    chkCDAudio = checkBox("chkCDAudio", "CD Audio enabled");
    chkHiQualitySound = checkBox("chkHiQualitySound", "HI-Quality sound");
    chkEAX = checkBox("chkEAX", "Enable EAX sound");
    chkA3D = checkBox("chkA3D", "Enable A3D sound");
    chkToggleSound = checkBox("chkToggleSound", "No sound");
    auto* options = column(Frame7);
    for (QWidget* control : std::initializer_list<QWidget*>{Label3, chkCDAudio, chkHiQualitySound,
                                                            chkEAX, chkA3D, chkToggleSound})
        options->addWidget(control);
    options->addStretch();
    grid->addWidget(Frame7, 0, 1, 2, 1);

    Frame9 = frame("Frame9", "HEV Suit volume");
    lblHEVSuit = valueLabel("lblHEVSuit");
    HEVSuit = slider("HEVSuit");
    auto* suit = column(Frame9);
    suit->addWidget(lblHEVSuit, 0, Qt::AlignHCenter);
    suit->addWidget(HEVSuit);
    grid->addWidget(Frame9, 1, 0);
    Frame9->setMaximumWidth(130);

    Frame11 = frame("Frame11", "Audio command line");
    lblSndCommandLine = commandLineLabel("lblSndCommandLine", 3);
    cmdSndGen = button("cmdSndGen", "&Generate");
    commandLineFrame(Frame11, lblSndCommandLine, cmdSndGen);
    grid->addWidget(Frame11, 2, 0, 1, 3);

    Frame10 = frame("Frame10", "Play CD Track");
    optPlayOnce = optionButton("optPlayOnce", "Play once");
    optLoop = optionButton("optLoop", "Loop");
    optNoTrack = optionButton("optNoTrack", "No Track");
    group(Frame10, {optPlayOnce, optLoop, optNoTrack});
    lstCDTrack = listBox("lstCDTrack");
    // Narrow: it lists track numbers; no narrower than this desktop draws a list with its bar.
    lstCDTrack->setFixedWidth(std::max(48, lstCDTrack->minimumSizeHint().width()));
    auto* track = new QHBoxLayout(Frame10);
    track->setContentsMargins(6, 4, 6, 4);
    // This inner layout has no widget of its own. Its buttons get Frame10 as their parent when
    // addLayout() puts it into the frame's layout.
    auto* modes = new QVBoxLayout;
    modes->addWidget(optPlayOnce);
    modes->addWidget(optLoop);
    modes->addWidget(optNoTrack);
    modes->addStretch();
    track->addLayout(modes);
    track->addWidget(lstCDTrack);
    grid->addWidget(Frame10, 0, 2, 2, 1);
    return page;
}

// The model list and the options each stand three rows high, with the name, frame rate and address
// frames stacked between them. The command line fills the fourth row.
QWidget* frmAdvanced::createClientPage() {
    auto* page = new QWidget;
    auto* grid = pageGrid(page);

    Frame20 = frame("Frame20", "Player model");
    lstModel = listBox("lstModel");
    column(Frame20)->addWidget(lstModel);
    grid->addWidget(Frame20, 0, 0, 3, 1);

    Frame21 = frame("Frame21", "Player name");
    Label8 = label("Label8", "Type in your nickname:");
    txtName = textBox("txtName");
    auto* name = column(Frame21);
    name->addWidget(Label8);
    name->addWidget(txtName);
    grid->addWidget(Frame21, 0, 1);

    Frame18 = frame("Frame18", "Options");
    chkAllowDownload = checkBox("chkAllowDownload", "Allow download");
    chkUpload = checkBox("chkUpload", "Allow upload");
    chkHIMod = checkBox("chkHIMod", "Hi-quality models");
    // Here a tick means off: clientOptions() turns the value round and asks for +c_deltas while
    // the box is clear.
    chkDelta = checkBox("chkDelta", "Delta compression off");
    chkSpecMode = checkBox("chkSpecMode", "Spectator mode");
    // For this box and the next, clientOptions() acts on the clear state: a box without a tick
    // asks for -noipx or -noip.
    chkIPXOn = checkBox("chkIPXOn", "Enable IPX");
    chkTCPIPOn = checkBox("chkTCPIPOn", "Enable TCP/IP");
    chkPreLoad = checkBox("chkPreLoad", "Preloading of files");
    auto* options = column(Frame18);
    for (QWidget* control :
         std::initializer_list<QWidget*>{chkAllowDownload, chkUpload, chkHIMod, chkDelta,
                                         chkSpecMode, chkIPXOn, chkTCPIPOn, chkPreLoad})
        options->addWidget(control);
    grid->addWidget(Frame18, 0, 2, 3, 1);

    Frame22 = frame("Frame22", "Max. framerate");
    Label9 = label("Label9", "Set max:");
    txtMaxFRate = textBox("txtMaxFRate");
    auto* rate = new QHBoxLayout(Frame22);
    rate->setContentsMargins(6, 4, 6, 4);
    rate->addWidget(Label9);
    rate->addWidget(txtMaxFRate, 1);
    grid->addWidget(Frame22, 1, 1);

    Frame19 = frame("Frame19", "Connect IP");
    txtIP = textBox("txtIP");
    column(Frame19)->addWidget(txtIP);
    grid->addWidget(Frame19, 2, 1);

    Frame23 = frame("Frame23", "Command line");
    lblClientCommandLine = commandLineLabel("lblClientCommandLine", 3);
    cmdClientGenerate = button("cmdClientGenerate", "&Generate");
    commandLineFrame(Frame23, lblClientCommandLine, cmdClientGenerate);
    grid->addWidget(Frame23, 3, 0, 1, 3);
    return page;
}

// The fake lag, packet loss and skill frames take rows 0 to 2 of the left column, and the options
// span the same three rows at the right.
QWidget* frmAdvanced::createMiscPage() {
    auto* page = new QWidget;
    auto* grid = pageGrid(page);

    Frame13 = frame("Frame13", "Fake lag");
    Label4 = label("Label4", "Choose amount of fake lag:");
    lblFakeLag = valueLabel("lblFakeLag");
    FakeLagSlider = slider("FakeLagSlider");
    auto* lag = column(Frame13);
    lag->addWidget(Label4);
    lag->addWidget(lblFakeLag, 0, Qt::AlignHCenter);
    lag->addWidget(FakeLagSlider);
    grid->addWidget(Frame13, 0, 0);

    Frame12 = frame("Frame12", "Options");
    chkDMOn = checkBox("chkDMOn", "Deathmatch on");
    chkCoop = checkBox("chkCoop", "Cooperative mode");
    chkHBlood = checkBox("chkHBlood", "Human blood on");
    chkHGibs = checkBox("chkHGibs", "Human gibs on");
    chkABlood = checkBox("chkABlood", "Alien blood on");
    chkAGibs = checkBox("chkAGibs", "Alien gibs on");
    auto* options = column(Frame12);
    for (QWidget* control : std::initializer_list<QWidget*>{chkDMOn, chkCoop, chkHBlood, chkHGibs,
                                                            chkABlood, chkAGibs})
        options->addWidget(control);
    options->addStretch();
    grid->addWidget(Frame12, 0, 1, 3, 1);

    Frame15 = frame("Frame15", "Fake packet loss");
    Label6 = label("Label6", "Choose amount of fake packet loss:");
    lblFakePacketLoss = valueLabel("lblFakePacketLoss");
    FakePacketSlider = slider("FakePacketSlider");
    auto* loss = column(Frame15);
    loss->addWidget(Label6);
    loss->addWidget(lblFakePacketLoss, 0, Qt::AlignHCenter);
    loss->addWidget(FakePacketSlider);
    grid->addWidget(Frame15, 1, 0);

    Frame14 = frame("Frame14", "Skill level");
    Label5 = label("Label5", "Choose skill level:");
    Skill = named(new QComboBox, "Skill");
    // This must come before lineEdit() is used below: a combo box that isn't editable has no line
    // edit and returns null.
    Skill->setEditable(true);
    Skill->setInsertPolicy(QComboBox::NoInsert); // a typed skill is used, not added to the list
    takeAnyLength(Skill->lineEdit());
    auto* skill = new QHBoxLayout(Frame14);
    skill->setContentsMargins(6, 4, 6, 4);
    skill->addWidget(Label5);
    skill->addWidget(Skill, 1);
    grid->addWidget(Frame14, 2, 0);

    Frame16 = frame("Frame16", "Misc. Command line");
    lblMiscCommandLine = commandLineLabel("lblMiscCommandLine", 3);
    cmdMiscGenerate = button("cmdMiscGenerate", "&Generate");
    commandLineFrame(Frame16, lblMiscCommandLine, cmdMiscGenerate);
    grid->addWidget(Frame16, 3, 0, 1, 2);
    return page;
}

QWidget* frmAdvanced::createRunPage() {
    auto* page = new QWidget;
    auto* grid = pageGrid(page);

    Frame17 = frame("Frame17", "Full command line");
    // Nine lines rather than three, since this label shows the game's path together with the text
    // of all four option pages.
    lblFullCommandLine = commandLineLabel("lblFullCommandLine", 9);
    cmdFullGen = button("cmdFullGen", "&Generate");
    auto* full = column(Frame17);
    full->addWidget(lblFullCommandLine);
    full->addWidget(cmdFullGen, 0, Qt::AlignLeft);
    grid->addWidget(Frame17, 0, 0);

    Frame24 = frame("Frame24", "Run");
    Command1 = button("Command1", "R&UN GAME");
    Command1->setMinimumHeight(36);
    column(Frame24)->addWidget(Command1);
    grid->addWidget(Frame24, 1, 0);
    // Row 2 is empty and takes the spare height, which keeps both frames at the top of the page.
    grid->setRowStretch(2, 1);
    return page;
}

void frmAdvanced::connectWidgets() {
    connect(mnuFileitmKRUN, &QAction::triggered, this, &frmAdvanced::mnuFileitmKRUN_Click);
    // toggled reports each change of the state, whether made by the user or by code, so the text
    // box can't get out of step with the check box. clicked would miss changes made by code.
    connect(chkAdditional, &QCheckBox::toggled, this, &frmAdvanced::chkAdditional_Click);
    connect(GameAudio, &QSlider::valueChanged, this, &frmAdvanced::GameAudio_Change);
    connect(HEVSuit, &QSlider::valueChanged, this, &frmAdvanced::HEVSuit_Change);
    connect(FakeLagSlider, &QSlider::valueChanged, this, &frmAdvanced::FakeLagSlider_Change);
    connect(FakePacketSlider, &QSlider::valueChanged, this, &frmAdvanced::FakePacketSlider_Change);
    connect(cmdGenerate, &QPushButton::clicked, this, &frmAdvanced::cmdGenerate_Click);
    connect(cmdSndGen, &QPushButton::clicked, this, &frmAdvanced::cmdSndGen_Click);
    connect(cmdClientGenerate, &QPushButton::clicked, this, &frmAdvanced::cmdClientGenerate_Click);
    connect(cmdMiscGenerate, &QPushButton::clicked, this, &frmAdvanced::cmdMiscGenerate_Click);
    connect(cmdFullGen, &QPushButton::clicked, this, &frmAdvanced::cmdFullGen_Click);
    connect(Command1, &QPushButton::clicked, this, &frmAdvanced::Command1_Click);
}

// Gives the lists and labels their first contents. addItems() and addItem() append, so running
// this twice on the same window would list everything twice.
void frmAdvanced::load() {
    // These captions are data as well: the selected one is handed to videoOptions() as the
    // resolution, so rewording a row changes what that function receives.
    lstResol->addItems({QStringLiteral("320x200"), QStringLiteral("400x300"),
                        QStringLiteral("512x384"), QStringLiteral("640x480"),
                        QStringLiteral("800x600"), QStringLiteral("1024x768")});
    for (int track = 1; track <= 18; ++track)
        lstCDTrack->addItem(QString::number(track));
    Skill->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    Skill->setCurrentIndex(-1); // filling a combo box selects its first entry: none is chosen yet
    // A model's caption goes into the command line unchanged: "Robo" becomes " +model Robo".
    lstModel->addItems({QStringLiteral("Barney"), QStringLiteral("Scientist"),
                        QStringLiteral("Skeleton"), QStringLiteral("Helmet"),
                        QStringLiteral("Gordon"), QStringLiteral("Gina"),
                        QStringLiteral("Cannibal"), QStringLiteral("Robo")});
    // With one option checked from the start in an exclusive group, a video mode is always chosen.
    // The other option groups start with none.
    optSoftware->setChecked(true);
    // The sliders already stand at 0 and send no signal for it, so these two labels are filled by
    // hand. Unlike the volumes, lag and loss therefore count as 0 when untouched, not as unchosen.
    lblFakeLag->setText(QStringLiteral("0"));
    lblFakePacketLoss->setText(QStringLiteral("0"));

    // The path is kept as well as shown, because Command1_Click() compares the full command line
    // with it and starts it. It is read once here: a later change in the settings has no effect
    // until load() runs again.
    program_ = GetPPS(QStringLiteral("GAMEDIR"), QStringLiteral("program"), QStringLiteral("error"),
                      pathBufferSize, settingsFile());
    // The full line starts as the bare path, which cmdFullGen_Click() then passes on as the
    // current text.
    lblFullCommandLine->setText(program_);
}

void frmAdvanced::chkAdditional_Click() {
    // Hiding keeps the text; the video options use it only while the box is checked.
    txtAdditional->setVisible(chkAdditional->isChecked());
}

// The volume labels stay empty until their slider first moves: the sound options tell an
// unchosen volume by that.
void frmAdvanced::GameAudio_Change() {
    // valueChanged comes only with a real change. A slider moved to 4 and back to 0 leaves "0"
    // here, a chosen volume of zero, while one never moved leaves the label empty.
    lblGameSound->setText(QString::number(GameAudio->value()));
}

void frmAdvanced::HEVSuit_Change() {
    lblHEVSuit->setText(QString::number(HEVSuit->value()));
}

void frmAdvanced::FakeLagSlider_Change() {
    lblFakeLag->setText(QString::number(FakeLagSlider->value()));
}

void frmAdvanced::FakePacketSlider_Change() {
    lblFakePacketLoss->setText(QString::number(FakePacketSlider->value()));
}

// Shows one dialog per message and then the text, even when there were messages. Without a model,
// for example, the user is told so and the label still gets the remaining client options.
void frmAdvanced::showFragment(const OptionFragment& fragment, QLabel* label) {
    for (const QString& message : fragment.messages)
        services().dialogs.message(message, optionMessageTitle, MessageButtons::Ok,
                                   MessageIcon::Critical);
    // The label's old text is replaced, so pressing Generate again doesn't pile up options.
    label->setText(fragment.text);
}

// The named fields here and in the next handlers must follow the order in which their struct
// declares them, or the code won't compile. A field left out would silently keep its default.
void frmAdvanced::cmdGenerate_Click() {
    showFragment(videoOptions({.playerShadows = chkPlShadows->isChecked(),
                               .decals = chkDecals->isChecked(),
                               .maxBrightness = chkMaxBrightness->isChecked(),
                               .rSpeeds = chkRSpeeds->isChecked(),
                               .reflectiveTextures = chkRefTex->isChecked(),
                               .console = chkConsole->isChecked(),
                               .software = optSoftware->isChecked(),
                               .direct3D = optD3D->isChecked(),
                               .openGL = optOpenGL->isChecked(),
                               .windowed = optWinMode->isChecked(),
                               .fullScreen = optFullScrn->isChecked(),
                               .resolution = selectedText(lstResol),
                               .additional = chkAdditional->isChecked(),
                               .additionalText = txtAdditional->text(),
                               .noIntro = chkNoIntro->isChecked(),
                               .developer = chkDev->isChecked()}),
                 lblCommandLine);
}

// The volumes are taken from the labels, not the sliders: an untouched slider already says 0, and
// only its empty label shows that no volume was chosen.
void frmAdvanced::cmdSndGen_Click() {
    showFragment(soundOptions({.cdAudio = chkCDAudio->isChecked(),
                               .hiQualitySound = chkHiQualitySound->isChecked(),
                               .eax = chkEAX->isChecked(),
                               .a3d = chkA3D->isChecked(),
                               .noSound = chkToggleSound->isChecked(),
                               .gameVolume = lblGameSound->text(),
                               .suitVolume = lblHEVSuit->text(),
                               .playOnce = optPlayOnce->isChecked(),
                               .loop = optLoop->isChecked(),
                               .noTrack = optNoTrack->isChecked(),
                               .track = selectedText(lstCDTrack)}),
                 lblSndCommandLine);
}

// The three text boxes are passed exactly as typed. An empty model makes clientOptions() add its
// message, which showFragment() then displays.
void frmAdvanced::cmdClientGenerate_Click() {
    showFragment(clientOptions({.model = selectedText(lstModel),
                                .allowDownload = chkAllowDownload->isChecked(),
                                .allowUpload = chkUpload->isChecked(),
                                .hiQualityModels = chkHIMod->isChecked(),
                                .deltaCompressionOff = chkDelta->isChecked(),
                                .spectator = chkSpecMode->isChecked(),
                                .ipx = chkIPXOn->isChecked(),
                                .tcpip = chkTCPIPOn->isChecked(),
                                .preload = chkPreLoad->isChecked(),
                                .name = txtName->text(),
                                .maxFrameRate = txtMaxFRate->text(),
                                .server = txtIP->text()}),
                 lblClientCommandLine);
}

// currentText() covers both a skill picked from the list and one typed in. It is empty until the
// user gives one, as load() leaves no entry selected.
void frmAdvanced::cmdMiscGenerate_Click() {
    showFragment(miscOptions({.deathmatch = chkDMOn->isChecked(),
                              .coop = chkCoop->isChecked(),
                              .humanBlood = chkHBlood->isChecked(),
                              .humanGibs = chkHGibs->isChecked(),
                              .alienBlood = chkABlood->isChecked(),
                              .alienGibs = chkAGibs->isChecked(),
                              .skill = Skill->currentText(),
                              .fakeLag = lblFakeLag->text(),
                              .fakeLoss = lblFakePacketLoss->text()}),
                 lblMiscCommandLine);
}

// Only labels are read here, so a page whose Generate button was never pressed adds an empty text.
// The label's own text goes in as the current line before the result replaces it.
void frmAdvanced::cmdFullGen_Click() {
    lblFullCommandLine->setText(fullCommandLine({.current = lblFullCommandLine->text(),
                                                 .video = lblCommandLine->text(),
                                                 .sound = lblSndCommandLine->text(),
                                                 .misc = lblMiscCommandLine->text(),
                                                 .client = lblClientCommandLine->text()}));
}

void frmAdvanced::Command1_Click() {
    // The full command line is the game's path followed by its options. The path is started as
    // the program, whole, so that blanks in it stay part of it; no shell reads the options.
    const std::optional<QString> options =
        optionsAfterProgram(lblFullCommandLine->text(), program_);
    // This asks whether there is a value at all, not whether the options are empty. Without one,
    // the user is told and nothing is started.
    if (!options) {
        services().dialogs.message(
            QStringLiteral("The command line no longer begins with the game's path %1.")
                .arg(program_),
            {}, MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    // The path comes from program_ and only the options come from the label, so the label's text
    // never decides which program runs.
    startProgram({.program = program_,
                  .arguments = *options,
                  .workingFolder = {}, // the game starts in its own folder
                  .style = WindowStyle::MinimizedFocus});
}

void frmAdvanced::mnuFileitmKRUN_Click() {
    // The next window is shown before this one is unloaded, as Qt by default ends the application
    // when its last window closes. The unloading stays the last statement, so that no member is
    // used after it.
    forms().show<sp>();
    forms().unload(*this);
}
