#pragma once

#include "advanced/optionfragment.h"

// The choices of the "Misc." page, as its controls hold them.
struct MiscPage {
    bool deathmatch = false;
    bool coop = false;
    bool humanBlood = false;
    bool humanGibs = false;
    bool alienBlood = false;
    bool alienGibs = false;
    QString skill{};   // the combo box's text, chosen or typed
    QString fakeLag{}; // the value labels' texts
    QString fakeLoss{};
};

// The misc options; this page has nothing to ask.
OptionFragment miscOptions(const MiscPage& page);
