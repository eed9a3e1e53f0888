#pragma once

#include "forms/filedialog.h"
#include "forms/form.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <optional>

// The map cycle editor: all maps of the game's data folder against the game's map cycle file,
// with move in and out, up, down, randomize and save. The folder is asked for once and kept in a
// per-user stored setting. Every way of closing the editor brings the main window back.
class frmMapCyle final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMapCyle)

public:
    explicit frmMapCyle(Forms& forms);

    void load() override;
    void unloaded() override;

    // The folder of the cycle file and of the maps folder, with its trailing separator.
    QString cycleFolder() const { return cycleFolder_; }

    // The About message: four lines separated by line feeds.
    static QString aboutText();

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuFileitmKRUN = nullptr;
    QAction* mnuAbout = nullptr;

    QLabel* Label1 = nullptr;
    QListWidget* lstBSP = nullptr;
    QPushButton* cmdUP = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdMove = nullptr;
    QPushButton* cmdRemove = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lstMap = nullptr;
    QPushButton* cmdRandom = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    FileDialog CD;

private:
    void createWidgets();
    void connectWidgets();

    // Asks for the folder through the open-file dialog and stores it; false when the loading
    // cannot go on.
    bool askForFolder();
    // The cycle file's lines; nothing when the loading cannot go on.
    std::optional<QStringList> readCycleFile(bool folderChosenNow);
    void setCountCaptions();

    void cmdMove_Click();
    void lstBSP_DblClick();
    void cmdRemove_Click();
    void lstMap_DblClick();
    void cmdUP_Click();
    void cmdDown_Click();
    void cmdRandom_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void mnuFileitmKRUN_Click();
    void mnuAbout_Click();

    QString cycleFolder_;
};
