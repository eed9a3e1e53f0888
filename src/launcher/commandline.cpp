/*
 * Builds the game's arguments as one string, appended piece by piece in a fixed order. Check boxes
 * add fixed options, combo box texts are looked up in small tables, and free texts go in without
 * quoting. The two path helpers cut by length alone and do not look at what they remove.
 */
#include "launcher/commandline.h"

#include <utility>

QString mapNameOf(const QString& selectedMap) {
    // "crossfire.bsp" has 13 characters and leaves the 9 of "crossfire"; ".bsp" alone leaves an
    // empty name.
    return selectedMap.size() >= 4 ? selectedMap.chopped(4) : QString();
}

namespace {

// The option of a combo box whose text is exactly one of its known entries.
QString optionFor(const QString& text,
                  std::initializer_list<std::pair<const char*, const char*>> options) {
    for (const auto& [entry, option] : options) {
        // Letter case counts: "opengl" does not match "OpenGL" and so adds no option.
        if (text == QLatin1String(entry))
            return QString::fromLatin1(option);
    }
    return {};
}

} // namespace

// For "crossfire.bsp" with cheats checked, "OpenGL" chosen and one blank as the additional text,
// the result is " +map crossfire -sv_cheats 1 -gl".
QString gameCommandLine(const LaunchChoices& c) {
    QString line = QStringLiteral(" +map ") + mapNameOf(c.selectedMap);
    auto add = [&line](bool condition, const char* option) {
        if (condition)
            line += QLatin1String(option);
    };

    add(c.deathmatch, " -deathmatch 1");
    add(c.teamFortress, " -set game tfc");
    // The difficulty counts only in single player; "Hard" adds nothing while that choice is off.
    if (c.singlePlayer)
        line += optionFor(
            c.difficulty,
            {{"Easy", " +set skill 0"}, {"Medium", " +set skill 1"}, {"Hard", " +set skill 2"}});
    add(c.cheats, " -sv_cheats 1");
    add(c.console, " -console");
    add(c.dev, " -dev");
    add(c.toConsole, " -toconsole");
    add(c.noIntro, " -nointro");
    add(c.waveOnly, " -waveonly");
    line += optionFor(c.api, {{"DirectX", " -d3d"},
                              {"OpenGL", " -gl"},
                              {"Mini-Glide", " -gldrv 3dfxgl.dll"},
                              {"Software", " -soft"}});
    // Only the width is passed on: "1024x768" becomes " -w 1024".
    line += optionFor(c.resolution, {{"320x240", " -w 320"},
                                     {"400x300", " -w 400"},
                                     {"480x360", " -w 480"},
                                     {"512x384", " -w 512"},
                                     {"640x480", " -w 640"},
                                     {"800x600", " -w 800"},
                                     {"1024x768", " -w 1024"},
                                     {"960x720", " -w 960"},
                                     {"1152x864", " -w 1152"},
                                     {"1280x960", " -w 1280"}});
    add(c.windowed, " -win");
    add(c.fullscreen, " -full");
    if (!c.ram.isEmpty())
        line += QStringLiteral(" -heapsize ") + c.ram;
    add(c.noJoystick, " -nojoy");
    add(c.noIpx, " -noipx");
    // One blank is what the reset leaves in the box: it stands for "nothing".
    if (c.additional != QLatin1String(" "))
        line += c.additional;
    return line;
}

QString gameFolderOf(const QString& programPath) {
    // "C:\Games\hl.exe" has 15 characters and leaves the 8 of "C:\Games". A text of exactly seven
    // characters gives an empty folder.
    return programPath.size() > 7 ? programPath.chopped(7) : QString();
}
