#pragma once

#include "forms/form.h"

// The Configuration dialog: edits the game's paths.
class config final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(config)

public:
    explicit config(Forms& forms);
};
