/*
 * Exercises reading and writing single values of an ini file through profile::readString and
 * profile::writeString. The Profile fixture gives a test its own temporary folder and short
 * helpers, and the parameterised suites derive from it to run one body over a table: put the
 * starting bytes in place, call the function, compare. Reads are judged by the returned text,
 * where "dflt" stands for a key that was not found. Writes are judged mainly by the exact bytes
 * left in the file, and refusals by a failed result, usually with a check that the old bytes are
 * still there.
 */
#include "formstest.h"

#include "platform/profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test and each table case, so nothing that one writes is
// seen by the next. The file does not exist until a test writes it, which the missing-file cases
// count on.
class Profile : public ::testing::Test {
protected:
    QString file() const { return dir.filePath("krun.ini"); }
    void write(const QByteArray& bytes) const { writeFile(file(), bytes); }
    QByteArray bytes() const { return readFile(file()); }
    // No file content in these tests holds "dflt", so getting it back shows that the key was not
    // found, while an empty string means a key without a value or a size that leaves no room. Keep
    // the two apart when adding cases.
    QString read(const QString& section, const QString& key, int size = 100) const {
        return profile::readString(section, key, "dflt", size, file());
    }
    // A nullopt value removes the key; an empty string keeps it with nothing after the "=". The
    // check is an EXPECT, so after a failed write the calling test still goes on to compare the
    // file. Writes that are meant to fail call writeString directly instead.
    void set(const QString& section, const QString& key, const std::optional<QString>& value) {
        const auto result = profile::writeString(section, key, value, file());
        EXPECT_TRUE(result.ok) << result.error.toStdString();
    }

    // Deletes the folder with all its files when the fixture is destroyed.
    QTemporaryDir dir;
};

struct ReadCase {
    // Becomes the last part of the test's name through the lambda that closes the table, so it
    // must be unique there and hold only letters, digits and underscores.
    const char* name;
    // Made from a plain literal, this ends at the first zero byte. Content with a zero byte inside
    // must pass its length, as binaryJunk does with 18.
    QByteArray file;
    const char* section;
    const char* key;
    // Counts like a C buffer, with one place taken by the terminating zero: 5 lets four characters
    // through, and both 1 and 0 let none.
    int size;
    QString expected;
};

// Profile itself carries no parameter, so the plain TEST_F tests can use it too; the parameter is
// added only here.
class ProfileRead : public Profile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileRead, GivesTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    write(c.file);
    EXPECT_EQ(read(c.section, c.key, c.size), c.expected);
}

// Holds the plain situations in one text: a value with blanks around it (user), a key without a
// value (maps), and two sections with different keys, so that a lookup in the wrong section shows.
const QByteArray settings = "[MISC]\r\nfirstuse=no\r\nuser= Ann B \r\n[GAMEDIR]\r\n"
                            "program=C:\\Games\\hl.exe\r\nmaps=\r\n";

