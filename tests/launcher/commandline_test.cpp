/*
 * Checks the text that gameCommandLine builds from a LaunchChoices and the folder that
 * gameFolderOf cuts out of a program path. A constant table pairs a change to the choices with the
 * text it must append; one test applies its rows singly, another applies many of them to one
 * object to pin their order. Separate tables inside the later tests cover input that is dropped,
 * cut short or passed through as typed. The tests need no window and no ini file, and share
 * nothing but that table and the helper that makes the starting choices.
 */
#include "launcher/commandline.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Four characters come off the end of the map name in the generated line, so the default "m.bsp"
// yields " +map m", the prefix that the expectations below are built on. Fields other than the map
// keep their LaunchChoices defaults.
LaunchChoices withMap(const QString& map = QStringLiteral("m.bsp")) {
    LaunchChoices choices;
    choices.selectedMap = map;
    return choices;
}

struct Row {
    // Serves both as failure label and as the key by which the order test finds a row. Keep it
    // unique: that search stops at the first match.
    const char* what;
    std::function<void(LaunchChoices&)> set;
    // Holds the exact text including its leading blank, because the tests join these pieces
    // without adding a separator.
    const char* appended;
};

// Every row of the generator alone, on a map "m.bsp" with nothing else chosen.
const std::vector<Row> rows = {
    {"deathmatch", [](LaunchChoices& c) { c.deathmatch = true; }, " -deathmatch 1"},
    {"team fortress", [](LaunchChoices& c) { c.teamFortress = true; }, " -set game tfc"},
    {"easy", [](LaunchChoices& c) { c.singlePlayer = true, c.difficulty = "Easy"; },
     " +set skill 0"},
    {"medium", [](LaunchChoices& c) { c.singlePlayer = true, c.difficulty = "Medium"; },
     " +set skill 1"},
    {"hard", [](LaunchChoices& c) { c.singlePlayer = true, c.difficulty = "Hard"; },
     " +set skill 2"},
    {"cheats", [](LaunchChoices& c) { c.cheats = true; }, " -sv_cheats 1"},
    {"console", [](LaunchChoices& c) { c.console = true; }, " -console"},
    {"dev", [](LaunchChoices& c) { c.dev = true; }, " -dev"},
    {"to console", [](LaunchChoices& c) { c.toConsole = true; }, " -toconsole"},
    {"no intro", [](LaunchChoices& c) { c.noIntro = true; }, " -nointro"},
    {"wave only", [](LaunchChoices& c) { c.waveOnly = true; }, " -waveonly"},
    {"DirectX", [](LaunchChoices& c) { c.api = "DirectX"; }, " -d3d"},
    {"OpenGL", [](LaunchChoices& c) { c.api = "OpenGL"; }, " -gl"},
    {"Mini-Glide", [](LaunchChoices& c) { c.api = "Mini-Glide"; }, " -gldrv 3dfxgl.dll"},
    {"Software", [](LaunchChoices& c) { c.api = "Software"; }, " -soft"},
    {"320x240", [](LaunchChoices& c) { c.resolution = "320x240"; }, " -w 320"},
    {"400x300", [](LaunchChoices& c) { c.resolution = "400x300"; }, " -w 400"},
    {"480x360", [](LaunchChoices& c) { c.resolution = "480x360"; }, " -w 480"},
    {"512x384", [](LaunchChoices& c) { c.resolution = "512x384"; }, " -w 512"},
    {"640x480", [](LaunchChoices& c) { c.resolution = "640x480"; }, " -w 640"},
    {"800x600", [](LaunchChoices& c) { c.resolution = "800x600"; }, " -w 800"},
    {"1024x768", [](LaunchChoices& c) { c.resolution = "1024x768"; }, " -w 1024"},
    {"960x720", [](LaunchChoices& c) { c.resolution = "960x720"; }, " -w 960"},
    {"1152x864", [](LaunchChoices& c) { c.resolution = "1152x864"; }, " -w 1152"},
    {"1280x960", [](LaunchChoices& c) { c.resolution = "1280x960"; }, " -w 1280"},
    {"windowed", [](LaunchChoices& c) { c.windowed = true; }, " -win"},
    {"fullscreen", [](LaunchChoices& c) { c.fullscreen = true; }, " -full"},
    {"heap size", [](LaunchChoices& c) { c.ram = "64"; }, " -heapsize 64"},
    {"no joystick", [](LaunchChoices& c) { c.noJoystick = true; }, " -nojoy"},
    {"no IPX", [](LaunchChoices& c) { c.noIpx = true; }, " -noipx"},
    {"additional", [](LaunchChoices& c) { c.additional = " -zone 2048"; }, " -zone 2048"},
};

TEST(GameCommandLine, EachRowAppendsItsOption) {
    for (const Row& row : rows) {
        // Fresh choices per row; a shared object would carry the options of earlier rows into
        // later ones.
        LaunchChoices choices = withMap();
        row.set(choices);
        // For "easy" the whole line must be " +map m +set skill 0", so a row that also switched on
        // some other option would fail here.
        EXPECT_EQ(gameCommandLine(choices), QStringLiteral(" +map m") + row.appended) << row.what;
    }
}

