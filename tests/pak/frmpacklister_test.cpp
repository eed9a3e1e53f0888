/*
 * Drives the pak lister window through its boxes, button and menu, and checks what passes between
 * it and the pak library. A test that lists something first copies a library into the program's
 * folder, then fills the boxes with open(), clicks the button and reads back the dialogs and the
 * record of calls. The recording library is steered only by environment variables, which the
 * fixture sets or clears around each test. One test puts the real library in its place and reads
 * the listing itself.
 */
#include "formstest.h"

#include "launcher/sp.h"
#include "pak/frmpacklister.h"
#include "pakbuilder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The fields stand in the order of PackExtract's arguments, and the tests fill them by position,
// so a reordering would silently swap the texts.
struct Texts {
    QString pak;
    QString out;
    QString type;
};

class PakLister : public FormsTest {
protected:
    // Must happen before any click that reaches the recording library: without this variable
    // PackExtract returns -1 and records nothing.
    void SetUp() override { qputenv("KESTRUNE_PACK_RECORD", recordPath().toLocal8Bit()); }
    // The environment outlives the fixture, so a forced result such as -99 would otherwise leak
    // into the next test that uses the recording library.
    void TearDown() override {
        qunsetenv("KESTRUNE_PACK_RECORD");
        qunsetenv("KESTRUNE_PACK_RESULT");
        FormsTest::TearDown();
    }

    QString libraryPath() const { return QDir(programFolder()).filePath("libpack.so"); }
    QString recordPath() const { return QDir(programFolder()).filePath("calls.bin"); }

    // Puts `library` into the program's folder as the pak library.
    void install(const QString& library) const {
        // QFile::copy never overwrites, so a test that installs a second library has to remove the
        // first. A failed assertion here leaves only this helper, not the calling test.
        ASSERT_TRUE(QFile::copy(library, libraryPath())) << library.toStdString();
    }

    // The texts are set after show() because loading the window fills boxes itself, as the first
    // test checks.
    frmPackLister& open(const Texts& texts) {
        auto& window = forms.show<frmPackLister>();
        window.Text1->setText(texts.pak);
        window.txtOut->setText(texts.out);
        window.txtType->setText(texts.type);
        return window;
    }

    // The recorded calls of the stand-in library, each its three texts.
    std::vector<std::vector<QByteArray>> calls() const {
        // One call leaves three texts and an empty piece after the last NUL, four parts in all.
        // Empty content splits into a single empty piece, so removing the last part then leaves no
        // calls.
        QByteArrayList parts = readFile(recordPath()).split('\0');
        parts.removeLast(); // after the last NUL
        std::vector<std::vector<QByteArray>> result;
        // Six parts give calls at 0 and 3; an incomplete group at the end is left out.
        for (qsizetype i = 0; i + 2 < parts.size(); i += 3)
            result.push_back({parts[i], parts[i + 1], parts[i + 2]});
        return result;
    }
};

