/*
 * Opens the dialog with the remembered name, replacing it on a choice.
 */
#include "forms/filedialog.h"

bool FileDialog::showOpen() {
    const auto chosen = dialogs_.openFile({dialogTitle, filter, fileName_});
    if (!chosen)
        return false;
    fileName_ = *chosen;
    return true;
}