// Together the cases fix the order of the steps on a value: blanks and tabs at both ends go first,
// then one pair of matching quotes, then the cut to the size. So "abcdef" in quotes with size 5
// gives abcd, without the opening quote, and a quoted "ab   " with size 4 keeps one blank, as
// nothing is trimmed after the cut. Of two sections with the same name only the first counts, even
// when just the second has the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRead,
    ::testing::Values(
        ReadCase{"value", settings, "MISC", "firstuse", 100, "no"},
        ReadCase{"sectionInOtherCase", settings, "gamedir", "PROGRAM", 100, "C:\\Games\\hl.exe"},
        ReadCase{"sectionInMixedCase", settings, "Gamedir", "program", 100, "C:\\Games\\hl.exe"},
        ReadCase{"blanksAroundTheValueDropped", settings, "MISC", "user", 100, "Ann B"},
        ReadCase{"emptyValueIsNotTheDefault", settings, "GAMEDIR", "maps", 100, ""},
        ReadCase{"missingKey", settings, "MISC", "tfc", 100, "dflt"},
        ReadCase{"missingSection", settings, "OTHER", "user", 100, "dflt"},
        ReadCase{"keyOfAnotherSection", settings, "MISC", "program", 100, "dflt"},
        ReadCase{"cutToTheBuffer", settings, "GAMEDIR", "program", 5, "C:\\G"},
        ReadCase{"defaultCutToo", settings, "MISC", "tfc", 3, "df"},
        ReadCase{"bufferOfOne", settings, "MISC", "firstuse", 1, ""},
        ReadCase{"bufferBelowOne", settings, "MISC", "firstuse", 0, ""},
        ReadCase{"blanksAroundNames", "[ MISC ]\n  firstuse  =yes\n", "misc", "FIRSTUSE", 100,
                 "yes"},
        ReadCase{"lfOnlyAndNoLastLineEnd", "[MISC]\nfirstuse=yes", "MISC", "firstuse", 100, "yes"},
        ReadCase{"firstOfTwoKeys", "[MISC]\nk=1\nK=2\n", "MISC", "k", 100, "1"},
        ReadCase{"firstOfTwoSections", "[A]\nk=1\n[a]\nk=2\n", "A", "k", 100, "1"},
        ReadCase{"equalsInTheValue", "[A]\nk=x=y\n", "A", "k", 100, "x=y"},
        ReadCase{"keyBeforeAnySection", "k=0\n[A]\nj=1\n", "A", "k", 100, "dflt"},
        ReadCase{"lineWithoutEquals", "[A]\njunk line\nk=1\n", "A", "k", 100, "1"},
        ReadCase{"binaryJunk", QByteArray("\x00\xff\xfe[A]\x00\n[A]\nk=1\n\x80\x81", 18), "A", "k",
                 100, "1"},
        ReadCase{"emptyFile", "", "A", "k", 100, "dflt"},
        ReadCase{"bracketsInValuesAreNoHeaders", "[B]\nk=[A]\nj= [A]\n\t [A]\nk=1\n", "A", "k", 100,
                 "1"},
        ReadCase{"headerOnTheFirstLineAfterJunk", "x[A]\n[A]\nk=2\n", "A", "k", 100, "2"},
        // What the platform's read function delivers of a stored value.
        ReadCase{"trailingBlank", "[MISC]\r\nfirstuse=yes \r\n", "MISC", "firstuse", 100, "yes"},
        ReadCase{"trailingTab", "[MISC]\r\ntfc=true\t\r\n", "MISC", "tfc", 100, "true"},
        ReadCase{"blanksAndTabsAtBothEnds", "[A]\r\nk= \t a b \t \r\n", "A", "k", 100, "a b"},
        ReadCase{"onlyBlanks", "[A]\r\nk= \t \r\n", "A", "k", 100, ""},
        ReadCase{"doubleQuotes", "[G]\r\nprogram=\"C:\\Games\\Half Life\\hl.exe\"\r\n", "G",
                 "program", 100, "C:\\Games\\Half Life\\hl.exe"},
        ReadCase{"singleQuotes", "[A]\r\nk='a b'\r\n", "A", "k", 100, "a b"},
        ReadCase{"blanksInsideQuotesKept", "[MISC]\r\nuser=\"  Ann  \"\r\n", "MISC", "user", 100,
                 "  Ann  "},
        ReadCase{"tabsInsideQuotesKept", "[A]\r\nk='\tx\t'\r\n", "A", "k", 100, "\tx\t"},
        ReadCase{"quotesAfterBlanks", "[A]\r\nk= \t\" a \" \t\r\n", "A", "k", 100, " a "},
        ReadCase{"emptyQuotes", "[A]\r\nk=\"\"\r\n", "A", "k", 100, ""},
        ReadCase{"onlyOnePairRemoved", "[A]\r\nk=\"\"a\"\"\r\n", "A", "k", 100, "\"a\""},
        ReadCase{"quotesInsideKept", "[A]\r\nk=a \"b\" c\r\n", "A", "k", 100, "a \"b\" c"},
        ReadCase{"unbalancedOpeningQuote", "[A]\r\nk=\"abc\r\n", "A", "k", 100, "\"abc"},
        ReadCase{"unbalancedClosingQuote", "[A]\r\nk=abc'\r\n", "A", "k", 100, "abc'"},
        ReadCase{"mismatchedQuotes", "[A]\r\nk=\"abc'\r\n", "A", "k", 100, "\"abc'"},
        ReadCase{"loneQuote", "[A]\r\nk= \" \r\n", "A", "k", 100, "\""},
        ReadCase{"quotedValueCutToTheBuffer", "[A]\r\nk=\"abcdef\"\r\n", "A", "k", 5, "abcd"},
        ReadCase{"quotedValueAtTheLimit", "[A]\r\nk=\"abcd\"\r\n", "A", "k", 5, "abcd"},
        ReadCase{"blanksDroppedBeforeTheCut", "[A]\r\nk=  abcd  \r\n", "A", "k", 5, "abcd"},
        ReadCase{"quotedBlanksCut", "[A]\r\nk=\"ab   \"\r\n", "A", "k", 4, "ab "},
        // Line ends and the byte order mark.
        ReadCase{"byteOrderMark", "\xEF\xBB\xBF[MISC]\r\nfirstuse=yes\r\n", "MISC", "firstuse", 100,
                 "yes"},
        ReadCase{"byteOrderMarkBeforeBlanks", "\xEF\xBB\xBF [MISC]\nfirstuse=yes", "MISC",
                 "firstuse", 100, "yes"},
        ReadCase{"lfOnly", "[A]\nk=1\n[B]\nk=2\n", "B", "k", 100, "2"},
        ReadCase{"crOnly", "[A]\rk=1\r[B]\rj=2\rk=3\r", "B", "k", 100, "3"},
        ReadCase{"crOnlyEndsTheValue", "[A]\rk=1\rj=2", "A", "k", 100, "1"},
        ReadCase{"crBeforeCrLf", "[A]\r\r\nk=1\r\r\n", "A", "k", 100, "1"},
        ReadCase{"mixedLineEnds", "[A]\nj=0\r\n[B]\rk=2\n", "B", "k", 100, "2"},
        // Lines that open with "[" but are no header: never a key, never a section's end.
        ReadCase{"bracketLineIsNoKey", "[A]\r\n[x=1\r\n", "A", "[x", 100, "dflt"},
        ReadCase{"bracketLineDoesNotEndTheSection", "[A]\r\n[x=1\r\nk=1\r\n", "A", "k", 100, "1"},
        ReadCase{"bracketLineInAnotherSection", "[B]\r\n[k=0\r\n[A]\r\nk=2\r\n", "A", "k", 100,
                 "2"},
        ReadCase{"keyOnlyInASecondSectionOfTheName", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k", 100,
                 "dflt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Profile, MissingFileGivesTheDefault) {
    EXPECT_EQ(read("MISC", "firstuse"), "dflt");
}

// The default is treated differently from a stored value: only spaces at its end are dropped,
// while leading blanks and a trailing tab stay.
TEST_F(Profile, DefaultLosesItsTrailingBlanks) {
    write("[A]\r\n");
    // Runs once with a file that lacks the key and once with no file at all, as both ways of
    // reaching the default must give the same text.
    for (const QString& path : {file(), dir.filePath("missing.ini")}) {
        EXPECT_EQ(profile::readString("A", "k", "  d  ", 100, path), "  d");
        EXPECT_EQ(profile::readString("A", "k", "d\t", 100, path), "d\t") << "only spaces";
        EXPECT_EQ(profile::readString("A", "k", "   ", 100, path), "");
        // Size 4 leaves room for three characters, so abc comes back whole.
        EXPECT_EQ(profile::readString("A", "k", "abc   ", 4, path), "abc");
    }
}

// Guards against a fixed line length in the reader or the writer: a line of over ten million
// characters must neither be cut in the file nor hide the key that follows it.
TEST_F(Profile, HugeLineIsReadAndKept) {
    const QByteArray huge(10 * 1024 * 1024, 'x');
    write("[A]\r\nbig=" + huge + "\r\nk=1\r\n");
    // Size 8 gives seven characters, however long the stored value is.
    EXPECT_EQ(read("A", "big", 8), "xxxxxxx");
    set("A", "k", "2");
    EXPECT_EQ(bytes(), "[A]\r\nbig=" + huge + "\r\nk=2\r\n");
}

TEST_F(Profile, HugeLineOfBracketsOutsideTheSectionIsNoHeader) {
    // Ten megabytes of brackets that open no section, on a line of their own before it.
    const QByteArray junk = "x" + QByteArray(10 * 1024 * 1024, '[');
    // The leading x keeps the long line from opening with a bracket. It stands in [B], before the
    // wanted section, so the search for [A] has to get past it.
    write("[B]\r\n" + junk + "\r\n[A]\r\nk=1\r\n");
    EXPECT_EQ(read("A", "k"), "1");
    set("A", "k", "2");
    EXPECT_EQ(bytes(), "[B]\r\n" + junk + "\r\n[A]\r\nk=2\r\n");
}

// A line break in a value would turn one entry into several lines: "Bo\n[GAMEDIR]" would open a
// new section, and the keys after it would move there. The writer must refuse such a value before
// it touches the file.
TEST_F(Profile, ValueWithALineBreakIsRefusedAndTheFileKept) {
    const QByteArray before = "[MISC]\r\nfirstuse=no\r\nuser=Ann\r\n";
    // A lone CR is in the list because the reader takes it as a line end as well, as the crOnly
    // cases show.
    for (const char* value : {"Bo\r\nfirstuse=yes", "Bo\n[GAMEDIR]", "Bo\r", "\n"}) {
        // Written again on each pass, so a value that is wrongly accepted spoils only its own
        // checks.
        write(before);
        const auto result = profile::writeString("MISC", "user", QString(value), file());
        EXPECT_FALSE(result.ok) << value;
        EXPECT_TRUE(result.error.contains(file())) << result.error.toStdString();
        EXPECT_EQ(bytes(), before) << value;
    }
    write(before);
    // The loop replaces a key that exists; this one is absent, so the refusal must also cover the
    // path that adds a line.
    EXPECT_FALSE(profile::writeString("MISC", "other", QString("a\nb"), file()).ok);
    EXPECT_EQ(bytes(), before) << "no key is added either";
}

struct WriteCase {
    const char* name;
    QByteArray before; // "<none>" for no file
    const char* section;
    const char* key;
    // nullopt asks for the key's removal, "" for a key with an empty value.
    std::optional<QString> value;
    QByteArray after; // "<none>" for no file
};

class ProfileWrite : public Profile, public ::testing::WithParamInterface<WriteCase> {};

// The whole file is compared, not just the changed key, so a lost line, a changed line end or a
// moved key fails the case.
TEST_P(ProfileWrite, ChangesOnlyItsKey) {
    const WriteCase& c = GetParam();
    // The marker is compared as content, so no case can use a file that holds exactly this text.
    if (c.before != "<none>")
        write(c.before);
    set(c.section, c.key, c.value);
    if (c.after == "<none>")
        EXPECT_FALSE(QFile::exists(file()));
    else
        EXPECT_EQ(bytes(), c.after);
}

// A replaced line keeps its text up to the "=" and gets the new value right behind it: "  Key =
// old" becomes "  Key =new". A new key goes after the last key line of its section, so before
// trailing blank or stray lines, or straight after the header if the section has no key. Where the
// line before it has no end, CR LF is added first; a lone CR counts as an end and stays, giving
// "k=1\rz=3\r\n". A missing section is appended at the end of the file without a blank line, but
// removing a key adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    ::testing::Values(
        WriteCase{"createsTheFile", "<none>", "MISC", "user", "Ann", "[MISC]\r\nuser=Ann\r\n"},
        WriteCase{"replacesAValue", "[MISC]\r\nuser=Ann\r\ntfc=true\r\n", "misc", "USER", "Bo",
                  "[MISC]\r\nuser=Bo\r\ntfc=true\r\n"},
        WriteCase{"keepsTheKeysSpelling", "[A]\r\n  Key = old\r\n", "A", "key", "new",
                  "[A]\r\n  Key =new\r\n"},
        WriteCase{"emptyTextKeepsTheKey", "[MISC]\r\nuser=Ann\r\n", "MISC", "user", "",
                  "[MISC]\r\nuser=\r\n"},
        WriteCase{"noValueRemovesTheKey", "[G]\r\na=1\r\ntfcdir=x\r\nb=2\r\n", "G", "tfcdir",
                  std::nullopt, "[G]\r\na=1\r\nb=2\r\n"},
        WriteCase{"removingAMissingKeyChangesNothing", "[G]\na=1", "G", "tfcdir", std::nullopt,
                  "[G]\na=1"},
        WriteCase{"removingFromNoFileCreatesNone", "<none>", "G", "k", std::nullopt, "<none>"},
        WriteCase{"newKeyAtTheEndOfItsSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
                  "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"newKeyInAnEmptySection", "[A]\r\n[B]\r\n", "A", "z", "3",
                  "[A]\r\nz=3\r\n[B]\r\n"},
        WriteCase{"newSectionAtTheEnd", "[A]\r\nx=1", "GAMEDIR", "maps", "/m",
                  "[A]\r\nx=1\r\n[GAMEDIR]\r\nmaps=/m\r\n"},
        WriteCase{"otherLinesKeptAsTheyWere", "; note\n k = v \nstray\n[A]\nx =1\njunk\n", "A", "y",
                  "2", "; note\n k = v \nstray\n[A]\nx =1\ny=2\r\njunk\n"},
        WriteCase{"valueKeptExactly", "<none>", "A", "k", "  two  blanks  ",
                  "[A]\r\nk=  two  blanks  \r\n"},
        WriteCase{"binaryJunkSurvives", QByteArray("\xff\x00\xfe\n[A]\nk=1\n", 12), "A", "k", "2",
                  QByteArray("\xff\x00\xfe\n[A]\nk=2\r\n", 13)},
        // Untouched lines keep their own line ends; new and replaced ones end in CR LF.
        WriteCase{"lfOnlyReplaced", "[A]\nk=1\nj=2\n[B]\nm=3\n", "A", "k", "5",
                  "[A]\nk=5\r\nj=2\n[B]\nm=3\n"},
        WriteCase{"lfOnlyRemoved", "[A]\nk=1\nj=2\n[B]\nm=3\n", "A", "j", std::nullopt,
                  "[A]\nk=1\n[B]\nm=3\n"},
        WriteCase{"lfOnlyAdded", "[A]\nk=1\nj=2\n[B]\nm=3\n", "B", "n", "4",
                  "[A]\nk=1\nj=2\n[B]\nm=3\nn=4\r\n"},
        WriteCase{"lfOnlyNewSection", "[A]\nk=1\n", "B", "n", "4", "[A]\nk=1\n[B]\r\nn=4\r\n"},
        WriteCase{"finalCrKept", "[A]\r\nk=1\r\nj=2\r", "A", "k", "5", "[A]\r\nk=5\r\nj=2\r"},
        WriteCase{"finalCrLineReplaced", "[A]\r\nk=1\r\nj=2\r", "A", "j", "3",
                  "[A]\r\nk=1\r\nj=3\r\n"},
        WriteCase{"addedAfterAFinalCr", "[A]\r\nk=1\r", "A", "z", "3", "[A]\r\nk=1\rz=3\r\n"},
        WriteCase{"crOnlyAdded", "[A]\rk=1\r[B]\rj=2\r", "A", "z", "3",
                  "[A]\rk=1\rz=3\r\n[B]\rj=2\r"},
        WriteCase{"lastLineWithoutEndStaysSo", "[A]\r\nk=1\r\nj=2", "A", "k", "5",
                  "[A]\r\nk=5\r\nj=2"},
        WriteCase{"addedAfterALastLineWithoutEnd", "[A]\r\nk=1", "A", "z", "3",
                  "[A]\r\nk=1\r\nz=3\r\n"},
        WriteCase{"addedAfterAHeaderWithoutEnd", "[A]", "A", "z", "3", "[A]\r\nz=3\r\n"},
        WriteCase{"lastLineWithoutEndReplaced", "[A]\r\nk=1", "A", "k", "5", "[A]\r\nk=5\r\n"},
        WriteCase{"lastLineWithoutEndRemoved", "[A]\r\nj=2\r\nk=1", "A", "k", std::nullopt,
                  "[A]\r\nj=2\r\n"},
        // A byte order mark stays where it was, and its section is found.
        WriteCase{"byteOrderMarkReplaced", "\xEF\xBB\xBF[MISC]\r\nfirstuse=yes\r\n", "MISC",
                  "firstuse", "no", "\xEF\xBB\xBF[MISC]\r\nfirstuse=no\r\n"},
        WriteCase{"byteOrderMarkAdded", "\xEF\xBB\xBF[MISC]\nfirstuse=yes\n", "MISC", "user", "Ann",
                  "\xEF\xBB\xBF[MISC]\nfirstuse=yes\nuser=Ann\r\n"},
        WriteCase{"onlyAByteOrderMark", "\xEF\xBB\xBF", "A", "k", "1",
                  "\xEF\xBB\xBF[A]\r\nk=1\r\n"},
        WriteCase{"namesTrimmed", "[MISC]\r\nuser=Bo\r\n", " MISC\t", " user ", "Ann",
                  "[MISC]\r\nuser=Ann\r\n"},
        WriteCase{"newKeyNameTrimmed", "[MISC]\r\n", "MISC", " user ", "Ann",
                  "[MISC]\r\nuser=Ann\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Read {
    const char* section;
    const char* key;
    // "dflt" here demands that the key is not found in that section.
    QString expected;
};

// A write into a file that holds lines which are no section header though they open with "[",
// keys before any section, or a section twice. Each case then reads every key back.
struct MalformedCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    std::optional<QString> value;
    QByteArray after;
    // Holds the written key and its neighbours, and in many cases also a key that must not show up
    // in a section, which catches an entry that landed in the wrong place.
    std::vector<Read> reads;
};

