/*
 * Builds the form in code, turns its controls into a ServerOptions and has that written as
 * krun.cfg, after which the game can be started with the chosen map. The constructor creates the
 * widgets and then connects them; load later fills in what depends on the settings file. Both save
 * buttons take the same path, optionsPass and then writeServerCfg, and stop at the first step that
 * fails. The controls are the form's only state: their contents are read afresh at each click, and
 * the stored paths are looked up again when needed.
 */
#include "servermaker/dm.h"

#include "forms/colours.h"
#include "forms/forms.h"
#include "launcher/sp.h"
#include "settings/krun.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The parent owns the returned box, so callers keep a plain pointer and must not delete it. The
// same holds for the three helpers below. Name, caption and tooltip are read as Latin-1, so a
// literal with characters outside that set would come out garbled.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption,
                    const char* tooltip = nullptr) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    if (tooltip)
        box->setToolTip(QString::fromLatin1(tooltip));
    return box;
}

QLabel* label(QWidget* parent, const char* name, const char* caption) {
    auto* control = new QLabel(QString::fromLatin1(caption), parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLineEdit* textBox(QWidget* parent, const char* name, const char* text, int maxLength = 0,
                   const char* tooltip = nullptr) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Zero leaves QLineEdit's own limit in place. A limit bounds the number of characters and not
    // the value: the 3 given for maxplayersvalue allows up to "999".
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setText(QString::fromLatin1(text));
    if (tooltip)
        box->setToolTip(QString::fromLatin1(tooltip));
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption,
                    const char* tooltip = nullptr) {
    auto* control = new QPushButton(QString::fromLatin1(caption), parent);
    control->setObjectName(QString::fromLatin1(name));
    if (tooltip)
        control->setToolTip(QString::fromLatin1(tooltip));
    return control;
}

// The section of the settings file that holds the stored paths; the keys maps, valve and program
// are all read from it.
const QString gameDir = QStringLiteral("GAMEDIR");
// Shared with cmdMapSel_Click, which builds the frame's title from this text each time, so a
// second choice replaces the first file name instead of being added behind it.
const QString firstMapCaption = QStringLiteral("First map selection");

} // namespace

// The order matters: connectWidgets uses the pointers that createWidgets sets, and they are null
// until then.
DM::DM(Forms& forms) : Form(forms) {
    createWidgets();
    connectWidgets();
}

