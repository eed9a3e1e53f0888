/*
 * Turns filled-in option pages into command-line text and compares the result to the last blank,
 * because a leading, doubled or trailing blank is part of what the generators promise. Two table
 * helpers serve the page tests: expectCases compares a whole fragment and its messages with text
 * written out by hand, while expectSwitches works out its expectation from a generated fragment
 * with the boxes clear. The last two tests work on the joined line: one appends the fragments to a
 * current line, the other splits a line back into the game's path and its options. The tests share
 * only constants, so their order does not matter.
 */
#include "advanced/clientoptions.h"
#include "advanced/fullcommandline.h"
#include "advanced/miscoptions.h"
#include "advanced/soundoptions.h"
#include "advanced/videooptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One case: a page's values and the exact fragment and messages they give.
template <class Page> struct Case {
    // Shown with a failure through SCOPED_TRACE, so the message tells which row of the table
    // broke.
    const char* name;
    // Receives a default-constructed page and sets only what the row needs, so fields it leaves
    // alone also pin the page's defaults.
    std::function<void(Page&)> choose;
    // Compared as a whole, blanks at both ends included; do not trim it when editing a row.
    const char* text;
    // Compared in order, not as a set. An empty list means the generator must ask for nothing.
    QStringList messages;
};

// Runs a page generator over a table of rows. The generator comes in as a plain function pointer,
// so it can depend on nothing but the page it is given.
template <class Page>
void expectCases(const std::vector<Case<Page>>& cases, OptionFragment (*generate)(const Page&)) {
    // The checks inside are EXPECT, so a failing row does not keep the later rows from running.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each row keeps the choices of one row from leaking into the next.
        Page page;
        c.choose(page);
        const OptionFragment fragment = generate(page);
        // The conversion to std::string makes this a comparison of contents, and a mismatch is
        // printed as readable text.
        EXPECT_EQ(fragment.text.toStdString(), c.text);
        EXPECT_EQ(fragment.messages, c.messages);
    }
}

// A box that switches one option: with it alone checked, the fragment is the unchecked one with
// that option's text changed, and nothing else.
template <class Page> struct Switch {
    // A pointer to member, so that one loop can set a different field of the page in each row.
    bool Page::*box;
    // The option as it stands with the box clear, with its leading blank. It must occur exactly
    // once in the base fragment.
    const char* unchecked;
    // What takes its place once the box is checked. It may be empty, as for cdAudio, where
    // checking the box removes the option.
    const char* checked;
};

// The base page must have the listed boxes clear, since the unchecked texts are looked up in the
// fragment it gives. Only the text is compared here; messages are left to expectCases. Because the
// expectation is built from generated text, this finds a box wired to the wrong option, but not a
// wrong order of options.
template <class Page>
void expectSwitches(const std::vector<Switch<Page>>& switches, const Page& base,
                    OptionFragment (*generate)(const Page&)) {
    const QString unchecked = generate(base).text;
    for (const auto& s : switches) {
        SCOPED_TRACE(s.unchecked);
        // With no match the replacement below would change nothing, and with two it would change
        // both places, so either would make the expectation meaningless. ASSERT leaves the helper,
        // which skips the remaining rows.
        ASSERT_EQ(unchecked.count(QLatin1String(s.unchecked)), 1);
        // Starts from the base again, so the box of the previous row is not still checked.
        Page page = base;
        page.*(s.box) = true;
        QString expected = unchecked;
        // QString::replace works in place, hence the copy above. For decals, " +r_decals 0"
        // becomes " +r_decals 1" and the text on both sides of it stays as it was.
        expected.replace(QLatin1String(s.unchecked), QLatin1String(s.checked));
        EXPECT_EQ(generate(page).text.toStdString(), expected.toStdString());
    }
}

// Expected whenever the resolution is empty. The message does not hold back the fragment, which is
// still given in full.
const QString chooseResolution = QStringLiteral("Choose a resolution!");
// The fragment of a default VideoPage: the five switches are written even when off, while the
// renderer, window mode and resolution add nothing until chosen.
const char* const videoUnchecked =
    " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0";

} // namespace

