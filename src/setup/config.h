#pragma once

#include "forms/filedialog.h"
#include "forms/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The Configuration dialog: edits the game's paths after the first use.
class config final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(config)

public:
    explicit config(Forms& forms);

    void load() override;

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
