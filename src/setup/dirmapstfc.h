#pragma once

#include "setup/directorypicker.h"

// The TFC maps folder picker of the Configuration dialog.
class DirMapsTFC final : public DirectoryPicker {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirMapsTFC)

public:
    explicit DirMapsTFC(Forms& forms);

protected:
    QLineEdit* target() const override;
};
