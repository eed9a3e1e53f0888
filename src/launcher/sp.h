#pragma once

#include "forms/filelist.h"
#include "forms/form.h"
#include "launcher/commandline.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>

// The main window: the game type, the map, the game's options, the command line and the
// launch, and the menus that lead to every other window.
class sp final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(sp)

public:
    explicit sp(Forms& forms);

    void load() override;

    // The window's choices as the command-line generator reads them.
    LaunchChoices choices() const;

    // Menus.
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFichier = nullptr;
    QMenu* mnuFileitmPrograms = nullptr;
    QAction* mnuFileitmBRISO = nullptr;
    QAction* mnuFileitmConnect = nullptr;
    QAction* mnuConfigitmDMM = nullptr;
    QAction* mnuFileMapcleItm = nullptr;
    QAction* mnuFileitmPak = nullptr;
    QAction* mnuFichieritmQuitter = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEdititmConfig = nullptr;
    QAction* mnuEdititmReset = nullptr;
    QAction* mnuEdititm = nullptr;
    QAction* mnuEdititmSeparation = nullptr;
    QMenu* mnuEditmnuKRUN = nullptr;
    QAction* mnuKRUNitmView = nullptr;
    QAction* mnuEdititmBackup = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpitmAbout = nullptr;

    // Left: the tabs.
    QTabWidget* SSTab1 = nullptr;
    // "&General"
    QCheckBox* cheats = nullptr;
    QCheckBox* console = nullptr;
    QCheckBox* dev = nullptr;
    QCheckBox* chkToConsole = nullptr;
    QCheckBox* chkNoIntro = nullptr;
    QCheckBox* chkWave = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtSelMap = nullptr;
    QPushButton* confirmMap = nullptr;
    QPushButton* cmdGenerate = nullptr;
    // "&Video"
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbAPI = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cmbRes = nullptr;
    QButtonGroup* displayModes = nullptr;
    QPushButton* optFull = nullptr;
    QPushButton* optWindow = nullptr;
    // "&Advanced"
    QLabel* Label4 = nullptr;
    QLineEdit* txtRam = nullptr;
    QCheckBox* chkJoy = nullptr;
    QCheckBox* chkIPX = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtAdditional = nullptr;

    // Middle: the map list.
    QGroupBox* frm3 = nullptr;
    FileList* dirFichiers = nullptr;

    // Right: the game type, the command line and the launches.
    QGroupBox* frm2 = nullptr;
    QButtonGroup* gameTypes = nullptr;
    QRadioButton* optDM = nullptr;
    QRadioButton* optTFC = nullptr;
    QRadioButton* optSP = nullptr;
    QComboBox* cmbDifficult = nullptr;
    QRadioButton* optCustom = nullptr;
    QLineEdit* txtCustom = nullptr;
    QGroupBox* frmCommand = nullptr;
    QLineEdit* txtCommand = nullptr;
    QPushButton* launchCustom = nullptr;
    QPushButton* launch = nullptr;

private:
    void createWidgets();
    void createMenus();
    void setKeyboardOrder();
    void connectWidgets();

    // Shows a tool (or the Configuration dialog), then unloads this window.
    template <class W> void openTool();
    // Shows a window that hands back to this one when it closes; this one takes no input
    // meanwhile.
    template <class W> void openOver();

    void optDM_Click();
    void optSP_Click();
    void optTFC_Click();
    void optCustom_Click();
    void confirmMap_Click();
    void cmdGenerate_Click();
    void launch_Click();
    void launchCustom_Click();
    void mnuEdititmReset_Click();
    void mnuEdititmBackup_Click();

    // Deathmatch, Single player and Team Fortress Classic share their handler's shape.
    void selectMapGame(const QString& caption, bool skill, const QString& key,
                       const QString& tooltip);
    void setCustomMode(bool custom);
    QString readPath(const QString& key) const;
    // The game's folder from the stored program path; says why and gives nothing when the
    // path holds no folder.
    // The stored path of hl.exe and the game's folder taken from it.
    struct GameLocation {
        QString stored;
        QString folder;
    };
    std::optional<GameLocation> gameFolderOrSayWhy();
    bool startGame(const GameLocation& game, const QString& arguments);
};
