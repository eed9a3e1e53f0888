/*
 * Declares a page that takes its path controls from GamePathsFields and adds the picture, the two
 * navigation buttons and the handlers.
 */
#pragma once

#include "forms/filedialog.h"
#include "forms/form.h"
#include "setup/gamepaths.h"

#include <QLabel>
#include <QPushButton>

// Wizard page 3: the game's paths.
class firstuseconfig final : public Form, public GamePathsFields {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(firstuseconfig)

public:
    explicit firstuseconfig(Forms& forms);

    void load() override;

    QLabel* Picture1 = nullptr;
    // Lives as long as the page, so the file name chosen in one Browse is still there after a
    // later, cancelled one.
    FileDialog commonHLEXE;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdFinish = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void chkTFC_Click();
    void Command2_Click();
    void cmdMaps_Click();
    void cmdTFCMaps_Click();
    void cmdPrev_Click();
    void cmdFinish_Click();
};
