#pragma once

#include "advanced/optionfragment.h"

// The choices of the "Video" page, as its controls hold them.
struct VideoPage {
    bool playerShadows = false;
    bool decals = false;
    bool maxBrightness = false;
    bool rSpeeds = false;
    bool reflectiveTextures = false;
    bool console = false;
    bool software = false;
    bool direct3D = false;
    bool openGL = false;
    bool windowed = false;
    bool fullScreen = false;
    QString resolution{}; // the selected entry, "640x480"; empty when none is selected
    bool additional = false;
    QString additionalText{}; // counts only while `additional` is set
    bool noIntro = false;
    bool developer = false;
};

// The video options; asks for a resolution when none is chosen.
OptionFragment videoOptions(const VideoPage& page);
