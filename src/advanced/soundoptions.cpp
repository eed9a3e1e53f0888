/*
 * Turns the audio choices into a fragment and collects a message for each unset volume, without
 * stopping the build for either.
 */
#include "advanced/soundoptions.h"

OptionFragment soundOptions(const SoundPage& page) {
    OptionFragment result;
    QString& line = result.text;
    // Only a cleared choice writes an option here; a set one leaves the line without +bgmvolume.
    if (!page.cdAudio)
        line += QStringLiteral(" +bgmvolume 0");
    line += switchOption(page.hiQualitySound, "+hisound");
    line += switchOption(page.eax, "+s_eax");
    line += switchOption(page.a3d, "+s_a3d");
    line += switchOption(page.noSound, "+nosound");

    if (page.gameVolume.isEmpty())
        result.messages << QStringLiteral("Choose sound volume!");
    if (page.suitVolume.isEmpty())
        result.messages << QStringLiteral("Choose HEV suit volume!");

    // The volumes go in even when unset: the option then ends in its blank.
    line += QStringLiteral(" +volume ") + page.gameVolume;
    line += QStringLiteral(" +suitvolume ") + page.suitVolume;
    // Track "3" gives " +cd play 3"; with no track selected the option ends in its blank.
    if (page.playOnce)
        line += QStringLiteral(" +cd play ") + page.track;
    if (page.loop)
        line += QStringLiteral(" +cd loop ") + page.track;
    // "No Track" adds nothing.
    return result;
}
