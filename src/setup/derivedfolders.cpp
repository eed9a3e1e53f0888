/*
 * Derives the game's folders from stored paths by cutting fixed numbers of characters off their
 * ends.
 */
#include "setup/derivedfolders.h"

QString withoutLast(const QString& text, qsizetype count) {
    return text.size() > count ? text.first(text.size() - count) : QString();
}

DerivedFolders deriveFolders(const StoredPaths& stored) {
    DerivedFolders derived;
    // "C:\hl\valve\maps" gives "C:\hl\valve\", separator kept.
    derived.valve = withoutLast(stored.maps, 4);
    // For any other text tfcdir keeps no value, which differs from an empty one.
    if (stored.tfc == QLatin1String("true"))
        derived.tfcdir = withoutLast(stored.tfcmaps.value_or(QString()), 4);
    derived.dds = withoutLast(stored.program, 6);
    return derived;
}
