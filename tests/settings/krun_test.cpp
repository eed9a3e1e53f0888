/*
 * Checks reading and writing of single values in the settings file. Most tests write krun.ini as
 * raw bytes or through WriteSetting and read it back with GetPPS, so quoting, blanks, length
 * limits and the default are seen as a caller sees them. The read works in two stages, which the
 * expected values reflect: the profile read strips outer blanks and quotes first, then GetPPS
 * trims leading blanks and the result is limited by max.
 */
#include "formstest.h"

#include "settings/krun.h"

#include <gtest/gtest.h>

namespace {

class SettingsFile : public FormsTest {};

struct GetPPSCase {
    const char* name;
    QByteArray stored; // the value line's text after "k="; "<none>" for no key
    int max;
    QString expected;
};

class GetPPSReads : public SettingsFile, public ::testing::WithParamInterface<GetPPSCase> {};

// One place of max is not available for text: with max 5, "abcd" comes back whole and "abcde"
// comes back as "abcd". With max 1 nothing is left, whatever is stored.
TEST_P(GetPPSReads, TrimsLeadingBlanksAndCutsToMaxLessOne) {
    const GetPPSCase& c = GetParam();
    // The section is written even when the key is left out, so these cases get the default because
    // of the missing key, not because of a missing section or file.
    writeIni(c.stored == "<none>" ? QByteArray("[S]\r\n") : "[S]\r\nk=" + c.stored + "\r\n");
    EXPECT_EQ(GetPPS("S", "k", "error", c.max, iniPath()), c.expected);
}

// Quotes are gone before the length is counted, so "abcde" in quotes is cut to four letters like
// the bare text. A cut can leave a blank at the end: "ab" plus three blanks in quotes with max 4
// gives "ab " with one blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetPPSReads,
    ::testing::Values(GetPPSCase{"plain", "abc", 100, "abc"},
                      GetPPSCase{"exactlyMaxLessOne", "abcd", 5, "abcd"},
                      GetPPSCase{"exactlyMax", "abcde", 5, "abcd"},
                      GetPPSCase{"quotedExactlyMax", "\"abcde\"", 5, "abcd"},
                      // The profile read drops blanks around a stored value, but not those
                      // inside quotes: of those GetPPS keeps the trailing ones.
                      GetPPSCase{"storedBlanksDropped", "  ab c \t", 100, "ab c"},
                      GetPPSCase{"quotedBlanksAtBothEnds", "\"  Ann  \"", 100, "Ann  "},
                      GetPPSCase{"onlyBlanks", "   ", 100, ""},
                      GetPPSCase{"quotedOnlyBlanks", "'   '", 100, ""},
                      GetPPSCase{"quotedBlanksCutAtTheEnd", "\"ab   \"", 4, "ab "},
                      GetPPSCase{"quotedTabsStay", "\"\tab\t\"", 100, "\tab\t"},
                      GetPPSCase{"empty", "", 100, ""}, GetPPSCase{"maxOne", "abc", 1, ""},
                      GetPPSCase{"missingGivesDefault", "<none>", 100, "error"},
                      GetPPSCase{"defaultIsCutToo", "<none>", 3, "er"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, DefaultLosesItsBlanksAtBothEnds) {
    // The profile read drops the trailing ones, GetPPS the leading ones.
    EXPECT_EQ(GetPPS("S", "k", "  d  ", 100, iniPath()), "d");
}

TEST_F(SettingsFile, ValueWrittenWithATrailingBlankReadsBackWithout) {
    // The write reports success although the blank does not survive the round trip, so a folder
    // name that ends in a blank cannot be kept this way.
    ASSERT_TRUE(WriteSetting("GAMEDIR", "maps", QString("/hl/valve/maps "), iniPath()).ok);
    EXPECT_EQ(GetPPS("GAMEDIR", "maps", "error", 100, iniPath()), "/hl/valve/maps");
}

TEST_F(SettingsFile, NoFileGivesTheDefaultForEveryRead) {
    EXPECT_EQ(GetPPS("MISC", "firstuse", "error", 100, iniPath()), "error");
    EXPECT_EQ(GetPPS("MISC", "tfc", "error", 100, iniPath()), "error");
}

TEST_F(SettingsFile, SectionSpellingsFindOneSection) {
    ASSERT_TRUE(WriteSetting("GAMEDIR", "program", QString("/g/hl.exe"), iniPath()).ok);
    for (const char* section : {"GAMEDIR", "gamedir", "Gamedir"})
        EXPECT_EQ(GetPPS(section, "program", "error", 200, iniPath()), "/g/hl.exe") << section;
}

TEST_F(SettingsFile, WriterStoresEmptyTextAndRemovesOnNoValue) {
    // Empty text and no value are different requests. The first leaves a key that reads as "", not
    // as the default; the second removes the key, so the default comes back.
    ASSERT_TRUE(WriteSetting("GAMEDIR", "tfcdir", QString(""), iniPath()).ok);
    EXPECT_EQ(GetPPS("GAMEDIR", "tfcdir", "error", 100, iniPath()), "");
    ASSERT_TRUE(WriteSetting("GAMEDIR", "tfcdir", std::nullopt, iniPath()).ok);
    EXPECT_EQ(GetPPS("GAMEDIR", "tfcdir", "error", 100, iniPath()), "error");
}

TEST_F(SettingsFile, PathIsBuiltFromTheProgramFolder) {
    EXPECT_EQ(settingsFilePath("/opt/kestrune"), "/opt/kestrune/krun.ini");
    // The root folder already ends in a separator and must not get a second one.
    EXPECT_EQ(settingsFilePath("/"), "/krun.ini");
}

} // namespace
