#pragma once

#include "setup/directorypicker.h"

// The maps folder picker that the wizard's game paths page and the Configuration dialog share.
// Its caption says which one it serves.
class DirMaps final : public DirectoryPicker {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DirMaps)

public:
    explicit DirMaps(Forms& forms);

    // The caption that the wizard page sets; any other sends the folder to the dialog.
    static inline const QString wizardCaption =
        QStringLiteral("First configuration - Maps directory");

protected:
    QLineEdit* target() const override;
};
