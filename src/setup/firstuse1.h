/*
 * Declares the wizard's first page, which the start-up window opens on first use and the second
 * page's Previous button opens again.
 */
#pragma once

#include "forms/form.h"

#include <QLabel>
#include <QPushButton>

// Wizard page 1: welcome.
class firstuse1 final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(firstuse1)

public:
    explicit firstuse1(Forms& forms);

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdNext = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void cmdNext_Click();
};
