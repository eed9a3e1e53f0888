#pragma once

#include "setup/directorypicker.h"

// The TFC maps folder picker of the wizard's game paths page.
class configtfc final : public DirectoryPicker {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(configtfc)

public:
    explicit configtfc(Forms& forms);

protected:
    QLineEdit* target() const override;
};