// Builds the form group by group, each group's widgets first and its layout after them. Qt's
// default Tab order is the order of construction, so moving a creation line also changes how Tab
// walks through the form, even when the layout stays the same.
void DM::createWidgets() {
    setFrame({.border = Border::Fixed, .minimizeBox = false, .closeBox = true, .centred = true});
    setWindowTitle(QStringLiteral("Half-Life Deathmatch Maker"));

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // A top-level item without a submenu: clicking it acts as a command.
    mnuFileitmKRUN = menuBar->addAction(QStringLiteral("Kestrune"));
    mnuFileitmKRUN->setObjectName(QStringLiteral("mnuFileitmKRUN"));

    opt = new QGroupBox(QStringLiteral("Options"), this);
    opt->setObjectName(QStringLiteral("opt"));
    sv_cheats =
        checkBox(opt, "sv_cheats", "Allow cheats", "Allow cheats during the Deathmatches games");
    maxplayers = label(opt, "maxplayers", "Max. players : ");
    maxplayersvalue = textBox(opt, "maxplayersvalue", "32", 3);
    dl = checkBox(opt, "dl", "Allow downloading",
                  "Users can download maps, skins, models, sounds, etc ...");
    Label1 = label(opt, "Label1", "Party name : ");
    partyname = textBox(opt, "partyname", "My party - KRUN");
    mp_flashlight = checkBox(opt, "mp_flashlight", "Allow flashlight", "The flashlight is allowed");
    mp_friendlyfire = checkBox(opt, "mp_friendlyfire", "Friendly fire",
                               "Teammates cannot hurt each other during team play ");
    ul = checkBox(opt, "ul", "Allow uploading",
                  "Users can upload maps, skins, models, sounds, etc ...");
    falldamage = checkBox(opt, "falldamage", "Disable fall damages",
                          "Wether or not players take damage they falling");
    mp_autocrosshair = checkBox(opt, "mp_autocrosshair", "Disable auto crosshair",
                                "Turns off Multi-player autoaiming");
    mp_footsteps =
        checkBox(opt, "mp_footsteps", "Foot steps sound", "Do players footsteps make sound ? ");
    mp_forcerespawn = checkBox(opt, "mp_forcerespawn", "Force respawn",
                               "Are players forcd to respawn after dying?");
    mp_weaponstay = checkBox(opt, "mp_weaponstay", "Weapons stay",
                             "Determines wether or not weapons stay or not after you've dying");
    chase_active = checkBox(opt, "chase_active", "Chase view", "Enable chase view");
    cl_download_ingame = checkBox(opt, "cl_download_ingame", "Disable download during game");

    // Three columns: check boxes in the first, labels in the second and text fields in the third.
    auto* options = new QGridLayout(opt);
    options->addWidget(sv_cheats, 0, 0);
    options->addWidget(maxplayers, 0, 1);
    options->addWidget(maxplayersvalue, 0, 2);
    options->addWidget(dl, 1, 0);
    options->addWidget(Label1, 1, 1);
    options->addWidget(partyname, 1, 2);
    const std::pair<QCheckBox*, QCheckBox*> rows[] = {{mp_flashlight, mp_friendlyfire},
                                                      {ul, falldamage},
                                                      {mp_autocrosshair, mp_footsteps},
                                                      {mp_forcerespawn, mp_weaponstay},
                                                      {chase_active, cl_download_ingame}};
    // Rows 0 and 1 are taken by the two text fields and the boxes beside them, so the five pairs
    // fill rows 2 to 6.
    int row = 2;
    for (const auto& [left, right] : rows) {
        options->addWidget(left, row, 0);
        // One row high and two columns wide, so the right-hand box spans the label and field
        // columns of the rows above.
        options->addWidget(right, row, 1, 1, 2);
        ++row;
    }

    Frame1 = new QGroupBox(firstMapCaption, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    maps = new FileList(Frame1);
    maps->setObjectName(QStringLiteral("maps"));
    // cmdMapSel_Click relies on this pattern when it cuts four characters off a file name; a
    // pattern with an extension of another length needs a change there too.
    maps->setPattern(QStringLiteral("*.bsp"));
    Label2 = label(Frame1, "Label2",
                   "Select here the first map you want to launch. Then exec \"krun.cfg\" in the "
                   "console.");
    // Without wrapping, the long sentence would stay on one line and force the whole form to that
    // width.
    Label2->setWordWrap(true);
    cmdMapSel = button(Frame1, "cmdMapSel", "Select this map");
    SelMap = textBox(Frame1, "SelMap", "");

    auto* firstMap = new QHBoxLayout(Frame1);
    // The list and the column beside it both get a stretch of 1, so they share the spare width
    // equally.
    firstMap->addWidget(maps, 1);
    auto* choice = new QVBoxLayout;
    choice->addWidget(Label2);
    auto* selection = new QHBoxLayout;
    selection->addWidget(cmdMapSel);
    selection->addWidget(SelMap);
    choice->addLayout(selection);
    // Takes up the height left over, which keeps the button and its field directly below the text.
    choice->addStretch();
    firstMap->addLayout(choice, 1);

    param = new QGroupBox(QStringLiteral("Additionals parameters"), this);
    param->setObjectName(QStringLiteral("param"));
    sv_gravity = label(param, "sv_gravity", "Gravity : ");
    sv_gravityvalue =
        textBox(param, "sv_gravityvalue", "800", 4, "Set the gravity (default : 800)");
    sv_maxspectators = label(param, "sv_maxspectators", "Max spectators : ");
    maxspectatorsvalue =
        textBox(param, "maxspectatorsvalue", "0", 4, "Set maximum number of spectators");
    fraglimit = label(param, "fraglimit", "Frag limit : ");
    fraglimitvalue = textBox(param, "fraglimitvalue", "0", 4,
                             "Set the frag limit. Type \"0\" for no frag limit");
    timelimit = label(param, "timelimit", "Time limit :");
    timelimitvalue = textBox(param, "timelimitvalue", "0", 4,
                             "Set the time limit. Type \"0\" for no time limit");
    maxping = label(param, "maxping", "Max. ping : ");
    maxpingvalue = textBox(param, "maxpingvalue", "500", 4);
    password = checkBox(param, "password", "Password :");
    {
        // The check box's own background, not its indicator's.
        QPalette palette = password->palette();
        palette.setColor(QPalette::Window, colour(ColourRole::ScrollBar));
        password->setPalette(palette);
        // A child widget paints no background of its own by default, so the Window colour set
        // above would not show without this.
        password->setAutoFillBackground(true);
    }
    passwordvalue = textBox(param, "passwordvalue", "", 8);
    passwordvalue->setEchoMode(QLineEdit::Password);
    // Matches the password box, which starts unchecked. No click has happened yet, so
    // password_Click cannot have set this state.
    passwordvalue->setEnabled(false);
    {
        // Its text in the menu-text colour, enabled or not.
        QPalette palette = passwordvalue->palette();
        // QPalette::All covers the active, inactive and disabled groups in one call; setting the
        // colour for a single group would let the text change when the field is disabled.
        palette.setColor(QPalette::All, QPalette::Text,
                         QApplication::palette().color(QPalette::WindowText));
        passwordvalue->setPalette(palette);
    }

    auto* parameters = new QGridLayout(param);
    parameters->addWidget(sv_gravity, 0, 0);
    parameters->addWidget(sv_gravityvalue, 0, 1);
    parameters->addWidget(sv_maxspectators, 0, 2);
    parameters->addWidget(maxspectatorsvalue, 0, 3);
    parameters->addWidget(fraglimit, 1, 0);
    parameters->addWidget(fraglimitvalue, 1, 1);
    parameters->addWidget(timelimit, 1, 2);
    parameters->addWidget(timelimitvalue, 1, 3);
    parameters->addWidget(maxping, 2, 0);
    parameters->addWidget(maxpingvalue, 2, 1);
    parameters->addWidget(password, 2, 2);
    parameters->addWidget(passwordvalue, 2, 3);

    cmdHelp = button(this, "cmdHelp", "Help");
    save = button(this, "save", "Save ", "Save to \"krun.cfg\"");
    Command1 =
        button(this, "Command1", "Save and Launch", "Save to \"krun.cfg\" and launch Half-Life");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addWidget(save);
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    // The menu bar goes in through setMenuBar and not addWidget, so the layout keeps it across the
    // top, outside the content margins.
    layout->setMenuBar(menuBar);
    layout->addWidget(opt);
    layout->addWidget(Frame1);
    layout->addWidget(param);
    layout->addLayout(buttons);
}

// Must run once per form: connecting again would call each handler twice for one click, showing
// every message box twice.
void DM::connectWidgets() {
    connect(mnuFileitmKRUN, &QAction::triggered, this, &DM::mnuFileitmKRUN_Click);
    // Clicked comes with every change of state by mouse or keyboard, not with setChecked.
    connect(password, &QCheckBox::clicked, this, &DM::password_Click);
    connect(cmdMapSel, &QPushButton::clicked, this, &DM::cmdMapSel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &DM::cmdHelp_Click);
    connect(save, &QPushButton::clicked, this, &DM::save_Click);
    connect(Command1, &QPushButton::clicked, this, &DM::Command1_Click);
}

void DM::load() {
    // The folder is looked up when the form loads and not when it is built, so the list shows the
    // path stored at that moment.
    maps->setFolder(GetPPS(gameDir, QStringLiteral("maps"), QStringLiteral("error"), pathBufferSize,
                           settingsFile()));
    // Marks the field as switched off, in step with the setEnabled(false) in createWidgets; from
    // here on password_Click changes both together.
    setBackColour(passwordvalue, ColourRole::ScrollBar);
}

// Designated initialisers must follow the order in which ServerOptions declares its fields, so a
// new option goes at the matching place here. Texts are taken exactly as typed, neither trimmed
// nor converted to numbers. The password text is passed on even when its box is unchecked;
// serverCfgLines decides by the flag whether to use it.
ServerOptions DM::options() const {
    return {
        .dl = dl->isChecked(),
        .ul = ul->isChecked(),
        .falldamage = falldamage->isChecked(),
        .mp_autocrosshair = mp_autocrosshair->isChecked(),
        .mp_flashlight = mp_flashlight->isChecked(),
        .sv_cheats = sv_cheats->isChecked(),
        .mp_forcerespawn = mp_forcerespawn->isChecked(),
        .mp_footsteps = mp_footsteps->isChecked(),
        .mp_weaponstay = mp_weaponstay->isChecked(),
        .mp_friendlyfire = mp_friendlyfire->isChecked(),
        .chase_active = chase_active->isChecked(),
        .cl_download_ingame = cl_download_ingame->isChecked(),
        .password = password->isChecked(),
        .fraglimit = fraglimitvalue->text(),
        .maxplayers = maxplayersvalue->text(),
        .gravity = sv_gravityvalue->text(),
        .maxspectators = maxspectatorsvalue->text(),
        .partyname = partyname->text(),
        .passwordvalue = passwordvalue->text(),
    };
}

// The other form is shown before this one goes. The unload comes last because it gives up this
// form, and no member is touched after it.
void DM::mnuFileitmKRUN_Click() {
    forms().show<sp>();
    forms().unload(*this);
}

// Switches the field and its colour together, so that they cannot disagree. The typed text is left
// alone: unchecking the box and checking it again brings the same password back.
void DM::password_Click() {
    const bool on = password->isChecked();
    passwordvalue->setEnabled(on);
    setBackColour(passwordvalue, on ? ColourRole::WindowBackground : ColourRole::ScrollBar);
}

// Takes the selected file over into the title and the text field. For crossfire.bsp the title
// becomes "First map selection (crossfire.bsp)" and SelMap holds "crossfire". SelMap is what
// Command1_Click reads, so a name typed there by hand counts as well, while merely selecting a
// file in the list does not.
void DM::cmdMapSel_Click() {
    const QString file = maps->fileName();
    if (file.isEmpty())
        return; // nothing selected: nothing to take
    Frame1->setTitle(firstMapCaption + QStringLiteral(" (") + file + QStringLiteral(")"));
    // Four characters are the length of ".bsp"; the game's map command takes the name without it.
    SelMap->setText(file.chopped(4));
}

void DM::cmdHelp_Click() {
    services().dialogs.message(
        QStringLiteral("The Half-Life Deathmatch Maker allow you to configure your server. When "
                       "you click on save, the krun.cfg file is created in your Valve directory. "
                       "To use it, launch a server, then type exec krun.cfg in the console."),
        QStringLiteral("Help"), MessageButtons::Ok, MessageIcon::Information);
}

// Works through a table whose order decides which message appears when several checks fail. The
// conditions are all computed while the table is built, before the loop starts, so they must stay
// free of side effects.
bool DM::optionsPass() {
    const QString blank = QStringLiteral(" ");
    struct Check {
        bool fails;
        const char* message;
        const char* title;
    };
    // With a single space as party name and the password box unchecked, the first two rows pass
    // and the third fails, giving the message titled "Party name".
    const Check checks[] = {
        {partyname->text().isEmpty(), "You must specify your party name", ""},
        {password->isChecked() && passwordvalue->text().isEmpty(),
         "Please type your password or uncheck the password case", "Error !"},
        {partyname->text() == blank, "You MUST type a party name", "Party name"},
        {maxpingvalue->text() == blank, "Please specify the maximum ping allowed", "Max ping"},
        {maxplayersvalue->text() == blank, "Please define the maximum player allowed",
         "Max players"},
    };
    for (const Check& check : checks) {
        if (check.fails) {
            services().dialogs.message(QString::fromLatin1(check.message),
                                       QString::fromLatin1(check.title), MessageButtons::Ok,
                                       MessageIcon::Information);
            // Stops at the first failure, so one click brings up at most one of these messages.
            return false;
        }
    }
    return true;
}

// Looks up the folder, turns away values that cannot locate the file, then writes. The folder is
// returned so that save_Click can name it without reading the settings again. Every failing path
// shows its own message before returning nothing, so callers must not add another.
std::optional<QString> DM::writeServerCfg() {
    const QString valve = GetPPS(gameDir, QStringLiteral("valve"), QStringLiteral("error!"),
                                 pathBufferSize, settingsFile());
    // The fallback given to GetPPS doubles as the mark of a missing key. This test has to come
    // before the next one: "error!" is itself a relative path and would otherwise be reported as a
    // bad folder instead of a missing entry.
    if (valve == QLatin1String("error!")) {
        // Without the data folder the file would land in whatever folder is current.
        services().dialogs.message(
            QStringLiteral("The server configuration file cannot be written: the game's data "
                           "folder (GAMEDIR/valve) is missing from %1. The first-use wizard "
                           "stores it.")
                .arg(settingsFile()),
            {}, MessageButtons::Ok, MessageIcon::Critical);
        return std::nullopt;
    }
    if (QDir::isRelativePath(valve)) {
        // An empty or relative folder, too, would put the file wherever the current folder is.
        services().dialogs.message(
            QStringLiteral("The server configuration file cannot be written: the game's data "
                           "folder \"%1\" (GAMEDIR/valve in %2) is not a full path.")
                .arg(valve, settingsFile()),
            {}, MessageButtons::Ok, MessageIcon::Critical);
        return std::nullopt;
    }
    // The controls are read here, after both folder checks, so the file gets what they hold at the
    // moment of writing.
    const ServerCfgWrite written = WriteServerCfg(serverCfgPath(valve), options());
    if (!written.ok) {
        // The error is already a full sentence with the path in it, so it is shown unchanged.
        services().dialogs.message(written.error, {}, MessageButtons::Ok, MessageIcon::Critical);
        return std::nullopt;
    }
    return valve;
}

void DM::save_Click() {
    // Returning without a word is enough here and after the write, because the step that failed
    // has told the user.
    if (!optionsPass())
        return;
    const std::optional<QString> valve = writeServerCfg();
    if (!valve)
        return;
    services().dialogs.message(QStringLiteral("You're krun.cfg file has been saved in ") + *valve,
                               QStringLiteral("Please note"), MessageButtons::Ok,
                               MessageIcon::Information);
}

// Saves first and looks at the map afterwards, so a click without a map still leaves an up-to-date
// krun.cfg behind and only the launch is dropped.
void DM::Command1_Click() {
    const QString map = SelMap->text();
    // The short circuit matters: when optionsPass fails, writeServerCfg is not called and the
    // existing file stays as it was.
    if (!optionsPass() || !writeServerCfg())
        return;
    if (map.isEmpty()) {
        services().dialogs.message(QStringLiteral("Please select a map"),
                                   QStringLiteral("No map selected"), MessageButtons::Ok,
                                   MessageIcon::Exclamation);
        return;
    }
    // With crossfire as the map, the arguments end in "+map crossfire". They do not load krun.cfg:
    // the user runs exec in the console, as the text in Label2 says.
    const QString program = GetPPS(gameDir, QStringLiteral("program"), QStringLiteral("error!"),
                                   pathBufferSize, settingsFile());
    // The stored path is the executable itself, so a path with blanks stays one path.
    startProgram({.program = program,
                  .arguments = QStringLiteral(" +deathmatch 1 -console +map ") + map,
                  .workingFolder = {},
                  .style = WindowStyle::MaximizedFocus});
}
