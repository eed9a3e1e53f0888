/*
 * Checks the functions that turn a map cycle file into list entries and back, derive folders and
 * paths from a chosen file, and work out which maps the cycle does not name. Tables of cases feed
 * the parameterised tests, while the tests that need real files build them in a temporary
 * directory. Reading and writing are checked apart and then as a pair, because bytes whose lines
 * end in CrLf must survive a load and a save unchanged.
 */
#include "mapcycle/cyclefile.h"

#include "formstest.h"

#include <QDir>
#include <QTemporaryDir>

#include "printing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class CycleLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CycleLines, OneEntryPerLineBlankLinesIncluded) {
    EXPECT_EQ(mapcycle::cycleLines(GetParam().bytes), GetParam().lines);
}

// A line break ends an entry and does not separate two, so "\r\n" is one empty entry while an
// empty file has none. CrLf counts as one break, a lone CR or LF as one each: in "a\r\r\nb" the
// first CR ends "a" and the CrLf then ends an empty line, which gives "a", "", "b".
INSTANTIATE_TEST_SUITE_P(
    File, CycleLines,
    ::testing::Values(
        LinesCase{"emptyFile", "", {}},
        LinesCase{"lastLineWithCrLf", "crossfire\r\nbounce\r\n", {"crossfire", "bounce"}},
        LinesCase{"lastLineWithoutCrLf", "crossfire\r\nbounce", {"crossfire", "bounce"}},
        LinesCase{"oneEmptyLine", "\r\n", {""}},
        LinesCase{"blankAndRepeatedLines", "a\r\n\r\nb\r\na\r\n\r\n", {"a", "", "b", "a", ""}},
        LinesCase{"blanksKept", " de_dust \r\n\t\r\n", {" de_dust ", "\t"}},
        LinesCase{"loneLineFeeds", "a\nb\n\nc", {"a", "b", "", "c"}},
        LinesCase{"loneCarriageReturns", "a\rb\r", {"a", "b"}},
        LinesCase{"carriageReturnBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
        LinesCase{
            "textInTheSystemsEncoding", "caf\xC3\xA9\r\n", {QString::fromUtf8("caf\xC3\xA9")}},
        // A byte order mark is part of the first line, as any other bytes are.
        LinesCase{"byteOrderMarkKept",
                  "\xEF\xBB\xBF"
                  "a\r\nb",
                  {QString(QChar(0xFEFF)) + "a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CycleFileBytes, EveryEntryEndsInCrLf) {
    EXPECT_EQ(mapcycle::cycleFileBytes({}), QByteArray());
    EXPECT_EQ(mapcycle::cycleFileBytes({"a", "b", "c"}), QByteArray("a\r\nb\r\nc\r\n"));
    EXPECT_EQ(mapcycle::cycleFileBytes({"", "a", "", "a "}), QByteArray("\r\na\r\n\r\na \r\n"));
}

TEST(CycleFileBytes, WritesBackWhatWasRead) {
    // Every input ends its lines in CrLf, since that is what the writer puts after each entry;
    // other line ends could not come back the same. The last input states its length of 5 because
    // the constructor would otherwise stop at the zero byte.
    for (const QByteArray& bytes :
         {QByteArray("a\r\n\r\nb\r\na\r\n"), QByteArray("\r\n\r\n"),
          QByteArray(" x \r\nDE_DUST\r\n"),
          QByteArray("\xEF\xBB\xBF"
                     "crossfire\r\n"),
          QByteArray("// caf\xC3\xA9\r\n"),
          // Bytes that are not text in the system's encoding come back as they were.
          QByteArray("// caf\xE9 \xA9 2001\r\nbounce\r\n"), QByteArray("\xFF\xFE\x80\r\n"),
          QByteArray("caf\xC3\xA9 caf\xE9\r\n"), QByteArray("a\0b\r\n", 5)})
        EXPECT_EQ(mapcycle::cycleFileBytes(mapcycle::cycleLines(bytes)), bytes)
            << bytes.toHex(' ').toStdString();
}

struct FolderCase {
    const char* name;
    QString chosen;
    // No value means that the path is refused, which is different from an empty folder text.
    std::optional<QString> folder;
};

class FolderOfChosenFile : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderOfChosenFile, CutsBackToTheLastSeparator) {
    EXPECT_EQ(mapcycle::folderOfChosenFile(GetParam().chosen), GetParam().folder);
}

// The length limit lies between "/x/mapcy.txt" with 12 characters, refused, and "/x/mapcyc.txt"
// with 13, accepted. "mapcycle-file.txt" is long enough at 17, so its refusal comes from the
// missing separator alone.
INSTANTIATE_TEST_SUITE_P(
    File, FolderOfChosenFile,
    ::testing::Values(FolderCase{"twelveCharacters", "/x/mapcy.txt", std::nullopt},
                      FolderCase{"thirteenCharacters", "/x/mapcyc.txt", "/x/"},
                      FolderCase{"theCycleFile", "/games/valve/mapcycle.txt", "/games/valve/"},
                      FolderCase{"anotherTextFileInTheSameFolder", "/games/valve/server.txt",
                                 "/games/valve/"},
                      FolderCase{"blanksInThePath", "/my games/half life/valve/mapcycle.txt",
                                 "/my games/half life/valve/"},
                      FolderCase{"noSeparator", "mapcycle-file.txt", std::nullopt},
                      FolderCase{"empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapsOutsideCycle, MatchesInUpperCaseAndKeepsTheRestInOrder) {
    const QStringList maps = {"stalkyard", "de_dust", "crossfire", "Frenzy",
                              "frenzy",    "Aztec",   "bounce",    "datacore"};
    // "FRENZY" takes out both spellings of that map, but "bounce " and " datacore" take out
    // nothing because blanks count in the comparison. What remains comes back sorted without
    // regard to case, although the input was not.
    const QStringList cycle = {"DE_DUST",   "bounce ", " datacore", "FRENZY",
                               "nosuchmap", "",        "de_dust"};
    EXPECT_EQ(mapcycle::mapsOutsideCycle(maps, cycle),
              QStringList({"Aztec", "bounce", "crossfire", "datacore", "stalkyard"}));
}

TEST(MapsOutsideCycle, AnEmptyCycleKeepsEveryMap) {
    EXPECT_EQ(mapcycle::mapsOutsideCycle({"zulu", "alpha"}, {}), QStringList({"alpha", "zulu"}));
}

TEST(MapFiles, ListsOrdinaryBspFilesAsMapNames) {
    QTemporaryDir game;
    const QString folder = game.path() + u'/';
    // Only crossfire, BOUNCE and "a map" qualify: the extension matches in either case, a hidden
    // file is left out, and "bsp" without a dot is no extension.
    for (const char* name : {"maps/crossfire.bsp", "maps/BOUNCE.BSP", "maps/.hidden.bsp",
                             "maps/readme.txt", "maps/bsp", "maps/a map.bsp"})
        writeFile(folder + QString::fromUtf8(name));
    // A directory can match the name pattern too and must not be taken for a map.
    ASSERT_TRUE(QDir().mkpath(folder + "maps/folder.bsp"));

    QStringList names = mapcycle::mapNames(mapcycle::listMapFiles(folder));
    // Sorting here keeps the test independent of the listing order. The sort is case-sensitive, so
    // "BOUNCE" comes before "a map".
    names.sort();
    EXPECT_EQ(names, QStringList({"BOUNCE", "a map", "crossfire"}));
}

TEST(MapFiles, AFolderThatCannotBeListedGivesNone) {
    QTemporaryDir game;
    EXPECT_TRUE(mapcycle::listMapFiles(game.path() + "/missing/").isEmpty());
    EXPECT_TRUE(mapcycle::listMapFiles(game.path() + u'/').isEmpty()); // no maps folder
}

TEST(CyclePaths, FolderFollowedDirectlyByTheName) {
    EXPECT_EQ(mapcycle::cycleFilePath("/games/valve/"), "/games/valve/mapcycle.txt");
    EXPECT_EQ(mapcycle::mapsPattern("/games/valve/"), "/games/valve/maps/*.bsp");
    EXPECT_EQ(mapcycle::mapsPattern(""), "maps/*.bsp");
}

} // namespace
