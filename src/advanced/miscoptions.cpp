/*
 * Writes each switch with an explicit 1 or 0, so a cleared choice also reaches the line.
 */
#include "advanced/miscoptions.h"

OptionFragment miscOptions(const MiscPage& page) {
    OptionFragment result;
    QString& line = result.text;
    line += switchOption(page.deathmatch, "-deathmatch");
    line += switchOption(page.coop, "-coop");
    line += switchOption(page.humanBlood, "+violence_hblood");
    line += switchOption(page.humanGibs, "+violence_hgibs");
    line += switchOption(page.alienBlood, "+violence_ablood");
    line += switchOption(page.alienGibs, "+violence_agibs");
    // These texts go in as they stand: lag "50" gives " +fakelag 50", and an empty text leaves the
    // option ending in a blank.
    line += QStringLiteral(" -skill ") + page.skill;
    line += QStringLiteral(" +fakelag ") + page.fakeLag;
    line += QStringLiteral(" +fakeloss ") + page.fakeLoss;
    return result;
}
