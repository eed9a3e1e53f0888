/*
 * Chooses between two windows' maps boxes by the picker's caption at the moment of the call. The
 * constructor's caption is not the wizard's, so the Configuration dialog is the default.
 */
#include "setup/dirmaps.h"

#include "forms/forms.h"
#include "setup/config.h"
#include "setup/firstuseconfig.h"

DirMaps::DirMaps(Forms& forms) : DirectoryPicker(forms, QStringLiteral("Half-Life")) {}

QLineEdit* DirMaps::target() const {
    if (windowTitle() == wizardCaption) {
        auto* page = forms().loaded<firstuseconfig>();
        return page ? page->txtMaps : nullptr;
    }
    auto* dialog = forms().loaded<config>();
    return dialog ? dialog->txtMaps : nullptr;
}
