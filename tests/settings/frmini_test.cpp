/*
 * Covers the view of krun.ini from two sides. A table of byte strings goes through the static line
 * conversion alone, with no window. The window tests then put a real file on disk, open the window
 * and compare what its text box shows with the bytes that remain in the file.
 */
#include "formstest.h"

#include "launcher/sp.h"
#include "settings/frmini.h"

namespace {

struct LinesCase {
    const char* name;
    QByteArray file;
    QString shown;
};

class SettingsFileLines : public ::testing::TestWithParam<LinesCase> {};

// A CR LF pair, a lone CR and a lone LF each end one line, and a last line without an ending gets
// one: "a\nb" gives "a\r\nb\r\n". Empty input stays empty instead of becoming one blank line.
TEST_P(SettingsFileLines, EveryLineEndsInCrLf) {
    EXPECT_EQ(frmINI::linesOf(GetParam().file), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileLines,
    ::testing::Values(LinesCase{"empty", "", ""},
                      LinesCase{"crLf", "[MISC]\r\nuser=a\r\n", "[MISC]\r\nuser=a\r\n"},
                      LinesCase{"noLastLineEnd", "[MISC]\r\nuser=a", "[MISC]\r\nuser=a\r\n"},
                      LinesCase{"crOnly", "a\rb\r", "a\r\nb\r\n"},
                      LinesCase{"lfOnly", "a\nb", "a\r\nb\r\n"},
                      LinesCase{"emptyLinesKept", "a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class SettingsFileWindow : public FormsTest {};

TEST_F(SettingsFileWindow, ShowsTheFileAndNeverWritesIt) {
    writeIni("[MISC]\r\nfirstuse=no\r\ntfc=false\r\n");
    forms.get<sp>(); // keeps the program alive between the two openings
    frmINI& window = forms.show<frmINI>();
    EXPECT_EQ(window.windowTitle(), "krun.ini content");
    EXPECT_EQ(window.Text1->toPlainText(), "[MISC]\nfirstuse=no\ntfc=false\n");
    // The edit makes a write on unload visible: the file would then hold "typed over", and the
    // window opened next would show it.
    window.Text1->setPlainText("typed over");
    forms.unload<frmINI>();
    settle();
    EXPECT_EQ(iniBytes(), "[MISC]\r\nfirstuse=no\r\ntfc=false\r\n");
    EXPECT_EQ(forms.show<frmINI>().Text1->toPlainText(), "[MISC]\nfirstuse=no\ntfc=false\n");
    forms.unload<frmINI>();
    forms.unload<sp>();
}

TEST_F(SettingsFileWindow, ClosingEnablesTheMainWindow) {
    writeIni("[MISC]\r\ntfc=true\r\n");
    sp& main = forms.get<sp>();
    // Disabled by hand, because no opener did it here; the close alone has to enable it again.
    main.setEnabled(false);
    forms.show<frmINI>().close();
    EXPECT_FALSE(forms.isLoaded<frmINI>());
    EXPECT_TRUE(main.isEnabled());
    forms.unload<sp>();
}

TEST_F(SettingsFileWindow, MissingFileSaysSoAndShowsAnEmptyBox) {
    frmINI& window = forms.show<frmINI>();
    EXPECT_TRUE(window.Text1->toPlainText().isEmpty());
    const auto shown = dialogs.takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(iniPath())) << shown[0].text.toStdString();
    EXPECT_EQ(shown[0].icon, MessageIcon::Critical);
    forms.unload<frmINI>();
}

} // namespace