class ProfileWriteMalformed : public Profile,
                              public ::testing::WithParamInterface<MalformedCase> {};

// Reading back adds to the byte comparison: it shows that reader and writer agree on where each
// section begins and ends.
TEST_P(ProfileWriteMalformed, PutsTheKeyInItsOwnSection) {
    const MalformedCase& c = GetParam();
    write(c.before);
    set(c.section, c.key, c.value);
    EXPECT_EQ(bytes(), c.after);
    for (const Read& r : c.reads)
        EXPECT_EQ(read(r.section, r.key), r.expected) << r.section << " " << r.key;
}

// "[x=1" has no closing bracket, so it neither ends GAMEDIR nor counts as a key, and maps after it
// still belongs to GAMEDIR.
const QByteArray bracketLater = "[MISC]\r\nfirstuse=no\r\n[GAMEDIR]\r\n[x=1\r\nmaps=/m\r\n";
// The first two keys belong to no section. The user among them must not be taken for the one in
// MISC, neither when reading nor when writing.
const QByteArray beforeSections = "k=0\r\nuser=x\r\n[MISC]\r\nfirstuse=no\r\n";
// [A] and [a] are the same name, as case does not count, and only the first is ever read or
// changed. Key m exists just in the second, so writing m adds it to the first and leaves m=8
// alone.
const QByteArray twice = "[A]\r\nk=1\r\n[B]\r\nj=2\r\n[a]\r\nk=9\r\nm=8\r\n";