// The rows pin the order: five switches, console, renderer, window mode, resolution, additional
// text, then -nointro and -dev. Later options are written even when the resolution is absent.
TEST(VideoOptions, BuildsTheRowsInOrderAndAsksForAResolution) {
    expectCases<VideoPage>(
        {
            {"as the window opens: Software, no resolution",
             [](VideoPage& p) { p.software = true; },
             " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0 -soft",
             {chooseResolution}},
            {"OpenGL, full screen, 1024x768, no console",
             [](VideoPage& p) {
                 p.openGL = true;
                 p.fullScreen = true;
                 p.resolution = QStringLiteral("1024x768");
             },
             " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0"
             " -gl -full -vid_config_y 1024 -vid_config_x 768",
             {}},
            {"everything on",
             [](VideoPage& p) {
                 // Designated initializers must follow the order in which VideoPage declares its
                 // fields, so reordering the struct stops this from compiling. Fields not named,
                 // such as openGL and software, keep their defaults, which leaves one renderer and
                 // one window mode chosen.
                 p = {.playerShadows = true,
                      .decals = true,
                      .maxBrightness = true,
                      .rSpeeds = true,
                      .reflectiveTextures = true,
                      .console = true,
                      .direct3D = true,
                      .windowed = true,
                      .resolution = QStringLiteral("320x200"),
                      .additional = true,
                      .additionalText = QStringLiteral("-zone 2048"),
                      .noIntro = true,
                      .developer = true};
             },
             " +r_shadows 1 +r_decals 1 +r_fullbright 1 +r_speeds 1 +r_mirroralpha 1 -console"
             " -d3d -win -vid_config_y 320 -vid_config_x 200 -zone 2048 -nointro -dev",
             {}},
            {"additional options enabled but empty: one blank, before -nointro and -dev",
             [](VideoPage& p) {
                 p.software = true;
                 p.resolution = QStringLiteral("512x384");
                 // The checked box adds its separating blank even without text. That blank and the
                 // one that begins " -nointro" make the two blanks after 384.
                 p.additional = true;
                 p.noIntro = true;
                 p.developer = true;
             },
             " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0"
             " -soft -vid_config_y 512 -vid_config_x 384  -nointro -dev",
             {}},
            {"additional options enabled but empty, at the very end",
             [](VideoPage& p) {
                 p.software = true;
                 p.resolution = QStringLiteral("512x384");
                 // With nothing after it, the same separating blank becomes the last character of
                 // the fragment.
                 p.additional = true;
             },
             " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0"
             " -soft -vid_config_y 512 -vid_config_x 384 ",
             {}},
            {"additional text that begins with a blank keeps it: two blanks",
             [](VideoPage& p) {
                 p.additional = true;
                 // The separating blank is put in front of the text as typed, without trimming, so
                 // the blank typed here becomes the second of two.
                 p.additionalText = QStringLiteral(" -zone 2048");
             },
             " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0  -zone 2048",
             {chooseResolution}},
            {"additional text of an unchecked box plays no part",
             [](VideoPage& p) {
                 p.software = true;
                 // The box stays clear, so the text is ignored and not even its separating blank
                 // appears.
                 p.additionalText = QStringLiteral("-zone 2048");
             },
             " +r_shadows 0 +r_decals 0 +r_fullbright 0 +r_speeds 0 +r_mirroralpha 0 -soft",
             {chooseResolution}},
        },
        videoOptions);
}

// The first number of the entry goes to vid_config_y and the second to vid_config_x, with y
// written first: "1024x768" gives " -vid_config_y 1024 -vid_config_x 768". The expected texts are
// spelled out rather than computed, so swapping the two numbers in the generator fails here.
TEST(VideoOptions, ResolutionsGiveTheWidthAfterYAndTheHeightAfterX) {
    const std::pair<const char*, const char*> resolutions[] = {
        {"320x200", " -vid_config_y 320 -vid_config_x 200"},
        {"400x300", " -vid_config_y 400 -vid_config_x 300"},
        {"512x384", " -vid_config_y 512 -vid_config_x 384"},
        {"640x480", " -vid_config_y 640 -vid_config_x 480"},
        {"800x600", " -vid_config_y 800 -vid_config_x 600"},
        {"1024x768", " -vid_config_y 1024 -vid_config_x 768"},
    };
    for (const auto& [entry, option] : resolutions) {
        SCOPED_TRACE(entry);
        // Only the resolution is set, so the option must follow directly on the text of the
        // default page.
        const OptionFragment fragment = videoOptions({.resolution = QLatin1String(entry)});
        // The std::string is needed because two char pointers cannot be added.
        EXPECT_EQ(fragment.text.toStdString(), std::string(videoUnchecked) + option);
        EXPECT_TRUE(fragment.messages.isEmpty());
    }
}