TEST_F(PakLister, LoadOffersThePakOfTheGameFolderAndTheOutputFileAtHome) {
    // 7 + 240 + 7 makes 254 characters, so a cut at 199 would lose the end of the folder as well
    // as the file name.
    const QString longFolder = "/games/" + QString(240, 'h') + "/valve/";
    struct Case {
        const char* name;
        // Null stands for no ini file at all, which the loop tells apart with isNull().
        QByteArray ini;
        QString pak;
    };
    // The file name is appended to the folder with no separator added: a stored folder brings its
    // own, while the fallback text runs straight into "pak0.pak".
    const Case cases[] = {
        {"stored folder", "[GAMEDIR]\r\nvalve=C:\\Sierra\\Half-Life\\valve\\\r\n",
         "C:\\Sierra\\Half-Life\\valve\\pak0.pak"},
        {"no key", "[GAMEDIR]\r\nmaps=C:\\maps\r\n", "error loading pak locationpak0.pak"},
        {"no file", {}, "error loading pak locationpak0.pak"},
        // Longer than the 199 characters that a 200-character buffer would keep.
        {"long folder", "[GAMEDIR]\r\nvalve=" + longFolder.toLocal8Bit() + "\r\n",
         longFolder + "pak0.pak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ini.isNull())
            QFile::remove(iniPath());
        else
            writeIni(c.ini);
        auto& window = forms.show<frmPackLister>();
        EXPECT_EQ(window.windowTitle(), "Half-Life Pak Lister");
        EXPECT_EQ(window.Text1->text(), c.pak);
        EXPECT_EQ(window.txtType->text(), "");
        EXPECT_EQ(window.txtOut->text(), QDir::home().filePath("out.txt"));
        // The next pass needs a fresh load to see its own ini file.
        forms.unload<frmPackLister>();
    }
}

TEST_F(PakLister, CaptionsAndATypeBoxOfThreeCharactersAsTyped) {
    auto& window = open({"pak0.pak", "out.txt", ""});
    EXPECT_EQ(window.Label1->text(), "Pak location : ");
    EXPECT_EQ(window.Label2->text(), "File type : ");
    EXPECT_EQ(window.Label3->text(), "Output file :");
    EXPECT_EQ(window.cmdExtract->text(), "Extract");
    // Typed key by key, as a user would, so the fourth letter has to be refused while the first
    // three stay.
    QTest::keyClicks(window.txtType, "bspx");
    EXPECT_EQ(window.txtType->text(), "bsp");
}

TEST_F(PakLister, RefusesTheFirstBlankBoxInItsOrderAndCallsNothing) {
    install(RECORDING_PACK_LIBRARY);
    struct Case {
        Texts texts;
        const char* message; // null: the call goes ahead
    };
    // With several boxes blank only the first is named, in the order pak, output, type: three
    // empty boxes yield just the PAK message.
    const Case cases[] = {
        {{"", "", ""}, "You must specify a PAK file"},
        {{"   ", "out.txt", "bsp"}, "You must specify a PAK file"},
        {{"pak0.pak", "", ""}, "You must specify a out file"},
        {{"pak0.pak", "  ", "bsp"}, "You must specify a out file"},
        {{"pak0.pak", "out.txt", ""}, "You must specify a type of file to extract"},
        {{"pak0.pak", "out.txt", "   "}, "You must specify a type of file to extract"},
        // Only blanks count as blank.
        {{"\t", "out.txt", "bsp"}, nullptr},
        {{"pak0.pak", "out.txt", " b "}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.pak.toStdString() + "|" + c.texts.out.toStdString() + "|" +
                     c.texts.type.toStdString());
        // The library appends to its record, so a call from an earlier case would otherwise be
        // counted again.
        QFile::remove(recordPath());
        open(c.texts).cmdExtract->click();
        const auto messages = dialogs.takeMessages();
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(calls().size(), 1u);
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].title, "Error !");
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(calls().empty());
    }
}

TEST_F(PakLister, HandsTheTextsOverUntrimmedInOrderOnEveryClickAndDoesNothingMore) {
    install(RECORDING_PACK_LIBRARY);
    // Outer blanks and a non-ASCII letter show up any trimming or a wrong encoding; the type is
    // kept to the three characters its box takes.
    const Texts texts{"  /games/Half Life/valve/pak0.pak ", " /home/pl\u00e9/out.txt  ", " bs"};
    auto& window = open(texts);
    window.cmdExtract->click();
    window.txtType->setText("WAV");
    window.cmdExtract->click();

    const std::vector<std::vector<QByteArray>> expected = {
        {texts.pak.toLocal8Bit(), texts.out.toLocal8Bit(), " bs"},
        {texts.pak.toLocal8Bit(), texts.out.toLocal8Bit(), "WAV"}};
    EXPECT_EQ(calls(), expected);
    // A listing that worked says nothing, and the window stays as it was.
    EXPECT_TRUE(dialogs.takeMessages().empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text1->text(), texts.pak);
    EXPECT_EQ(window.txtOut->text(), texts.out);
    // The same address shows that the window was not unloaded and loaded again.
    EXPECT_EQ(forms.loaded<frmPackLister>(), &window);
}

TEST_F(PakLister, ReportsAFailureOnlyForANegativeResult) {
    install(RECORDING_PACK_LIBRARY);
    struct Case {
        const char* result;
        const char* reason; // null: the listing worked, and nothing is shown
    };
    // Zero and above count as success up to the largest int. Of the negative results, -1 and -12
    // have wording of their own, while -99 and the smallest int fall back to a text that quotes
    // the number.
    const Case cases[] = {
        {"0", nullptr},
        {"1", nullptr},
        {"37", nullptr},
        {"2147483647", nullptr},
        {"-1", "a text is missing."},
        {"-12", "the output file cannot be written."},
        {"-99", "the pak library failed (result -99)."},
        {"-2147483648", "the pak library failed (result -2147483648)."},
    };
    const Texts texts{"/games/valve/pak0.pak", "/home/pl/out.txt", "bsp"};
    auto& window = open(texts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // PackExtract reads this on every call, so one open window and one installed library serve
        // all the cases.
        qputenv("KESTRUNE_PACK_RESULT", c.result);
        window.cmdExtract->click();
        const auto messages = dialogs.takeMessages();
        if (c.reason == nullptr) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, "The pak file /games/valve/pak0.pak could not be listed "
                                        "into /home/pl/out.txt: " +
                                            QString(c.reason));
            EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
        }
        // Either way the window stays as it was.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Text1->text(), texts.pak);
        EXPECT_EQ(window.txtOut->text(), texts.out);
        EXPECT_EQ(window.txtType->text(), texts.type);
    }
    // The record is not removed between passes, so eight cases must leave eight calls: a failure
    // does not keep later clicks from reaching the library.
    EXPECT_EQ(calls().size(), std::size(cases));
}

