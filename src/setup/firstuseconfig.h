#pragma once

#include "forms/filedialog.h"
#include "forms/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Wizard page 3: the game's paths.
class firstuseconfig final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(firstuseconfig)

public:
    explicit firstuseconfig(Forms& forms);

    void load() override;

    QLabel* Picture1 = nullptr;
    QGroupBox* frmHLC = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* program = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblMaps = nullptr;
    QLineEdit* txtMaps = nullptr;
    QPushButton* cmdMaps = nullptr;
    QCheckBox* chkTFC = nullptr;
    QGroupBox* frmTFC = nullptr;
    QLabel* tfcCaption = nullptr;
    QLineEdit* TFCmaps = nullptr;
    QPushButton* cmdTFCMaps = nullptr;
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
