/*
 * Builds the client part of the game's command line in one pass over a ClientPage. A missing model
 * adds a message and leaves out +model, but the other options are still appended, so text comes
 * back either way.
 */
#include "advanced/clientoptions.h"

OptionFragment clientOptions(const ClientPage& page) {
    OptionFragment result;
    // A reference into the result, so that each append below lands in the returned fragment.
    QString& line = result.text;
    if (page.model.isEmpty())
        result.messages << QStringLiteral("Please choose a model!");
    else
        line += QStringLiteral(" +model ") + page.model;
    line += switchOption(page.allowDownload, "+cl_allowdownload");
    line += switchOption(page.allowUpload, "+cl_allowupload");
    line += switchOption(page.hiQualityModels, "+cl_himodels");
    // These three boxes say what is on; the game's options say what is off.
    line += switchOption(!page.deltaCompressionOff, "+c_deltas");
    line += switchOption(page.spectator, "+spectator");
    line += switchOption(!page.ipx, "-noipx");
    line += switchOption(!page.tcpip, "-noip");
    line += switchOption(page.preload, "-precache");
    line += QStringLiteral(" +name ") + page.name;
    line += QStringLiteral(" +fps_modem ") + page.maxFrameRate;
    line += QStringLiteral(" -connect ") + page.server;
    return result;
}