// The base page has no resolution, so the generator also asks for one; expectSwitches does not
// look at messages, and the text is complete without it.
TEST(VideoOptions, EachBoxSwitchesItsOwnOption) {
    expectSwitches<VideoPage>(
        {{&VideoPage::playerShadows, " +r_shadows 0", " +r_shadows 1"},
         {&VideoPage::decals, " +r_decals 0", " +r_decals 1"},
         {&VideoPage::maxBrightness, " +r_fullbright 0", " +r_fullbright 1"},
         {&VideoPage::rSpeeds, " +r_speeds 0", " +r_speeds 1"},
         {&VideoPage::reflectiveTextures, " +r_mirroralpha 0", " +r_mirroralpha 1"}},
        {}, videoOptions);
}

// The rows pin three rules. An empty volume still writes its option, ending in a blank, and adds a
// message; the game volume's message comes before the suit's. " +bgmvolume 0" is written only
// while cdAudio is clear. The track option comes last and depends on which of playOnce, loop and
// noTrack is set.
TEST(SoundOptions, BuildsTheRowsInOrderAndAsksForEachVolume) {
    const QString soundVolume = QStringLiteral("Choose sound volume!");
    const QString suitVolume = QStringLiteral("Choose HEV suit volume!");
    expectCases<SoundPage>(
        {
            {"as the window opens: both messages in order, both volumes end in their blank",
             [](SoundPage&) {},
             " +bgmvolume 0 +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume  +suitvolume ",
             {soundVolume, suitVolume}},
            {"only the suit volume unset",
             [](SoundPage& p) { p.gameVolume = QStringLiteral("0"); },
             " +bgmvolume 0 +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume 0 +suitvolume ",
             {suitVolume}},
            {"only the game volume unset",
             [](SoundPage& p) { p.suitVolume = QStringLiteral("10"); },
             " +bgmvolume 0 +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume  +suitvolume 10",
             {soundVolume}},
            {"everything on, track 5 played once",
             [](SoundPage& p) {
                 // Checking cdAudio drops +bgmvolume from the front, and playOnce with track 5
                 // adds " +cd play 5" at the end. noSound does not suppress the other options:
                 // +nosound 1 stands beside both volumes.
                 p = {.cdAudio = true,
                      .hiQualitySound = true,
                      .eax = true,
                      .a3d = true,
                      .noSound = true,
                      .gameVolume = QStringLiteral("7"),
                      .suitVolume = QStringLiteral("3"),
                      .playOnce = true,
                      .track = QStringLiteral("5")};
             },
             " +hisound 1 +s_eax 1 +s_a3d 1 +nosound 1 +volume 7 +suitvolume 3 +cd play 5",
             {}},
            {"track 18 looped",
             [](SoundPage& p) {
                 p.cdAudio = true;
                 // Both volumes are filled so that no message is expected and the row is about the
                 // track alone.
                 p.gameVolume = p.suitVolume = QStringLiteral("5");
                 // loop changes the word before the track number: " +cd loop 18" instead of " +cd
                 // play 18".
                 p.loop = true;
                 p.track = QStringLiteral("18");
             },
             " +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume 5 +suitvolume 5 +cd loop 18",
             {}},
            {"played once with no track: the option ends in its blank",
             [](SoundPage& p) {
                 p.cdAudio = true;
                 p.gameVolume = p.suitVolume = QStringLiteral("5");
                 // The track is left empty. Unlike a missing volume this brings no message, and
                 // the option is still written up to its blank.
                 p.playOnce = true;
             },
             " +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume 5 +suitvolume 5 +cd play ",
             {}},
            {"No Track adds nothing, whatever track is selected",
             [](SoundPage& p) {
                 p.cdAudio = true;
                 p.gameVolume = p.suitVolume = QStringLiteral("5");
                 // noTrack wins over a selected track: the 3 below appears nowhere in the text.
                 p.noTrack = true;
                 p.track = QStringLiteral("3");
             },
             " +hisound 0 +s_eax 0 +s_a3d 0 +nosound 0 +volume 5 +suitvolume 5",
             {}},
        },
        soundOptions);
}

