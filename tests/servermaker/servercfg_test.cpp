/*
 * Checks the saving of krun.cfg without a window, in the order the data takes: options to lines,
 * lines to bytes, data folder to path, and at last the write to disk. The line order is settled by
 * a table of cases and the byte format by one literal text; the file tests then compare the disk
 * with serverCfgBytes and so rest on those two. Writing reports through a result with ok and an
 * error text, and the later tests look at what a failure leaves on disk and at who may read the
 * file.
 */
#include "formstest.h"
#include "printers.h"
#include "refusingfolder.h"
#include "smallfilesystem.h"

#include "servermaker/servercfg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// The options of a freshly opened window.
ServerOptions initialOptions() {
    // Flags not listed keep their defaults, which are off, as the "Initial" case shows by
    // expecting no flag line. Designated initializers must follow the order in which the members
    // are declared.
    return {.fraglimit = "0",
            .maxplayers = "32",
            .gravity = "800",
            .maxspectators = "0",
            .partyname = "My party - KRUN",
            .passwordvalue = ""};
}

const QStringList initialLines = {"mp_fraglimit 0", "maxplayers 32", "sv_gravity 800",
                                  "sv_maxspectators 0", "hostname My party - KRUN"};

// A case changes the initial options instead of listing them all, so it shows just what matters to
// it. The name becomes part of the test name and must be unique.
struct LinesCase {
    const char* name;
    std::function<void(ServerOptions&)> change;
    QStringList expected;
};

class ServerCfgLines : public ::testing::TestWithParam<LinesCase> {};

// Compares the whole list, so a missing, additional or misplaced line fails as well as a wrong
// one.
TEST_P(ServerCfgLines, FollowTheOptions) {
    ServerOptions options = initialOptions();
    GetParam().change(options);
    EXPECT_EQ(serverCfgLines(options), GetParam().expected);
}

// Flag lines come first in a fixed order, then the five text lines, then the password. An option
// that is off leaves no gap. falldamage is the special one: its two lines touch when it is alone,
// but with everything on they are the third and the ninth.
const LinesCase linesCases[] = {
    {"Initial", [](ServerOptions&) {}, initialLines},
    {"OnlyFallDamageGivesTwoLines", [](ServerOptions& o) { o.falldamage = true; },
     QStringList{"mp_falldamage 0", "falldamage 1"} + initialLines},
    {"AllTwelveInOrder",
     [](ServerOptions& o) {
         // Twelve flags give thirteen lines, because falldamage writes two.
         o.dl = o.ul = o.falldamage = o.mp_autocrosshair = o.mp_flashlight = o.sv_cheats =
             o.mp_forcerespawn = o.mp_footsteps = o.mp_weaponstay = o.mp_friendlyfire =
                 o.chase_active = o.cl_download_ingame = true;
     },
     QStringList{"cl_allowdownload 1", "cl_allowupload 1", "mp_falldamage 0", "mp_autocrosshair 0",
                 "mp_flashlight 1", "sv_cheats 1", "mp_forcerespawn 1", "mp_footsteps 1",
                 "falldamage 1", "mp_weaponstay 1", "mp_friendlyfire 1", "chase_active 1",
                 "cl_download_ingame 0"} +
         initialLines},
    {"SomeFlagsCloseUp",
     [](ServerOptions& o) { o.ul = o.mp_footsteps = o.cl_download_ingame = true; },
     QStringList{"cl_allowupload 1", "mp_footsteps 1", "cl_download_ingame 0"} + initialLines},
    {"EmptyBoxesKeepTheirPrefixBlank",
     [](ServerOptions& o) { o.fraglimit = o.maxplayers = o.gravity = o.maxspectators = ""; },
     QStringList{"mp_fraglimit ", "maxplayers ", "sv_gravity ", "sv_maxspectators ",
                 "hostname My party - KRUN"}},
    {"TextsGoUnchanged",
     [](ServerOptions& o) {
         // No text is trimmed or checked for being a number: " 80 " gives two blanks after
         // sv_gravity and one at the end of the line.
         o.fraglimit = "x9";
         o.maxplayers = "-1";
         o.gravity = " 80 ";
         o.maxspectators = "abcd";
         o.partyname = "  two blanks at the ends  ";
     },
     QStringList{"mp_fraglimit x9", "maxplayers -1", "sv_gravity  80 ", "sv_maxspectators abcd",
                 "hostname   two blanks at the ends  "}},
    {"PasswordOnIsTheLastLine",
     [](ServerOptions& o) {
         // A flag at the front and the password at the back show that the five text lines stay
         // between them.
         o.sv_cheats = true;
         o.password = true;
         o.passwordvalue = "s3cret";
     },
     QStringList{"sv_cheats 1"} + initialLines + QStringList{"sv_password s3cret"}},
    {"PasswordOffWritesNoLineWhateverTheBoxHolds",
     [](ServerOptions& o) { o.passwordvalue = "s3cret"; }, initialLines},
};

