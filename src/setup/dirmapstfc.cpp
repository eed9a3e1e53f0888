/*
 * Directs the picked folder to the Configuration dialog's TFC maps box, if that dialog is loaded.
 */
#include "setup/dirmapstfc.h"

#include "forms/forms.h"
#include "setup/config.h"

DirMapsTFC::DirMapsTFC(Forms& forms) : DirectoryPicker(forms, QStringLiteral("Half-Life")) {}

QLineEdit* DirMapsTFC::target() const {
    auto* opener = forms().loaded<config>();
    return opener ? opener->TFCmaps : nullptr;
}
