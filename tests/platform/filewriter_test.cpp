/*
 * Checks writeWholeFile, which gives a file new content as a whole, in an ordinary folder, in one
 * that refuses new files, on a full disk and with both troubles at once. The tests look at the
 * outcome and its reason, the content, the mode and the folder's entries, so that a leftover
 * temporary file shows. Where the folder refuses new files, the file has to be written in place
 * and keep its inode. Such a folder or a small disk cannot be had everywhere; the tests that need
 * one then skip themselves.
 */
#include "formstest.h"
#include "refusingfolder.h"
#include "smallfilesystem.h"

#include "platform/filewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using P = QFileDevice;

// The owner's, the group's and the others' bits of a file's permissions; Qt's "user" bits only
// restate one of them.
P::Permissions modeOf(const QString& path) {
    // The mask clears 0x0f00, the "user" bits. fromMode never sets them, so with them left in no
    // comparison would match.
    return QFile::permissions(path) & P::Permissions(0xf0ff);
}

P::Permissions fromMode(int mode) {
    P::Permissions permissions;
    // The place in the array is the bit's number in the mode, from 0 (others execute) to 8 (owner
    // read). 0640 has bits 5, 7 and 8 and gives ReadGroup, WriteOwner and ReadOwner. Qt numbers
    // its flags differently, so a cast would not do.
    const P::Permission bits[] = {P::ExeOther, P::WriteOther, P::ReadOther,
                                  P::ExeGroup, P::WriteGroup, P::ReadGroup,
                                  P::ExeOwner, P::WriteOwner, P::ReadOwner};
    for (int bit = 0; bit < 9; ++bit)
        if (mode & (1 << bit))
            permissions |= bits[bit];
    return permissions;
}