INSTANTIATE_TEST_SUITE_P(, ServerCfgLines, ::testing::ValuesIn(linesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerCfgBytes, EveryLineEndsInCrLf) {
    ServerOptions options = initialOptions();
    options.dl = true;
    // Written out as a literal and not built by a helper, because other tests take serverCfgBytes
    // as their measure. The last line has its line end too.
    EXPECT_EQ(serverCfgBytes(options), QByteArray("cl_allowdownload 1\r\nmp_fraglimit 0\r\n"
                                                  "maxplayers 32\r\nsv_gravity 800\r\n"
                                                  "sv_maxspectators 0\r\n"
                                                  "hostname My party - KRUN\r\n"));
}

TEST(ServerCfgPath, FollowsTheDataFolderDirectly) {
    // The name is appended as it is, so the folder must bring its own slash; without one, "error!"
    // turns into "error!krun.cfg".
    EXPECT_EQ(serverCfgPath("/games/Half Life/valve/"), "/games/Half Life/valve/krun.cfg");
    EXPECT_EQ(serverCfgPath("error!"), "error!krun.cfg");
}

class ServerCfgFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath("krun.cfg"); }
    QTemporaryDir dir;
};

TEST_F(ServerCfgFile, ASecondShorterWriteReplacesTheWholeFile) {
    ServerOptions full = initialOptions();
    full.dl = full.ul = full.chase_active = full.password = true;
    // The first file has to be the longer one: if the second write did not cut it off, the rest of
    // the old text would remain behind the new one.
    full.partyname = "A much longer party name than the next one";
    full.passwordvalue = "s3cret";
    ASSERT_TRUE(WriteServerCfg(path(), full).ok);
    ASSERT_EQ(readFile(path()), serverCfgBytes(full));

    ServerOptions shorter = initialOptions();
    shorter.partyname = "p";
    const ServerCfgWrite written = WriteServerCfg(path(), shorter);
    EXPECT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(readFile(path()), serverCfgBytes(shorter));
}

