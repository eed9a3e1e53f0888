/*
 * Lets the user change stored paths: load fills the inherited fields, the folder pickers write
 * into them, and only OK stores them. OK and Cancel both unload the dialog before showing the main
 * window.
 */
#pragma once

#include "forms/filedialog.h"
#include "forms/form.h"
#include "setup/gamepaths.h"

#include <QPushButton>

// The Configuration dialog: edits the game's paths after the first use.
class config final : public Form, public GamePathsFields {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(config)

public:
    explicit config(Forms& forms);

    void load() override;

    FileDialog commonHLEXE;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void chkTFC_Click();
    void Command2_Click();
    void cmdMaps_Click();
    void cmdTFCMaps_Click();
    void cmdOK_Click();
    void Command3_Click();
};
