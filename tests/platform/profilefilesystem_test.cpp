/*
 * Checks how profile::writeString behaves when the file system gets in the way. One test runs it
 * in a folder that takes no new files, where it must still succeed, the other on a full disk,
 * where it must fail and leave the old content. Both skip themselves when their helper reports
 * that it is unavailable.
 */
#include "formstest.h"
#include "refusingfolder.h"
#include "smallfilesystem.h"

#include "platform/profile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The profile writer against a folder that takes no new files and a disk that is full.
namespace {

class ProfileFileSystem : public ::testing::Test {
protected:
    QString folder() const { return dir.filePath("program"); }
    QString file() const { return folder() + "/krun.ini"; }
    // Hidden entries are included, so a temporary file left behind by the writer would show.
    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

const QByteArray delivered = "[MISC]\r\nfirstuse=yes\r\n";

TEST_F(ProfileFileSystem, AFolderThatRefusesNewFilesGetsTheFileWrittenInPlace) {
    writeFile(file(), delivered);
    const RefusingFolder refusing(dir.path(), folder());
    if (!refusing.unavailable().isEmpty())
        GTEST_SKIP() << refusing.unavailable().toStdString();

    // Only the write runs through asUser; the checks after it run as the test itself.
    const profile::WriteResult written = refusing.asUser(
        [&] { return profile::writeString("MISC", "firstuse", QString("no"), file()); });
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_EQ(readFile(file()), "[MISC]\r\nfirstuse=no\r\n");
    EXPECT_EQ(entries(), QStringList{"krun.ini"});
}

TEST_F(ProfileFileSystem, AFullDiskNamesTheSystemsReasonAndKeepsTheFile) {
    QDir().mkpath(folder());
    const SmallFileSystem disk(folder());
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    // Must come before fill(), while there is still room for the file.
    writeFile(file(), delivered);
    disk.fill();

    const profile::WriteResult written =
        profile::writeString("GAMEDIR", "maps", QString("/games/valve/maps"), file());
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error.toStdString(),
              (file() + " cannot be written: No space left on device").toStdString());
    EXPECT_EQ(readFile(file()), delivered);
    EXPECT_EQ(entries(), QStringList({"filler", "krun.ini"}));
}

} // namespace
