#pragma once

#include "forms/form.h"

// Wizard page 1: welcome.
class firstuse1 final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(firstuse1)

public:
    explicit firstuse1(Forms& forms);
};
