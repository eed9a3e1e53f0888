#pragma once

#include "advanced/optionfragment.h"

// The choices of the "Client" page, as its controls hold them.
struct ClientPage {
    QString model{}; // the selected player model; empty when none is selected
    bool allowDownload = false;
    bool allowUpload = false;
    bool hiQualityModels = false;
    bool deltaCompressionOff = false;
    bool spectator = false;
    bool ipx = false;
    bool tcpip = false;
    bool preload = false;
    QString name{};
    QString maxFrameRate{};
    QString server{};
};

// The client options; asks for a player model when none is chosen.
OptionFragment clientOptions(const ClientPage& page);
