/*
 * Declares the wizard's second page, reached from the welcome page. Its two text boxes feed the
 * user and company settings, written only when Next finds both filled; the buttons lead to the
 * neighbouring pages.
 */
#pragma once

#include "forms/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Wizard page 2: the user's name and organisation or clan.
class firstuse2 final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(firstuse2)

public:
    explicit firstuse2(Forms& forms);

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtNick = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtClan = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void cmdPrev_Click();
    void cmdNext_Click();
};