TEST(GameCommandLine, RowsComeInTheirFixedOrder) {
    // Rows that can hold together, all at once: their options follow the table's order.
    LaunchChoices choices = withMap();
    QString expected = QStringLiteral(" +map m");
    // Names must stand in the table's order, since the expected text grows in the order of this
    // list. Take one skill, one API and one resolution at most: those rows write the same field,
    // so a second would overwrite the first in the choices while both texts stayed in the
    // expectation.
    for (const char* what :
         {"deathmatch", "team fortress", "hard", "cheats", "console", "dev", "to console",
          "no intro", "wave only", "Software", "1280x960", "windowed", "fullscreen", "heap size",
          "no joystick", "no IPX", "additional"}) {
        // Wrapping the name in std::string compares characters; two plain char pointers would be
        // compared by address.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const Row& r) { return std::string(r.what) == what; });
        // A name missing from the table ends the test here, before the end iterator is
        // dereferenced.
        ASSERT_NE(row, rows.end()) << what;
        row->set(choices);
        expected += row->appended;
    }
    EXPECT_EQ(gameCommandLine(choices), expected);
}

// A longer map name combined with a few options: "mymap.bsp" has nine characters and keeps its
// first five, and unset choices leave no gap between the options that remain.
TEST(GameCommandLine, TheExample) {
    LaunchChoices choices = withMap("mymap.bsp");
    choices.deathmatch = true;
    choices.cheats = true;
    choices.console = true;
    choices.resolution = "800x600";
    choices.fullscreen = true;
    EXPECT_EQ(gameCommandLine(choices),
              " +map mymap -deathmatch 1 -sv_cheats 1 -console -w 800 -full");
}

TEST(GameCommandLine, TextsThatAppendNothingOrGoInAsTyped) {
    struct Case {
        const char* what;
        std::function<void(LaunchChoices&)> set;
        // The complete expected line, unlike the fragment in Row, because some cases replace the
        // map and so change the start of the line.
        const char* line;
    };
    // Matching is exact, so "easy" and "opengl" append nothing. A single blank counts as no text
    // for the additional options, yet two blanks go in unchanged. The heap size has no such
    // exception: one blank gives "-heapsize " plus that blank, hence the two blanks closing that
    // expectation.
    const Case cases[] = {
        {"map typed without its extension loses four letters",
         [](LaunchChoices& c) { c.selectedMap = "mymap"; }, " +map m"},
        {"map of exactly four characters", [](LaunchChoices& c) { c.selectedMap = ".bsp"; },
         " +map "},
        {"map shorter than four characters gives no name",
         [](LaunchChoices& c) { c.selectedMap = "ab"; }, " +map "},
        {"skill in another letter case",
         [](LaunchChoices& c) { c.singlePlayer = true, c.difficulty = "easy"; }, " +map m"},
        {"single player without a skill", [](LaunchChoices& c) { c.singlePlayer = true; },
         " +map m"},
        {"skill without single player", [](LaunchChoices& c) { c.difficulty = "Hard"; }, " +map m"},
        {"API typed by hand", [](LaunchChoices& c) { c.api = "opengl"; }, " +map m"},
        {"resolution of one blank", [](LaunchChoices& c) { c.resolution = " "; }, " +map m"},
        {"resolution not in the list", [](LaunchChoices& c) { c.resolution = "1600x1200"; },
         " +map m"},
        {"heap size of one blank", [](LaunchChoices& c) { c.ram = " "; }, " +map m -heapsize  "},
        {"heap size not a number", [](LaunchChoices& c) { c.ram = "lots"; },
         " +map m -heapsize lots"},
        {"additional of one blank", [](LaunchChoices& c) { c.additional = " "; }, " +map m"},
        {"additional of two blanks", [](LaunchChoices& c) { c.additional = "  "; }, " +map m  "},
        {"additional without a leading blank is glued on",
         [](LaunchChoices& c) { c.noIpx = true, c.additional = "-zone 2048"; },
         " +map m -noipx-zone 2048"},
    };
    for (const Case& test : cases) {
        // The map "m.bsp" is set first, so that a case about the map can replace it and the others
        // can rely on " +map m".
        LaunchChoices choices = withMap();
        test.set(choices);
        EXPECT_EQ(gameCommandLine(choices), test.line) << test.what;
    }
}

// Seven is the length of "/hl.exe", separator included, so "/g/hl.exe" with nine characters leaves
// "/g". Both kinds of slash give the same result. A path of seven characters or fewer, such as the
// six of "hl.exe" or an empty one, gives an empty folder.
TEST(GameFolder, IsThePathLessItsLastSevenCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"/games/Half-Life/hl.exe", "/games/Half-Life"},
        {"C:\\Sierra\\Half-Life\\hl.exe", "C:\\Sierra\\Half-Life"},
        {"/g/hl.exe", "/g"},
        {"/hl.exe", ""},
        {"hl.exe", ""},
        {"", ""},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(gameFolderOf(path), folder) << path;
}

} // namespace