// A bracket line does not move the place for a new key: with "k=1", "[x=1" and a blank line in
// [A], z goes right after k. In bracketLineInItsOwnSection the last key, maps, comes after the
// bracket line, so program goes to the end of the file. Removing k from the doubled section leaves
// the first [A] empty, and k then reads as missing although the second still holds k=9.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteMalformed,
    ::testing::Values(
        MalformedCase{"bracketLineInALaterSection",
                      bracketLater,
                      "MISC",
                      "user",
                      "Ann",
                      "[MISC]\r\nfirstuse=no\r\nuser=Ann\r\n[GAMEDIR]\r\n[x=1\r\nmaps=/m\r\n",
                      {{"MISC", "user", "Ann"},
                       {"MISC", "firstuse", "no"},
                       {"GAMEDIR", "maps", "/m"},
                       {"GAMEDIR", "user", "dflt"},
                       {"GAMEDIR", "[x", "dflt"}}},
        MalformedCase{"bracketLineInItsOwnSection",
                      bracketLater,
                      "GAMEDIR",
                      "program",
                      "/g/hl.exe",
                      bracketLater + "program=/g/hl.exe\r\n",
                      {{"GAMEDIR", "program", "/g/hl.exe"},
                       {"GAMEDIR", "maps", "/m"},
                       {"MISC", "program", "dflt"},
                       {"MISC", "firstuse", "no"}}},
        MalformedCase{"bracketLineAfterTheLastKey",
                      "[A]\r\nk=1\r\n[x=1\r\n\r\n[B]\r\nj=2\r\n",
                      "A",
                      "z",
                      "3",
                      "[A]\r\nk=1\r\nz=3\r\n[x=1\r\n\r\n[B]\r\nj=2\r\n",
                      {{"A", "k", "1"}, {"A", "z", "3"}, {"B", "j", "2"}, {"B", "z", "dflt"}}},
        MalformedCase{"bracketLineInTheLastSection",
                      "[A]\r\nk=1\r\n[B]\r\n[k=7\r\n",
                      "A",
                      "k",
                      "2",
                      "[A]\r\nk=2\r\n[B]\r\n[k=7\r\n",
                      {{"A", "k", "2"}, {"B", "k", "dflt"}}},
        MalformedCase{"keysBeforeAnySectionAdded",
                      beforeSections,
                      "MISC",
                      "user",
                      "Ann",
                      "k=0\r\nuser=x\r\n[MISC]\r\nfirstuse=no\r\nuser=Ann\r\n",
                      {{"MISC", "user", "Ann"}, {"MISC", "firstuse", "no"}, {"MISC", "k", "dflt"}}},
        MalformedCase{"keysBeforeAnySectionNotRemoved",
                      beforeSections,
                      "MISC",
                      "k",
                      std::nullopt,
                      beforeSections,
                      {{"MISC", "k", "dflt"}, {"MISC", "user", "dflt"}}},
        MalformedCase{"onlyKeysBeforeAnySection",
                      "k=0",
                      "A",
                      "k",
                      "1",
                      "k=0\r\n[A]\r\nk=1\r\n",
                      {{"A", "k", "1"}}},
        MalformedCase{"twiceReplacedInTheFirst",
                      twice,
                      "A",
                      "k",
                      "5",
                      "[A]\r\nk=5\r\n[B]\r\nj=2\r\n[a]\r\nk=9\r\nm=8\r\n",
                      {{"A", "k", "5"}, {"B", "j", "2"}, {"A", "m", "dflt"}}},
        MalformedCase{"twiceAddedToTheFirst",
                      twice,
                      "A",
                      "m",
                      "7",
                      "[A]\r\nk=1\r\nm=7\r\n[B]\r\nj=2\r\n[a]\r\nk=9\r\nm=8\r\n",
                      {{"A", "m", "7"}, {"A", "k", "1"}, {"B", "j", "2"}}},
        MalformedCase{"twiceRemovedFromTheFirst",
                      twice,
                      "a",
                      "k",
                      std::nullopt,
                      "[A]\r\n[B]\r\nj=2\r\n[a]\r\nk=9\r\nm=8\r\n",
                      {{"A", "k", "dflt"}, {"B", "j", "2"}}},
        MalformedCase{
            "byteOrderMarkNoSecondSection",
            "\xEF\xBB\xBF[MISC]\r\nfirstuse=yes\r\n[GAMEDIR]\r\nmaps=/m\r\n",
            "MISC",
            "user",
            "Ann",
            "\xEF\xBB\xBF[MISC]\r\nfirstuse=yes\r\nuser=Ann\r\n[GAMEDIR]\r\nmaps=/m\r\n",
            {{"MISC", "user", "Ann"}, {"MISC", "firstuse", "yes"}, {"GAMEDIR", "maps", "/m"}}},
        MalformedCase{
            "crOnlyFile",
            "[MISC]\rfirstuse=yes\r[GAMEDIR]\rmaps=/m\r",
            "GAMEDIR",
            "maps",
            "/n",
            "[MISC]\rfirstuse=yes\r[GAMEDIR]\rmaps=/n\r\n",
            {{"MISC", "firstuse", "yes"}, {"GAMEDIR", "maps", "/n"}, {"MISC", "maps", "dflt"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// These names would break the line they are written into. Key "a=b" with value 1 would give
// "a=b=1", which reads back as key a with value b=1, and a key that opens with "[" gives a line
// that the reader never takes as a key.
TEST_F(Profile, NamesThatWouldReadBackAsSomethingElseAreRefused) {
    const QByteArray before = "[MISC]\r\nfirstuse=no\r\n[x=1\r\n";
    // " \t[x" is in the list because blanks around a name are dropped, after which it opens with a
    // bracket too.
    const std::pair<const char*, const char*> names[] = {
        {"MI\r\nSC", "user"}, {"MISC\n", "user"}, {"MI\rSC", "user"}, {"A]B", "user"},
        {"MISC", "us\ner"},   {"MISC", "user\r"}, {"MISC", "a=b"},    {"MISC", "=b"},
        {"MISC", "[x"},       {"MISC", " \t[x"},  {"MISC", "[user]"}};
    for (const auto& [section, key] : names) {
        // The empty optional asks for a removal. It must be refused as well, unlike the removal of
        // a well-formed key that is absent, which succeeds and changes nothing.
        for (const std::optional<QString>& value :
             {std::optional<QString>("1"), std::optional<QString>()}) {
            write(before);
            const auto result = profile::writeString(section, key, value, file());
            EXPECT_FALSE(result.ok) << section << " " << key;
            EXPECT_TRUE(result.error.contains(file())) << result.error.toStdString();
            EXPECT_EQ(bytes(), before) << section << " " << key;
        }
        const QString missing = dir.filePath("missing.ini");
        // Without a file the writer would normally create one, so the name has to be checked
        // before that happens.
        EXPECT_FALSE(profile::writeString(section, key, QString("1"), missing).ok);
        EXPECT_FALSE(QFile::exists(missing)) << section << " " << key;
    }
}

// The counterpart of the refusals above: "[" is allowed anywhere in a section name and after the
// first character of a key, and "]" is allowed in a key.
TEST_F(Profile, BracketsAndEqualsElsewhereInNamesAreKept) {
    set("A[1", "x[", "1");
    set("[B", "y]", "2");
    // The header for "[B" comes out as "[[B]" and must still be found under its full name, which
    // the reads below check in the other case.
    EXPECT_EQ(bytes(), "[A[1]\r\nx[=1\r\n[[B]\r\ny]=2\r\n");
    EXPECT_EQ(read("a[1", "X["), "1");
    EXPECT_EQ(read("[b", "Y]"), "2");
}

// Checks only that reading undoes writing; the bytes that stand for the accented letters in the
// file are left open.
TEST_F(Profile, WriteThenReadRoundTripsNonAsciiText) {
    set("MISC", "company", QString::fromUtf8("Équipe ÄÖ"));
    EXPECT_EQ(read("MISC", "company"), QString::fromUtf8("Équipe ÄÖ"));
}

// The path leads through a plain file as if it were a folder, so the target can be neither opened
// nor created. The error must name the full path that was asked for, and the file in the way must
// keep its content.
TEST_F(Profile, FailedWriteLeavesTheFileWholeAndSaysWhy) {
    const QString folderAsFile = dir.filePath("sub");
    writeFile(folderAsFile, "not a folder");
    const auto result = profile::writeString("A", "k", QString("1"), folderAsFile + "/krun.ini");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(folderAsFile + "/krun.ini")) << result.error.toStdString();
    EXPECT_EQ(readFile(folderAsFile), "not a folder");
}

TEST_F(Profile, WriteIntoADirectoryNamedAsTheFileFails) {
    // Takes the file's own name for a folder, so the write fails at the target itself and not on
    // the way to it. Only some error text is required, not its wording.
    QDir(dir.path()).mkdir("krun.ini");
    const auto result = profile::writeString("A", "k", QString("1"), file());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

} // namespace