TEST_F(ServerCfgFile, OnlyItsOwnerMayReadOrWriteIt) {
    // An earlier file that anybody could read is narrowed too: it holds the password.
    writeFile(path(), "old\r\n");
    // Gives the old file read rights for group and others, so the first round shows that replacing
    // a file does not hand its wider rights on to the new one.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
    for (int write = 0; write < 2; ++write) {
        ASSERT_TRUE(WriteServerCfg(path(), initialOptions()).ok);
        // The owner's, the group's and the others' bits; the "user" bits only restate ours.
        EXPECT_EQ(QFile::permissions(path()) & 0xf0ff,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << "write " << write;
        QFile::remove(path()); // the second round creates the file afresh
    }
}

TEST_F(ServerCfgFile, AFailedWriteNamesThePathAndTheReasonAndLeavesWhatWasThere) {
    QDir(dir.path()).mkdir("in the way");
    QDir(dir.path()).mkdir("in the way/krun.cfg");
    const QString readOnly = dir.filePath("read-only/krun.cfg");
    writeFile(readOnly, "old\r\n");
    // The folder stays writable, so a writer that replaced the file by a new one could get past
    // the read-only mark. The old contents are checked below for that reason.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const struct {
        const char* name;
        QString path;
    } targets[] = {
        {"missing folder", dir.filePath("no such folder/krun.cfg")},
        {"a folder in the way", dir.filePath("in the way/krun.cfg")},
        {"a read-only file", readOnly},
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target.name);
        const ServerCfgWrite written = WriteServerCfg(target.path, initialOptions());
        EXPECT_FALSE(written.ok);
        EXPECT_TRUE(written.error.startsWith("The server configuration file " + target.path +
                                             " cannot be written: "))
            << written.error.toStdString();
        // The fixed text and the path are counted together; a longer message must have at least
        // one character of reason after the colon.
        EXPECT_GT(written.error.size(),
                  QString("The server configuration file  cannot be written: ").size() +
                      target.path.size())
            << "the reason is missing";
    }
    // A failed write creates no folder, and the folder named krun.cfg is still a folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no such folder")));
    EXPECT_TRUE(QFileInfo(dir.filePath("in the way/krun.cfg")).isDir());
    EXPECT_EQ(readFile(readOnly), "old\r\n");
    EXPECT_EQ(QDir(dir.filePath("read-only")).entryList(QDir::Files), QStringList{"krun.cfg"})
        << "no temporary file is left behind";
}

TEST_F(ServerCfgFile, AFolderThatRefusesNewFilesGetsTheFileWrittenInPlaceStillOwnerOnly) {
    // A game folder that the user may not create files in, holding a krun.cfg that others could
    // read and one that is read-only.
    const QString folder = dir.filePath("valve");
    const QString cfg = folder + "/krun.cfg";
    const QString readOnly = folder + "/read-only.cfg";
    writeFile(cfg, "old\r\n");
    QFile::setPermissions(cfg, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
    writeFile(readOnly, "old\r\n");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // Comes after both files are in place, since none can be created once the folder refuses.
    // Where the system cannot provide such a folder, the test is skipped instead of failing.
    const RefusingFolder refusing(dir.path(), folder);
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();

    ServerOptions options = initialOptions();
    options.password = true;
    options.passwordvalue = "s3cret";
    // The write runs as the user whom the folder refuses; the result is read back outside that
    // call.
    const ServerCfgWrite written = refusing.asUser([&] { return WriteServerCfg(cfg, options); });
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(readFile(cfg), serverCfgBytes(options));
    EXPECT_EQ(QFile::permissions(cfg) & 0xf0ff, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The same two names as before: the write went into the existing file and added no other
    // visible one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"krun.cfg", "read-only.cfg"}));

    const ServerCfgWrite refused =
        refusing.asUser([&] { return WriteServerCfg(readOnly, options); });
    EXPECT_FALSE(refused.ok);
    // Writing in place is no way round the read-only mark, and here the reason is a fixed text, so
    // the whole message can be compared.
    EXPECT_EQ(refused.error, "The server configuration file " + readOnly +
                                 " cannot be written: the file is read-only");
    EXPECT_EQ(readFile(readOnly), "old\r\n");
}

TEST_F(ServerCfgFile, AFullDiskNamesTheSystemsReasonAndKeepsTheEarlierFile) {
    const QString folder = dir.filePath("valve");
    QDir().mkpath(folder);
    const SmallFileSystem disk(folder);
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    const QString cfg = folder + "/krun.cfg";
    // Has to be written before fill() takes up the remaining space.
    writeFile(cfg, "old\r\n");
    disk.fill();

    const ServerCfgWrite written = WriteServerCfg(cfg, initialOptions());
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, "The server configuration file " + cfg +
                                 " cannot be written: No space left on device");
    // The old five bytes must survive, so the earlier file may not be emptied before the new
    // contents are known to fit.
    EXPECT_EQ(readFile(cfg), "old\r\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"filler", "krun.cfg"}));
}

} // namespace
