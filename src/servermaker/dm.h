#pragma once

#include "forms/filelist.h"
#include "forms/form.h"
#include "servermaker/servercfg.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <optional>

// The deathmatch server maker: server options, a first map, and the server configuration file
// krun.cfg written into the game's data folder; Save and Launch also starts a server.
class DM final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DM)

public:
    explicit DM(Forms& forms);

    void load() override;

    // The options as the controls hold them now.
    ServerOptions options() const;

    QMenuBar* menuBar = nullptr;
    QAction* mnuFileitmKRUN = nullptr;

    QGroupBox* opt = nullptr;
    QCheckBox* sv_cheats = nullptr;
    QLabel* maxplayers = nullptr;
    QLineEdit* maxplayersvalue = nullptr;
    QCheckBox* dl = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* partyname = nullptr;
    QCheckBox* mp_flashlight = nullptr;
    QCheckBox* mp_friendlyfire = nullptr;
    QCheckBox* ul = nullptr;
    QCheckBox* falldamage = nullptr;
    QCheckBox* mp_autocrosshair = nullptr;
    QCheckBox* mp_footsteps = nullptr;
    QCheckBox* mp_forcerespawn = nullptr;
    QCheckBox* mp_weaponstay = nullptr;
    QCheckBox* chase_active = nullptr;
    QCheckBox* cl_download_ingame = nullptr;

    QGroupBox* Frame1 = nullptr;
    FileList* maps = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdMapSel = nullptr;
    QLineEdit* SelMap = nullptr;

    QGroupBox* param = nullptr;
    QLabel* sv_gravity = nullptr;
    QLineEdit* sv_gravityvalue = nullptr;
    QLabel* sv_maxspectators = nullptr;
    QLineEdit* maxspectatorsvalue = nullptr;
    QLabel* fraglimit = nullptr;
    QLineEdit* fraglimitvalue = nullptr;
    QLabel* timelimit = nullptr;
    QLineEdit* timelimitvalue = nullptr;
    QLabel* maxping = nullptr;
    QLineEdit* maxpingvalue = nullptr;
    QCheckBox* password = nullptr;
    QLineEdit* passwordvalue = nullptr;

    QPushButton* cmdHelp = nullptr;
    QPushButton* save = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void mnuFileitmKRUN_Click();
    void password_Click();
    void cmdMapSel_Click();
    void cmdHelp_Click();
    void save_Click();
    void Command1_Click();

    // The checks that Save and Save and Launch share; the first that fails says so.
    bool optionsPass();
    // Writes krun.cfg into the stored game data folder. On success gives that folder; on
    // failure says why and gives nothing.
    std::optional<QString> writeServerCfg();
};
