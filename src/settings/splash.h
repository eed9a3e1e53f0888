#pragma once

#include "forms/form.h"

#include <QLabel>
#include <QTimer>

// The start-up window: shows the start-up picture for half a second, then opens the first-use
// wizard or the main window, once, and unloads itself.
class splash final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(splash)

public:
    explicit splash(Forms& forms);

    void load() override;

    // The start-up picture, 611 x 360, drawn for this program.
    static QPixmap picture();

    QLabel* Picture1 = nullptr;
    QTimer* Timer1 = nullptr;

private:
    void Timer1_Timer();
};
