#pragma once

#include "advanced/optionfragment.h"

// The choices of the "Audio" page, as its controls hold them.
struct SoundPage {
    bool cdAudio = false;
    bool hiQualitySound = false;
    bool eax = false;
    bool a3d = false;
    bool noSound = false;
    QString gameVolume{}; // the volume label's text: empty until its slider first moves
    QString suitVolume{}; // likewise
    bool playOnce = false;
    bool loop = false;
    bool noTrack = false;
    QString track{}; // the selected track; empty when none is selected
};

// The sound options; asks for each volume that was never chosen, the game's first.
OptionFragment soundOptions(const SoundPage& page);
