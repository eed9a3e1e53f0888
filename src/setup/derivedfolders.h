#pragma once

#include <QString>

#include <optional>

// The game's folders that the wizard's Finish derives from the stored paths.
struct StoredPaths {
    QString tfc;                    // MISC/tfc as read
    QString maps;                   // GAMEDIR/maps
    std::optional<QString> tfcmaps; // GAMEDIR/tfcmaps, read only when tfc is "true"
    QString program;                // GAMEDIR/program
};

struct DerivedFolders {
    QString valve;                 // maps less "maps" (4 characters): the game's data folder
    std::optional<QString> tfcdir; // the same cut of tfcmaps; no value removes the key
    QString dds;                   // program less "hl.exe" (6 characters): the game's folder
};

// The text less its last `count` characters; empty when it is not longer than that.
QString withoutLast(const QString& text, qsizetype count);

// The cuts count characters only: they look for no folder named maps nor file named hl.exe.
DerivedFolders deriveFolders(const StoredPaths& stored);