// cdAudio is the odd one out, since its option disappears instead of turning to 1. No +cd option
// takes its place, because the base page sets neither playOnce nor loop.
TEST(SoundOptions, EachBoxSwitchesItsOwnOption) {
    expectSwitches<SoundPage>(
        {{&SoundPage::cdAudio, " +bgmvolume 0", ""},
         {&SoundPage::hiQualitySound, " +hisound 0", " +hisound 1"},
         {&SoundPage::eax, " +s_eax 0", " +s_eax 1"},
         {&SoundPage::a3d, " +s_a3d 0", " +s_a3d 1"},
         {&SoundPage::noSound, " +nosound 0", " +nosound 1"}},
        {.gameVolume = QStringLiteral("1"), .suitVolume = QStringLiteral("2")}, soundOptions);
}

// Empty values are handled in two ways. Without a model the whole +model option is left out and a
// message asks for one, while +name, +fps_modem and -connect are still written with nothing after
// their blank and bring no message.
TEST(ClientOptions, BuildsTheRowsInOrderAndAsksForAModel) {
    expectCases<ClientPage>(
        {
            {"as the window opens: no model, and the empty boxes end in their blank",
             [](ClientPage&) {},
             " +cl_allowdownload 0 +cl_allowupload 0 +cl_himodels 0 +c_deltas 1 +spectator 0"
             " -noipx 1 -noip 1 -precache 0 +name  +fps_modem  -connect ",
             {QStringLiteral("Please choose a model!")}},
            {"everything on; a name with a blank goes in as typed",
             [](ClientPage& p) {
                 // +model leads the fragment once a model is set, ahead of the download switches.
                 // Values are not quoted, so a name with a blank becomes two words on the line.
                 p = {.model = QStringLiteral("Gordon"),
                      .allowDownload = true,
                      .allowUpload = true,
                      .hiQualityModels = true,
                      .deltaCompressionOff = true,
                      .spectator = true,
                      .ipx = true,
                      .tcpip = true,
                      .preload = true,
                      .name = QStringLiteral("John Smith"),
                      .maxFrameRate = QStringLiteral("72"),
                      .server = QStringLiteral("10.0.0.1:27015")};
             },
             " +model Gordon +cl_allowdownload 1 +cl_allowupload 1 +cl_himodels 1 +c_deltas 0"
             " +spectator 1 -noipx 0 -noip 0 -precache 1 +name John Smith +fps_modem 72"
             " -connect 10.0.0.1:27015",
             {}},
        },
        clientOptions);
}

// The row for " -noip 1" does not also match " -noipx 1", because the x stands where the blank is
// searched for; the count of one in expectSwitches therefore holds for both. The model in the base
// page puts +model in front, where no switch may disturb it.
TEST(ClientOptions, EachBoxSwitchesItsOwnOptionAndThreeAreTheReverse) {
    // Delta compression, IPX and TCP/IP: a checked box gives the option ending in 0.
    expectSwitches<ClientPage>(
        {{&ClientPage::allowDownload, " +cl_allowdownload 0", " +cl_allowdownload 1"},
         {&ClientPage::allowUpload, " +cl_allowupload 0", " +cl_allowupload 1"},
         {&ClientPage::hiQualityModels, " +cl_himodels 0", " +cl_himodels 1"},
         {&ClientPage::deltaCompressionOff, " +c_deltas 1", " +c_deltas 0"},
         {&ClientPage::spectator, " +spectator 0", " +spectator 1"},
         {&ClientPage::ipx, " -noipx 1", " -noipx 0"},
         {&ClientPage::tcpip, " -noip 1", " -noip 0"},
         {&ClientPage::preload, " -precache 0", " -precache 1"}},
        {.model = QStringLiteral("Gina")}, clientOptions);
}