TEST_F(PakLister, SaysWhichLibraryCannotBeLoadedAndWhy) {
    struct Case {
        const char* name;
        QByteArray library; // empty: none; else a file to copy, or "garbage"
        QString says;
    };
    const Case cases[] = {
        {"missing", {}, "cannot be loaded: "},
        {"not a library", "garbage", "cannot be loaded: "},
        {"no function", PACK_LIBRARY_WITHOUT_FUNCTION, "has no function PackExtract: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left; otherwise "garbage" would still be there and
        // install() could not copy over it.
        QFile::remove(libraryPath());
        if (c.library == "garbage")
            writeFile(libraryPath(), "this is no library");
        else if (!c.library.isEmpty())
            install(QString::fromLocal8Bit(c.library));

        open({"pak0.pak", "out.txt", "bsp"}).cmdExtract->click();
        const auto messages = dialogs.takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        const QString start =
            "The pak library " + QDir::toNativeSeparators(libraryPath()) + " " + c.says;
        EXPECT_TRUE(messages[0].text.startsWith(start)) << messages[0].text.toStdString();
        // The reason after the fixed start is not compared, only required to be there.
        EXPECT_GT(messages[0].text.size(), start.size()) << "no reason given";
        EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(forms.isLoaded<frmPackLister>());
    }
}

TEST_F(PakLister, TheRealLibraryListsTheArchiveAndKeepsAnEarlierListingOnABadOne) {
    install(PACK_LIBRARY);
    const QString pak = QDir(programFolder()).filePath("pak0.pak");
    const QString out = QDir(programFolder()).filePath("out.txt");
    // The numbers reappear as sizes in the listing. Type "bsp" drops the wav and matches ".BSP"
    // too, whose name keeps its case.
    const std::string bytes = pak::builder::archive(
        {{"maps/crossfire.bsp", 30}, {"sound/wind.wav", 5}, {"maps/Boot_Camp.BSP", 7}});
    writeFile(pak, QByteArray::fromStdString(bytes));

    auto& window = open({pak, out, "bsp"});
    window.cmdExtract->click();
    EXPECT_EQ(readFile(out), "maps/crossfire.bsp 30\r\nmaps/Boot_Camp.BSP 7\r\n");

    EXPECT_TRUE(dialogs.takeMessages().empty());

    // The four letters of a pak header are right, but the eight bytes after them, " but no ", read
    // as the directory's offset and length, point far beyond these 16 bytes.
    writeFile(pak, "PACK but no more");
    window.cmdExtract->click();
    // The output file must not be emptied before the archive has proved readable, or the earlier
    // listing would be lost.
    EXPECT_EQ(readFile(out), "maps/crossfire.bsp 30\r\nmaps/Boot_Camp.BSP 7\r\n");
    const auto messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1u) << "a failed listing is not silent";
    EXPECT_EQ(messages[0].text, "The pak file " + QDir::toNativeSeparators(pak) +
                                    " could not be listed into " + QDir::toNativeSeparators(out) +
                                    ": the archive's directory lies outside the file.");
    EXPECT_EQ(messages[0].icon, MessageIcon::Critical);
}

TEST_F(PakLister, MenuItemBringsBackTheMainWindow) {
    writeIni("[MISC]\r\ntfc=false\r\n");
    auto& window = forms.show<frmPackLister>();
    EXPECT_EQ(window.mnu->text(), "Kestrune");
    // Without a submenu the item acts directly when triggered.
    EXPECT_EQ(window.mnu->menu(), nullptr);
    window.mnu->trigger();
    settle();
    EXPECT_FALSE(forms.isLoaded<frmPackLister>());
    ASSERT_TRUE(forms.isLoaded<sp>());
    EXPECT_TRUE(forms.loaded<sp>()->isVisible());
    // Unloading the lister must lead back to the main window, not end the program.
    EXPECT_FALSE(ended());
}

} // namespace
