#pragma once

#include "forms/form.h"

#include <QPlainTextEdit>

// Shows the whole text of the settings file. It never writes the file; closing it enables the
// main window again.
class frmINI final : public Form {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmINI)

public:
    explicit frmINI(Forms& forms);

    void load() override;
    void unloaded() override;

    // A file's lines, each followed by CR LF. A line ends at CR, CR LF or LF.
    static QString linesOf(const QByteArray& bytes);

    QPlainTextEdit* Text1 = nullptr;
};