ino_t inodeOf(const QString& path) {
    // Starts as zeros, so a file that cannot be examined gives inode 0.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

// The umask can only be read by setting another one. For that moment it is 0 for the whole
// process, so no other thread should create files meanwhile.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

class WholeFileWrite : public ::testing::Test {
protected:
    QString folder() const { return dir.filePath("folder"); }
    QString file() const { return folder() + "/krun.ini"; }
    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The file with this content and mode, in a folder of its own.
    void place(const QByteArray& content, int mode) const {
        // Content first: a mode such as 0444 would keep an ordinary user from writing it
        // afterwards. Setting the mode explicitly also makes it independent of the umask.
        writeFile(file(), content);
        QFile::setPermissions(file(), fromMode(mode));
    }

    QTemporaryDir dir;
};

struct ModeCase {
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    std::optional<int> existing; // the earlier file's mode, if there is one
    std::optional<int> asked;    // the permissions the writer asks for
    int expected;
};

// googletest finds this through the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class WrittenMode : public WholeFileWrite, public ::testing::WithParamInterface<ModeCase> {};

// Permissions asked for win over the earlier file's mode, and that wins over the umask, which
// counts only for a new file without options.
TEST_P(WrittenMode, FollowsTheUmaskTheEarlierFileOrTheOptions) {
    const ModeCase& c = GetParam();
    QDir().mkpath(folder());
    if (c.existing)
        place("earlier content", *c.existing);
    FileWriteOptions options;
    if (c.asked)
        options.permissions = fromMode(*c.asked);

    const FileWriteOutcome written = writeWholeFile(file(), "new", options);
    ASSERT_TRUE(written.ok) << written.reason.toStdString();
    EXPECT_EQ(readFile(file()), "new");
    EXPECT_EQ(modeOf(file()), fromMode(c.expected));
    EXPECT_EQ(entries(), QStringList{"krun.ini"}) << "no temporary file is left behind";
}

// The first case computes its mode from the umask in force, for example 0666 & ~022 = 0644, so it
// holds on any machine. 0604 is a mode that the common masks 022 and 077 would not produce, so it
// must come from the earlier file.
INSTANTIATE_TEST_SUITE_P(
    , WrittenMode,
    ::testing::Values(ModeCase{"NewFile", std::nullopt, std::nullopt,
                               static_cast<int>(0666 & ~currentUmask())},
                      ModeCase{"ExistingFileKeepsItsMode", 0604, std::nullopt, 0604},
                      ModeCase{"NewFileWithPermissions", std::nullopt, 0600, 0600},
                      ModeCase{"ExistingFileTakesThePermissions", 0644, 0600, 0600}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the folder refuses new files.

struct InPlaceCase {
    const char* name;
    QByteArray earlier;
    int mode;
    std::optional<int> asked;
    QByteArray next;
    int expected;
};

void PrintTo(const InPlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class InPlace : public WholeFileWrite, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(InPlace, WritesTheFileWhereItStands) {
    const InPlaceCase& c = GetParam();
    place(c.earlier, c.mode);
    // Noted beforehand: a new file renamed over the old one would bring another inode, while a
    // write in place keeps it.
    const ino_t inode = inodeOf(file());
    const RefusingFolder refusing(dir.path(), folder());
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();
    FileWriteOptions options;
    if (c.asked)
        options.permissions = fromMode(*c.asked);

    // Only the write runs as the other user; preparation and checks keep the test's own rights.
    const FileWriteOutcome written =
        refusing.asUser([&] { return writeWholeFile(file(), c.next, options); });
    ASSERT_TRUE(written.ok) << written.reason.toStdString();
    EXPECT_EQ(inodeOf(file()), inode) << "the file was replaced, not written in place";
    EXPECT_EQ(modeOf(file()), fromMode(c.expected));
    EXPECT_EQ(entries(), QStringList{"krun.ini"});
    // After the mode check, because it changes the mode: a file of 0200 could not be read back by
    // an ordinary owner.
    QFile::setPermissions(file(), QFile::permissions(file()) | P::ReadOwner);
    EXPECT_EQ(readFile(file()), c.next);
}

// 20002 bytes. The full-disk test in place uses it too and needs it to outgrow the block that the
// earlier content occupies.
const QByteArray longer = QByteArray(20000, 'n') + "\r\n";

// The shorter text shows whether the old tail is cut off: without that, the file would read
// "short\r\nlonger earlier content\r\n".
INSTANTIATE_TEST_SUITE_P(
    , InPlace,
    ::testing::Values(
        InPlaceCase{"ShorterThanBefore", "a much longer earlier content\r\n", 0640, std::nullopt,
                    "short\r\n", 0640},
        InPlaceCase{"LongerThanBefore", "x\r\n", 0644, std::nullopt, longer, 0644},
        InPlaceCase{"Empty", "x\r\n", 0644, std::nullopt, "", 0644},
        InPlaceCase{"WritableButNotReadable", "earlier\r\n", 0200, std::nullopt, "new\r\n", 0200},
        InPlaceCase{"TakesThePermissionsFirst", "earlier\r\n", 0664, 0600, "new\r\n", 0600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeFileWrite, ARefusingFolderStillRefusesANewFileAndAReadOnlyOne) {
    QDir().mkpath(folder());
    // Made and marked read-only before the folder starts to refuse new files.
    writeFile(folder() + "/read-only.ini", "earlier\r\n");
    QFile::setPermissions(folder() + "/read-only.ini", fromMode(0444));
    const RefusingFolder refusing(dir.path(), folder());
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();

    const FileWriteOutcome created =
        refusing.asUser([&] { return writeWholeFile(file(), "new\r\n"); });
    EXPECT_FALSE(created.ok);
    // The system's own text for the error has to reach the caller unchanged.
    EXPECT_EQ(created.reason.toStdString(), "Permission denied");
    const FileWriteOutcome replaced =
        refusing.asUser([&] { return writeWholeFile(folder() + "/read-only.ini", "new\r\n"); });
    EXPECT_FALSE(replaced.ok);
    EXPECT_FALSE(replaced.reason.isEmpty());
    EXPECT_EQ(readFile(folder() + "/read-only.ini"), "earlier\r\n");
    // The refused krun.ini must not exist, not even empty.
    EXPECT_EQ(entries(), QStringList{"read-only.ini"});
}

// On a full disk.

struct FullDiskCase {
    const char* name;
    QByteArray next;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

class FullDisk : public WholeFileWrite, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDisk, NamesTheReasonAndLeavesTheEarlierFileAlone) {
    QDir().mkpath(folder());
    const SmallFileSystem disk(folder());
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    // Placed while there is still room. fill() then uses up the rest, and what it writes appears
    // among the entries as "filler".
    place("earlier\r\n", 0644);
    disk.fill();

    const FileWriteOutcome written = writeWholeFile(file(), GetParam().next);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason.toStdString(), "No space left on device");
    EXPECT_EQ(readFile(file()), "earlier\r\n");
    EXPECT_EQ(entries(), QStringList({"filler", "krun.ini"})) << "no temporary file is left";
}

// A write smaller than Qt's buffer fails only when the buffer would be flushed, one larger
// than the space left fails on its own.
INSTANTIATE_TEST_SUITE_P(, FullDisk,
                         ::testing::Values(FullDiskCase{"SmallWrite", "new\r\n"},
                                           FullDiskCase{"LargeWrite", QByteArray(200000, 'n')}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FullDiskInPlaceCase {
    const char* name;
    int mode;
    std::optional<QByteArray> left; // what the file holds afterwards, where that is known
    std::string reason;
};

void PrintTo(const FullDiskInPlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class FullDiskInPlace : public WholeFileWrite,
                        public ::testing::WithParamInterface<FullDiskInPlaceCase> {};

// Writing in place spoils the old content as it goes, so it can be restored only from a copy read
// beforehand. A file of mode 0200 gives no such copy, and the reason has to say so.
TEST_P(FullDiskInPlace, PutsTheEarlierContentBackOrSaysItCannot) {
    const FullDiskInPlaceCase& c = GetParam();
    QDir().mkpath(folder());
    const SmallFileSystem disk(folder());
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    place("earlier\r\n", c.mode);
    disk.fill();
    // Comes after fill(), which needs to add its own file to the folder. Being declared last, it
    // is also undone first, before the disk goes.
    const RefusingFolder refusing(dir.path(), folder());
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();

    // More than the block that the file already holds, so that the write runs out of space.
    const FileWriteOutcome written =
        refusing.asUser([&] { return writeWholeFile(file(), longer); });
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason.toStdString(), c.reason);
    // For the write-only file the remaining content is not defined, so only the reason is checked.
    if (c.left) {
        EXPECT_EQ(readFile(file()), *c.left);
    }
    EXPECT_EQ(entries(), QStringList({"filler", "krun.ini"}));
}

INSTANTIATE_TEST_SUITE_P(
    , FullDiskInPlace,
    ::testing::Values(FullDiskInPlaceCase{"Readable", 0644, "earlier\r\n",
                                          "No space left on device"},
                      // Without the right to read it the earlier content cannot be kept aside.
                      FullDiskInPlaceCase{"WriteOnly", 0200, std::nullopt,
                                          "No space left on device; what the file held before "
                                          "could not be put back"}),
    [](const auto& info) { return std::string(info.param.name); });

// The permissions have to be narrowed before the first byte is written. Otherwise "secret" would
// already stand in a file that anybody may read when narrowing it fails.
TEST_F(WholeFileWrite, InPlaceAFileWhosePermissionsCannotBeSetIsLeftAlone) {
    // Only root may give a file to another owner, and the write must then run as somebody who is
    // not that owner.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another owner in the folder takes root to make";
    place("earlier\r\n", 0666);
    const RefusingFolder refusing(dir.path(), folder());
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();
    // Anybody may write the file, but only its owner, root, may narrow it.
    ASSERT_EQ(::chown(QFile::encodeName(file()).constData(), 0, 0), 0);

    const FileWriteOutcome written = refusing.asUser([&] {
        return writeWholeFile(file(), "secret\r\n", {.permissions = P::ReadOwner | P::WriteOwner});
    });
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.reason.toStdString(), "Operation not permitted");
    EXPECT_EQ(readFile(file()), "earlier\r\n");
    // Neither content nor mode may have changed, although mode 0666 would have allowed the write
    // itself.
    EXPECT_EQ(modeOf(file()), fromMode(0666));
}

} // namespace
