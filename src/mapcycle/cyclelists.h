#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Random;

// The two lists of the map cycle editor as plain values: the all-maps list, kept in
// alphabetical order, and the cycle list, kept in the cycle's own order.
namespace mapcycle {

// One entry of a list box: its text, whether it is selected and whether it carries the focus
// mark (at most one entry of a list does).
struct ListEntry {
    QString text;
    bool selected = false;
    bool current = false;

    friend bool operator==(const ListEntry&, const ListEntry&) = default;
};
using ListEntries = std::vector<ListEntry>;

// The order of the all-maps list: alphabetical whatever the letter case; names that differ only
// in letter case keep a fixed order between them.
bool alphabeticalLess(const QString& a, const QString& b);

// ">": every selected entry of the all-maps list goes to the head of the cycle, in the order of
// the all-maps list, above the entries that were there. The moved entries arrive unselected;
// every other entry keeps its selection.
void moveToCycle(ListEntries& allMaps, ListEntries& cycle);

// "<": every selected entry of the cycle goes into the all-maps list at its alphabetical place,
// unselected; every other entry keeps its selection.
void removeFromCycle(ListEntries& cycle, ListEntries& allMaps);

// Up: the first selected entry from the second one on changes places with the entry above it.
// Down: the first selected entry up to the last but one changes places with the entry below it.
// After a move the moved entry alone is selected and current. False when nothing moved.
bool moveUp(ListEntries& cycle);
bool moveDown(ListEntries& cycle);

// "Randomize List": from the last position down to the second, an entry drawn from positions 1
// to k (k the number of entries left less one, r = int(k * u + 1)) fills that position; the
// first entry, never drawn, goes last to position n / 2.
QStringList randomized(QStringList cycle, Random& random);

} // namespace mapcycle
