/*
 * Directs the picked folder to the wizard page's TFC maps box, looked up at each call because that
 * page may be gone.
 */
#include "setup/configtfc.h"

#include "forms/forms.h"
#include "setup/firstuseconfig.h"

configtfc::configtfc(Forms& forms)
    : DirectoryPicker(forms, QStringLiteral("First configuration - TFC maps directory")) {}

QLineEdit* configtfc::target() const {
    auto* opener = forms().loaded<firstuseconfig>();
    return opener ? opener->TFCmaps : nullptr;
}