// This page asks for nothing, even when the skill is empty and " -skill " ends in its blank,
// followed by the blank of +fakelag. The first row puts "0" in both lag and loss itself, so it
// does not rest on the defaults of those fields.
TEST(MiscOptions, BuildsTheRowsInOrderWithoutAMessage) {
    expectCases<MiscPage>(
        {
            {"as the window opens: no skill, lag and loss 0",
             [](MiscPage& p) { p.fakeLag = p.fakeLoss = QStringLiteral("0"); },
             " -deathmatch 0 -coop 0 +violence_hblood 0 +violence_hgibs 0 +violence_ablood 0"
             " +violence_agibs 0 -skill  +fakelag 0 +fakeloss 0",
             {}},
            {"everything on, a skill typed by hand",
             [](MiscPage& p) {
                 // The skill is copied as typed, without a check that it is a number: "abc" gives
                 // " -skill abc" and no message.
                 p = {.deathmatch = true,
                      .coop = true,
                      .humanBlood = true,
                      .humanGibs = true,
                      .alienBlood = true,
                      .alienGibs = true,
                      .skill = QStringLiteral("abc"),
                      .fakeLag = QStringLiteral("10"),
                      .fakeLoss = QStringLiteral("5")};
             },
             " -deathmatch 1 -coop 1 +violence_hblood 1 +violence_hgibs 1 +violence_ablood 1"
             " +violence_agibs 1 -skill abc +fakelag 10 +fakeloss 5",
             {}},
        },
        miscOptions);
}

// Lag and loss are left at their defaults. Their values do not matter here, since the expected
// text is derived from the fragment the same base page gives.
TEST(MiscOptions, EachBoxSwitchesItsOwnOption) {
    expectSwitches<MiscPage>({{&MiscPage::deathmatch, " -deathmatch 0", " -deathmatch 1"},
                              {&MiscPage::coop, " -coop 0", " -coop 1"},
                              {&MiscPage::humanBlood, " +violence_hblood 0", " +violence_hblood 1"},
                              {&MiscPage::humanGibs, " +violence_hgibs 0", " +violence_hgibs 1"},
                              {&MiscPage::alienBlood, " +violence_ablood 0", " +violence_ablood 1"},
                              {&MiscPage::alienGibs, " +violence_agibs 0", " +violence_agibs 1"}},
                             {.skill = QStringLiteral("2")}, miscOptions);
}

// fullCommandLine appends to the current line and does not look for options already there, so
// pressing twice writes the options twice. The fragments bring their own leading blanks; none is
// added between them.
TEST(FullCommandLine, AppendsTheFragmentsMiscBeforeClientOnEveryPress) {
    const QString path = QStringLiteral("/games/Half Life/hl.exe");
    FullLine parts{.current = path,
                   .video = QStringLiteral(" -soft"),
                   .sound = QStringLiteral(" +volume 7"),
                   .misc = QStringLiteral(" -coop 1"),
                   .client = QStringLiteral(" +model Gina")};
    const QString once = fullCommandLine(parts);
    EXPECT_EQ(once, path + QStringLiteral(" -soft +volume 7 -coop 1 +model Gina"));
    // Feeding the result back as the current line is what a second press amounts to.
    parts.current = once;
    EXPECT_EQ(fullCommandLine(parts),
              path + QStringLiteral(" -soft +volume 7 -coop 1 +model Gina"
                                    " -soft +volume 7 -coop 1 +model Gina"));
    // Empty fragments add nothing, not even a blank, so the path comes back unchanged.
    EXPECT_EQ(fullCommandLine({.current = path}), path);
}

// The options are whatever remains once the program's text is taken off the front of the line,
// leading blank included. The program is matched as text and need not be a path, as "error" shows,
// and an empty program leaves the whole line as options.
TEST(FullCommandLine, TheOptionsAreWhatFollowsTheGamesPath) {
    struct {
        const char* line;
        const char* program;
        // std::nullopt means the line does not begin with the program. An empty string means it
        // does and nothing follows, so callers can tell the two apart.
        std::optional<QString> options;
    } const cases[] = {
        {"/games/Half Life/hl.exe -soft +name A B", "/games/Half Life/hl.exe",
         QStringLiteral(" -soft +name A B")},
        {"/games/Half Life/hl.exe", "/games/Half Life/hl.exe", QString()},
        {"error -soft", "error", QStringLiteral(" -soft")},
        {" -soft", "", QStringLiteral(" -soft")},
        {"/games/other/hl.exe -soft", "/games/Half Life/hl.exe", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(optionsAfterProgram(QLatin1String(c.line), QLatin1String(c.program)), c.options);
    }
}
