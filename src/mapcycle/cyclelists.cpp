/*
 * Changes the map cycle editor's two lists as plain values, apart from the list boxes that show
 * them. A move between the lists splits off the selected entries and joins them to the other list:
 * at the head of the cycle, or merged by name into the all-maps list, which must already be in
 * alphabeticalLess order. Up and down swap two neighbours in place, and the shuffle works on bare
 * texts.
 */
#include "mapcycle/cyclelists.h"

#include "platform/random.h"

#include <algorithm>
#include <iterator>

namespace mapcycle {

bool alphabeticalLess(const QString& a, const QString& b) {
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    // Names that differ only in case fall back to the case-sensitive order, so "Boot" comes before
    // "boot" however they arrive.
    return order != 0 ? order < 0 : a < b;
}

namespace {

bool entryLess(const ListEntry& a, const ListEntry& b) {
    return alphabeticalLess(a.text, b.text);
}

// Splits a list into its selected entries, as fresh unselected entries, and the others.
ListEntries takeSelected(ListEntries& list) {
    ListEntries taken;
    ListEntries kept;
    kept.reserve(list.size());
    for (ListEntry& entry : list) {
        if (entry.selected)
            taken.push_back({std::move(entry.text)});
        else
            kept.push_back(std::move(entry));
    }
    list = std::move(kept);
    return taken;
}

void selectOnly(ListEntries& list, std::size_t position) {
    for (ListEntry& entry : list)
        entry.selected = entry.current = false;
    list[position].selected = list[position].current = true;
}

} // namespace

void moveToCycle(ListEntries& allMaps, ListEntries& cycle) {
    ListEntries moved = takeSelected(allMaps);
    if (moved.empty())
        return;
    moved.insert(moved.end(), std::make_move_iterator(cycle.begin()),
                 std::make_move_iterator(cycle.end()));
    cycle = std::move(moved);
}

void removeFromCycle(ListEntries& cycle, ListEntries& allMaps) {
    ListEntries moved = takeSelected(cycle);
    if (moved.empty())
        return;
    // The entries arrive in cycle order, and std::merge needs both inputs sorted by the same rule.
    std::stable_sort(moved.begin(), moved.end(), entryLess);
    ListEntries merged;
    merged.reserve(allMaps.size() + moved.size());
    std::merge(std::make_move_iterator(allMaps.begin()), std::make_move_iterator(allMaps.end()),
               std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()),
               std::back_inserter(merged), entryLess);
    allMaps = std::move(merged);
}

bool moveUp(ListEntries& cycle) {
    for (std::size_t p = 1; p < cycle.size(); ++p) {
        // With entries 0 and 2 selected, entry 2 moves to 1 and entry 0 loses its selection.
        if (cycle[p].selected) {
            std::swap(cycle[p - 1], cycle[p]);
            selectOnly(cycle, p - 1);
            return true;
        }
    }
    return false;
}

bool moveDown(ListEntries& cycle) {
    for (std::size_t p = 0; p + 1 < cycle.size(); ++p) {
        if (cycle[p].selected) {
            std::swap(cycle[p], cycle[p + 1]);
            selectOnly(cycle, p + 1);
            return true;
        }
    }
    return false;
}

QStringList randomized(QStringList cycle, Random& random) {
    const qsizetype n = cycle.size();
    if (n == 0)
        return cycle;
    QStringList drawn(n);
    qsizetype k = n - 1;
    // k stays one less than the entries left; with four entries and u = 0.5, r = int(3 * 0.5 + 1)
    // = 2.
    for (qsizetype i = n - 1; i >= 1; --i) {
        const double u = random.next();
        // u < 1 keeps r within 1..k; the clamp only guards against rounding.
        const auto r =
            std::clamp(static_cast<qsizetype>(static_cast<double>(k) * u + 1), qsizetype{1}, k);
        drawn[i] = cycle.takeAt(r);
        --k;
    }
    drawn[0] = cycle.takeFirst();
    // Of four entries the undrawn one ends at index 2; a lone entry stays at 0.
    QString first = drawn.takeFirst();
    drawn.insert(n / 2, std::move(first));
    return drawn;
}

} // namespace mapcycle
