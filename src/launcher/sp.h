#pragma once

#include "forms/form.h"

// The main window.
class sp final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(sp)

public:
    explicit sp(Forms& forms);
};
