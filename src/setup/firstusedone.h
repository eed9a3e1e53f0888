#pragma once

#include "forms/form.h"

#include <QLabel>
#include <QPushButton>

// The wizard's finish page: derives the game's folders, marks the first use as done and opens
// the main window.
class firstusedone final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(firstusedone)

public:
    explicit firstusedone(Forms& forms);

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdFinish = nullptr;

private:
    void createWidgets();
    void connectWidgets();

    void cmdFinish_Click();
};
