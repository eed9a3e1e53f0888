/*
 * Checks the list operations behind the editor's buttons without any window: moving entries
 * between the two lists, moving one up or down, and shuffling. Lists are written as short strings
 * that list() parses and words() prints again, so a case shows texts, selection and current mark
 * at a glance. The shuffle takes its numbers from SequenceRandom, which makes its result and its
 * number of draws predictable. The order used when entries return to the map list is checked last,
 * on its own.
 */
#include "mapcycle/cyclelists.h"

#include "platform/random.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <vector>

using mapcycle::ListEntries;

namespace {

// A list written as words: "name*" is selected, "name!" is current, "name*!" both; "_" stands
// for an empty entry.
ListEntries list(const QString& words) {
    ListEntries entries;
    // The loop takes each word by value because the marks are chopped off it. Empty parts are
    // skipped, so an empty string gives an empty list, and an empty entry has to be written as
    // "_".
    for (QString word : words.split(u' ', Qt::SkipEmptyParts)) {
        mapcycle::ListEntry entry;
        // Marks are taken from the end, "!" before "*", so an entry with both must be written
        // "name*!". With "name!*" the "!" would stay in the text.
        entry.current = word.endsWith(u'!');
        if (entry.current)
            word.chop(1);
        entry.selected = word.endsWith(u'*');
        if (entry.selected)
            word.chop(1);
        entry.text = word == QLatin1String("_") ? QString() : word;
        entries.push_back(entry);
    }
    return entries;
}

// The reverse of list(), with the marks in the same order, so that results can be compared with
// the strings in the tables.
std::string words(const ListEntries& entries) {
    QStringList out;
    for (const auto& entry : entries)
        out.append((entry.text.isEmpty() ? QStringLiteral("_") : entry.text) +
                   (entry.selected ? QStringLiteral("*") : QString()) +
                   (entry.current ? QStringLiteral("!") : QString()));
    return out.join(u' ').toStdString();
}

// Gives the values it was given, in order, and counts the draws.
class SequenceRandom final : public Random {
public:
    explicit SequenceRandom(std::vector<double> values) : values_(std::move(values)) {}
    // The values start again when they run out, so a single value serves any number of draws. At
    // least one value is needed, as the index is taken modulo their count.
    double next() override { return values_.at(draws++ % values_.size()); }
    std::size_t draws = 0;

private:
    std::vector<double> values_;
};

// "from" is the list that loses entries and "to" the one that gains them: the map list and the
// cycle for MoveToCycle, the other way round for RemoveFromCycle.
struct TwoListCase {
    const char* name;
    const char* from;
    const char* to;
    const char* fromAfter;
    const char* toAfter;
};

class MoveToCycle : public ::testing::TestWithParam<TwoListCase> {};

TEST_P(MoveToCycle, SelectedMapsGoToTheHeadInTheirOrder) {
    const TwoListCase& c = GetParam();
    ListEntries allMaps = list(QString::fromUtf8(c.from));
    ListEntries cycle = list(QString::fromUtf8(c.to));
    mapcycle::moveToCycle(allMaps, cycle);
    EXPECT_EQ(words(allMaps), c.fromAfter);
    EXPECT_EQ(words(cycle), c.toAfter);
}

// Entries that move arrive without selection or current mark, while those that stay in either list
// keep theirs. In the fifth case aztec drops its "!" on the way, so "xmap!" remains the only
// current entry of the cycle.
INSTANTIATE_TEST_SUITE_P(
    Lists, MoveToCycle,
    ::testing::Values(
        TwoListCase{"threeAboveTheOldEntries", "aztec* bounce crossfire* datacore* frenzy",
                    "xmap ymap*", "bounce frenzy", "aztec crossfire datacore xmap ymap*"},
        TwoListCase{"theCurrentEntryMovesWithoutItsMark", "aztec bounce*!", "xmap", "aztec",
                    "bounce xmap"},
        TwoListCase{"nothingSelectedAtAll", "aztec bounce!", "xmap*", "aztec bounce!", "xmap*"},
        TwoListCase{"allIntoAnEmptyCycle", "aztec* bounce*", "", "", "aztec bounce"},
        TwoListCase{"focusMarkStaysWithTheEntriesThatStay", "aztec*! bounce crossfire*", "xmap!",
                    "bounce", "aztec crossfire xmap!"},
        TwoListCase{"theUnselectedKeepTheirFocusMark", "aztec* bounce!", "", "bounce!", "aztec"}),
    [](const auto& info) { return std::string(info.param.name); });

class RemoveFromCycle : public ::testing::TestWithParam<TwoListCase> {};

TEST_P(RemoveFromCycle, SelectedEntriesGoToTheirAlphabeticalPlace) {
    const TwoListCase& c = GetParam();
    ListEntries cycle = list(QString::fromUtf8(c.from));
    ListEntries allMaps = list(QString::fromUtf8(c.to));
    mapcycle::removeFromCycle(cycle, allMaps);
    EXPECT_EQ(words(cycle), c.fromAfter);
    EXPECT_EQ(words(allMaps), c.toAfter);
}

// Returned entries are sorted in among those already there, whatever their order in the cycle:
// Crossfire lands before DE_DUST although it stood after it. Names that differ only in case follow
// the fixed order of alphabeticalLess(), hence "AZTEC Aztec aztec".
INSTANTIATE_TEST_SUITE_P(
    Lists, RemoveFromCycle,
    ::testing::Values(
        // Letter case plays no part in the order.
        TwoListCase{"mixedCase", "DE_DUST* gamma zz* Crossfire*", "alpha bounce* zulu", "gamma",
                    "alpha bounce* Crossfire DE_DUST zulu zz"},
        TwoListCase{"anEmptyEntryComesFirst", "_* alpha", "bounce", "alpha", "_ bounce"},
        TwoListCase{"repeatedEntriesStayRepeated", "aztec* aztec* bounce", "crossfire", "bounce",
                    "aztec aztec crossfire"},
        TwoListCase{"namesDifferingOnlyInCase", "aztec* Aztec*", "AZTEC", "", "AZTEC Aztec aztec"},
        TwoListCase{"nothingSelected", "aztec bounce!", "crossfire*", "aztec bounce!",
                    "crossfire*"},
        TwoListCase{"intoAnEmptyList", "zulu* alpha*", "", "", "alpha zulu"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReorderCase {
    const char* name;
    bool up;
    const char* before;
    const char* after;
    // The expected return value; when it is false, the list and all its marks must be unchanged.
    bool moved;
};

class MoveUpDown : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(MoveUpDown, OnlyTheFirstMovableSelectedEntryMoves) {
    const ReorderCase& c = GetParam();
    ListEntries cycle = list(QString::fromUtf8(c.before));
    const bool moved = c.up ? mapcycle::moveUp(cycle) : mapcycle::moveDown(cycle);
    EXPECT_EQ(moved, c.moved);
    EXPECT_EQ(words(cycle), c.after);
}

// One entry moves per call, the first selected one that is not already at the edge, and afterwards
// it alone is selected and current. In "a* b c d*" moving up passes over a, which has no row above
// it, lifts d over c and clears the selection of a, giving "a b d*! c".
INSTANTIATE_TEST_SUITE_P(
    Lists, MoveUpDown,
    ::testing::Values(ReorderCase{"upFirstOnly", true, "a*! b c", "a*! b c", false},
                      ReorderCase{"upFirstAndFourth", true, "a* b c d*", "a b d*! c", true},
                      ReorderCase{"upTwoInARow", true, "a b* c*! d", "b*! a c d", true},
                      ReorderCase{"upNothingSelected", true, "a b! c", "a b! c", false},
                      ReorderCase{"upEmpty", true, "", "", false},
                      ReorderCase{"downLastOnly", false, "a b c*", "a b c*", false},
                      ReorderCase{"downSecondAndFourth", false, "a b* c d*", "a c b*! d", true},
                      ReorderCase{"downFirstTwo", false, "a* b*! c", "b a*! c", true},
                      ReorderCase{"downSingleEntry", false, "a*", "a*", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShuffleCase {
    const char* name;
    QStringList before;
    std::vector<double> draws;
    QStringList after;
    // A list of n entries takes n - 1 draws, and none when it is empty or has one entry. Checking
    // the count catches a change in the drawing rule that happens to give the same order.
    std::size_t drawsUsed;
};

class Randomize : public ::testing::TestWithParam<ShuffleCase> {};

TEST_P(Randomize, FollowsTheDrawingRule) {
    const ShuffleCase& c = GetParam();
    SequenceRandom random(c.draws);
    EXPECT_EQ(mapcycle::randomized(c.before, random), c.after);
    EXPECT_EQ(random.draws, c.drawsUsed);
}

// The first entry stays out of the drawing and is put at position n / 2 at the end. For six
// entries with every draw 0.0, the first of the remaining ones is picked each time, so b, c, d, e,
// f fill the list from the back as f, e, d, c, b; a then goes to position 3, giving f, e, d, a, c,
// b. The draw just under 1 checks that the last entry can be picked without running past the end.
INSTANTIATE_TEST_SUITE_P(
    Lists, Randomize,
    ::testing::Values(
        ShuffleCase{"empty", {}, {0.5}, {}, 0},
        ShuffleCase{"oneEntryStays", {"a"}, {0.5}, {"a"}, 0},
        ShuffleCase{"twoSwapLow", {"a", "b"}, {0.0}, {"b", "a"}, 1},
        ShuffleCase{"twoSwapHigh", {"a", "b"}, {0.999999}, {"b", "a"}, 1},
        // r = 1, 2, 2, 1 gives b, d, e, c into a[4] .. a[1]; the first goes to position 2.
        ShuffleCase{
            "five", {"a", "b", "c", "d", "e"}, {0.0, 0.5, 0.99, 0.3}, {"c", "e", "a", "d", "b"}, 4},
        ShuffleCase{"fiveAllHigh",
                    {"a", "b", "c", "d", "e"},
                    {0.9999999999999999},
                    {"b", "c", "a", "d", "e"},
                    4},
        ShuffleCase{"sixFirstToThree",
                    {"a", "b", "c", "d", "e", "f"},
                    {0.0},
                    {"f", "e", "d", "a", "c", "b"},
                    5},
        ShuffleCase{"repeatedAndEmptyEntriesKept", {"a", "", "a"}, {0.0}, {"a", "a", ""}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Letter case only breaks ties, upper case first, so two different spellings never count as equal.
// Equal texts must give false, as sorting with this comparison requires.
TEST(AlphabeticalOrder, IgnoresLetterCaseButKeepsAFixedOrder) {
    EXPECT_TRUE(mapcycle::alphabeticalLess("bounce", "Crossfire"));
    EXPECT_FALSE(mapcycle::alphabeticalLess("Crossfire", "bounce"));
    EXPECT_TRUE(mapcycle::alphabeticalLess("AZTEC", "aztec"));
    EXPECT_FALSE(mapcycle::alphabeticalLess("aztec", "AZTEC"));
    EXPECT_FALSE(mapcycle::alphabeticalLess("aztec", "aztec"));
}

} // namespace
