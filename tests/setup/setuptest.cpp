/*
 * Turns the current state of the forms into plain lists that tests can compare whole: which
 * windows are loaded, and which controls Tab reaches.
 */
#include "setuptest.h"

#include "launcher/sp.h"
#include "setup/config.h"
#include "setup/configtfc.h"
#include "setup/dirmaps.h"
#include "setup/dirmapstfc.h"
#include "setup/firstuse1.h"
#include "setup/firstuse2.h"
#include "setup/firstuseconfig.h"
#include "setup/firstusedone.h"

// Names come out in the order of the calls below, not in loading order, so an expected list must
// follow it: "config" stands before "sp".
std::vector<std::string> loadedWindows(const Forms& forms) {
    std::vector<std::string> names;
    auto add = [&](bool loaded, const char* name) {
        if (loaded)
            names.emplace_back(name);
    };
    add(forms.isLoaded<firstuse1>(), "firstuse1");
    add(forms.isLoaded<firstuse2>(), "firstuse2");
    add(forms.isLoaded<firstuseconfig>(), "firstuseconfig");
    add(forms.isLoaded<firstusedone>(), "firstusedone");
    add(forms.isLoaded<config>(), "config");
    add(forms.isLoaded<configtfc>(), "configtfc");
    add(forms.isLoaded<DirMaps>(), "DirMaps");
    add(forms.isLoaded<DirMapsTFC>(), "DirMapsTFC");
    add(forms.isLoaded<sp>(), "sp");
    return names;
}

QStringList keyboardOrder(QWidget* first) {
    QStringList names;
    QWidget* widget = first;
    // The focus chain is a ring, so the body runs once before the test; otherwise `first` would
    // end the walk at once.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            !widget->objectName().isEmpty())
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}
