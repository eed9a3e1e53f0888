/*
 * Builds the video part of the command line in a fixed order: switches with 1 or 0, flags that
 * appear only when chosen, the resolution, the typed extras and two last flags. A missing
 * resolution adds a message but does not stop the build.
 */
#include "advanced/videooptions.h"

namespace {

// The entries of the resolution list and their options. The game takes the width after
// -vid_config_y and the height after -vid_config_x.
struct Resolution {
    const char* entry;
    const char* option;
};
// Each option begins with a blank because it is appended directly to the text before it.
constexpr Resolution resolutions[] = {
    {"320x200", " -vid_config_y 320 -vid_config_x 200"},
    {"400x300", " -vid_config_y 400 -vid_config_x 300"},
    {"512x384", " -vid_config_y 512 -vid_config_x 384"},
    {"640x480", " -vid_config_y 640 -vid_config_x 480"},
    {"800x600", " -vid_config_y 800 -vid_config_x 600"},
    {"1024x768", " -vid_config_y 1024 -vid_config_x 768"},
};

} // namespace

OptionFragment videoOptions(const VideoPage& page) {
    OptionFragment result;
    QString& line = result.text;
    line += switchOption(page.playerShadows, "+r_shadows");
    line += switchOption(page.decals, "+r_decals");
    line += switchOption(page.maxBrightness, "+r_fullbright");
    line += switchOption(page.rSpeeds, "+r_speeds");
    line += switchOption(page.reflectiveTextures, "+r_mirroralpha");
    if (page.console)
        line += QStringLiteral(" -console");
    if (page.software)
        line += QStringLiteral(" -soft");
    if (page.direct3D)
        line += QStringLiteral(" -d3d");
    if (page.openGL)
        line += QStringLiteral(" -gl");
    if (page.windowed)
        line += QStringLiteral(" -win");
    if (page.fullScreen)
        line += QStringLiteral(" -full");
    // The match is exact and the entries differ, so at most one option is added: "800x600" gives
    // width 800 and height 600, while an empty or unlisted text adds none.
    for (const Resolution& resolution : resolutions) {
        if (page.resolution == QLatin1String(resolution.entry))
            line += QLatin1String(resolution.option);
    }
    if (page.additional)
        line += QLatin1Char(' ') + page.additionalText; // one blank, whatever the text holds
    if (page.noIntro)
        line += QStringLiteral(" -nointro");
    if (page.developer)
        line += QStringLiteral(" -dev");

    if (page.resolution.isEmpty())
        result.messages << QStringLiteral("Choose a resolution!");
    return result;
}
