/*
 * Runs an archive lister end to end: the fixture stores an archive built in memory as pak0.pak in
 * a temporary folder and calls PackExtract, and the tests compare the result code, out.txt and the
 * folder's entries. The cases of a table share one folder, so a round that needs a fresh output
 * clears or rewrites it first. Umask and file-size limit belong to the whole process and are put
 * back after use. Two tests go below PackExtract: one takes the output file through open, write,
 * and discard or commit, the other records which bytes the directory reader asks for.
 */
#include "outputfile.h"
#include "pack.h"
#include "pakbuilder.h"
#include "pakreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace pak::builder;

namespace {

// Goes by the string's size, not by its first NUL, so the zero bytes inside an archive survive.
QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// The permission bits of the file at `path`, or -1 when there is none; links are not followed.
int modeOf(const QString& path) {
    struct stat status;
    // The mask drops the file type but keeps setuid, setgid and sticky, so one of these set by
    // mistake shows as a mismatch too.
    return ::lstat(path.toLocal8Bit().constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// What the symbolic link at `path` holds; empty when it is none.
QString linkText(const QString& path) {
    char text[4096];
    // readlink adds no terminating NUL; the text ends where the returned size says. A regular file
    // or a missing path gives -1 and so an empty text.
    const ssize_t size = ::readlink(path.toLocal8Bit().constData(), text, sizeof text);
    return size < 0 ? QString() : QString::fromLocal8Bit(text, size);
}

// For trace messages: 420 becomes "0644", and -1, a file that does not exist, becomes "none".
std::string octal(int mode) {
    return mode < 0 ? "none" : "0" + QString::number(mode, 8).toStdString();
}

// chmod sets the mode exactly, whatever the umask. A failed ASSERT leaves only this helper; the
// calling test is marked as failed but goes on.
void changeMode(const QString& path, int mode) {
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), mode_t(mode)), 0) << path.toStdString();
}

// Sets the umask while it lives.
class Umask {
public:
    // umask returns the earlier mask while it sets the new one, so one call does both. As the
    // destructor puts it back, a test that an ASSERT ends early does not pass its mask on to the
    // next.
    explicit Umask(mode_t mask) : earlier_(::umask(mask)) {}
    ~Umask() { ::umask(earlier_); }
    // A copy would put the earlier mask back a second time, perhaps while another mask is meant to
    // hold.
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t earlier_;
};

// googletest makes a new fixture object for each test, so every test starts with an empty folder
// of its own, deleted with the object.
class PackLibrary : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
    std::string local(const QString& path) const { return path.toLocal8Bit().toStdString(); }

    // An existing file is emptied, not replaced: it keeps its mode, and writing fails if that mode
    // forbids it.
    void write(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A file that is missing or cannot be opened reads as empty, just like an empty one. Where the
    // difference matters, a test has to check existence or widen the mode first.
    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lists `archive` into out.txt; the result of PackExtract.
    int extract(const std::string& archive, const char* type) {
        // Each call overwrites pak0.pak, so a loop can try one archive after another in the same
        // folder.
        write(pakPath(), bytesOf(archive));
        return PackExtract(local(pakPath()).c_str(), local(outPath()).c_str(), type);
    }
    QString pakPath() const { return path("pak0.pak"); }
    QString outPath() const { return path("out.txt"); }

    // The folder (the test's own, or one inside it) holds nothing but these files: no temporary
    // file stays behind.
    void expectOnly(QStringList names, const QString& inside = {}) const {
        // Both lists are sorted by name, so callers may give the names in any order.
        names.sort();
        // Hidden brings in names that begin with a dot, as a temporary file's may; System brings
        // in FIFOs and links that lead nowhere, which would otherwise be left out without a word.
        EXPECT_EQ(
            QDir(inside.isEmpty() ? folder_.path() : path(inside))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDir::Name),
            names);
    }

    QTemporaryDir folder_;
};

// The order counts: listings follow it, and the malformed archives below reach entries 0 to 4 by
// index. Two names test where an extension starts: in gfx/env/dir.bsp/sky the ".bsp" belongs to a
// folder, and readme has no dot at all.
const std::vector<Entry> severalTypes = {
    {"maps/crossfire.bsp", 40},
    {"sound/ambience/wind.WAV", 16},
    {"models/player.mdl", 24},
    {"maps/boot_camp.BsP", 8},
    {"readme", 0},
    {"gfx/env/dir.bsp/sky", 4},
    {"maps/my map.bsp", 12},
    {"data/archive.tar.gz", 3},
    {"cfg/x.a.b", 2},
    {"cfg/y.a/b", 5},
    {std::string(51, 'n') + ".bsp", 1},         // 55 bytes: its NUL is the 56th
    {"maps/caf\xc3\xa9\x80\x9f\xff ~!.bsp", 6}, // any byte but CR and LF passes as it is
};

// Found by its 55 bytes (51 and ".bsp") instead of a fixed number, so entries can be added before
// it. It must stand after severalTypes, since constants of one file are initialised in the order
// they are written.
const std::size_t longNameIndex =
    std::find_if(severalTypes.begin(), severalTypes.end(),
                 [](const Entry& entry) { return entry.name.size() == 55; }) -
    severalTypes.begin();

TEST_F(PackLibrary, ListsTheEntriesOfOneTypeWhateverTheirLetterCase) {
    // Five of the twelve entries, in the archive's order, each with its name as stored, a space,
    // the decimal length and CRLF. The type's letter case must not change a byte of it.
    const QByteArray bsp =
        bytesOf("maps/crossfire.bsp 40\r\nmaps/boot_camp.BsP 8\r\n"
                "maps/my map.bsp 12\r\n" +
                std::string(51, 'n') + ".bsp 1\r\nmaps/caf\xc3\xa9\x80\x9f\xff ~!.bsp 6\r\n");
    struct Case {
        std::vector<Entry> entries;
        const char* type;
        QByteArray listing;
    };
    // For "b" only cfg/x.a.b counts: in cfg/y.a/b the last dot stands before the last slash, so
    // that name has no extension.
    const Case cases[] = {
        {severalTypes, "bsp", bsp},
        {severalTypes, "BSP", bsp},
        {severalTypes, "bSp", bsp},
        {severalTypes, "wav", "sound/ambience/wind.WAV 16\r\n"},
        {severalTypes, "Mdl", "models/player.mdl 24\r\n"},
        {severalTypes, "gz", "data/archive.tar.gz 3\r\n"},
        // Not the last extension, or only part of it: no match.
        {severalTypes, "tar", ""},
        {severalTypes, "sp", ""},
        {severalTypes, "txt", ""},
        {severalTypes, "b", "cfg/x.a.b 2\r\n"},
        // An extension holds no '.' or '/'.
        {severalTypes, "a.b", ""},
        {severalTypes, "a/b", ""},
        {{}, "bsp", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this an out.txt left by the case before would satisfy the check that the file
        // exists.
        QFile::remove(outPath());
        ASSERT_EQ(extract(archive(c.entries), c.type), PACK_OK);
        ASSERT_TRUE(QFile::exists(outPath())) << "no match still gives an empty file";
        EXPECT_EQ(read(outPath()), c.listing);
        expectOnly({"out.txt", "pak0.pak"});
    }
}

// 3000 entries of 64 bytes make a directory of 192000 bytes, and the 2000 that match give a
// listing of nearly 100 kB, so entries lost or doubled where one portion meets the next would
// show.
TEST_F(PackLibrary, ListsLargeDirectoriesWhole) {
    // More entries than the reader takes at once, and more listing than it hands on at once.
    std::vector<Entry> entries;
    QByteArray expected;
    // Entry 4 gives "entry4.mdl 4" (4 % 3 is 1, 4 % 5 is 4); entry 3 is a .wav and stays out.
    // Lengths change from entry to entry, so a name paired with its neighbour's length is noticed.
    for (int i = 0; i < 3000; ++i) {
        const std::string name = "models/a-rather-long-folder-name/entry" + std::to_string(i) +
                                 (i % 3 ? ".mdl" : ".wav");
        entries.push_back({name, static_cast<std::uint32_t>(i % 5)});
        if (i % 3)
            expected += bytesOf(name + " " + std::to_string(i % 5) + "\r\n");
    }
    ASSERT_EQ(extract(archive(entries), "mdl"), PACK_OK);
    EXPECT_EQ(read(outPath()), expected);
}

// The archive of severalTypes, changed by `change`.
std::string broken(const std::function<void(std::string&)>& change) {
    // Built anew on each call, so a change never reaches another case.
    std::string bytes = archive(severalTypes);
    change(bytes);
    return bytes;
}

// Some of these flaws sit behind entries that already matched "bsp", the last entry's for one. The
// earlier listing must survive even then, so no line may reach out.txt before the whole directory
// has passed.
TEST_F(PackLibrary, RefusesMalformedArchivesAndKeepsTheEarlierListing) {
    const std::string good = archive(severalTypes);
    const std::size_t size = good.size();
    struct Case {
        const char* name;
        std::string bytes;
        int result;
    };
    // The header takes 12 bytes, and the directory runs to the archive's last byte, so losing one
    // byte already cuts it. An entry is 64 bytes: 56 for the name with its NUL, then the offset at
    // 56 and the length at 60.
    const Case cases[] = {
        {"empty file", "", PACK_ERROR_EMPTY},
        {"cut in the magic", "PAC", PACK_ERROR_TRUNCATED},
        {"cut in the header", good.substr(0, 11), PACK_ERROR_TRUNCATED},
        {"wrong magic", broken([](std::string& b) { b[0] = 'p'; }), PACK_ERROR_MAGIC},
        {"cut in the directory", good.substr(0, size - 1), PACK_ERROR_DIRECTORY_OUTSIDE},
        {"directory offset past the end",
         broken([&](std::string& b) { put32(b, directoryOffsetField, std::uint32_t(size) + 1); }),
         PACK_ERROR_DIRECTORY_OUTSIDE},
        {"directory length past the end", broken([](std::string& b) {
             // Thirteen entries claimed where there are twelve: 832 bytes instead of 768. That is
             // still a multiple of 64, so only the check against the file's end can refuse it.
             put32(b, directoryLengthField, std::uint32_t(64 * (severalTypes.size() + 1)));
         }),
         PACK_ERROR_DIRECTORY_OUTSIDE},
        {"directory past 4 GB", broken([](std::string& b) {
             // The end is 0xffffffc0 + 0x80 = 0x100000040. Added in 32 bits it would wrap to 0x40,
             // which looks like a place inside the file, so the sum needs more than 32 bits.
             put32(b, directoryOffsetField, 0xffffffc0u);
             put32(b, directoryLengthField, 0x80);
         }),
         PACK_ERROR_DIRECTORY_OUTSIDE},
        {"directory not whole entries", broken([](std::string& b) {
             // 64 * 11 + 1 = 705 bytes, less than the real 768: the directory stays inside the
             // file and only the odd byte is wrong.
             put32(b, directoryLengthField, std::uint32_t(64 * (severalTypes.size() - 1) + 1));
         }),
         PACK_ERROR_DIRECTORY_SIZE},
        {"name without its NUL",
         broken([](std::string& b) { b.replace(entryAt(b, 4), 56, std::string(56, 'n')); }),
         PACK_ERROR_NAME},
        // A CR or LF would break the name's line, or forge one.
        {"LF in a name", broken([](std::string& b) { b[entryAt(b, 2) + 3] = '\n'; }),
         PACK_ERROR_NAME},
        {"CR late in a name",
         broken([](std::string& b) { b[entryAt(b, longNameIndex) + 50] = '\r'; }), PACK_ERROR_NAME},
        {"forged line in a name",
         broken([](std::string& b) { b.replace(entryAt(b, 0) + 4, 8, "x 1\r\nmap"); }),
         PACK_ERROR_NAME},
        {"entry starting past the end",
         broken([&](std::string& b) { put32(b, entryAt(b, 3) + 56, std::uint32_t(size) + 1); }),
         PACK_ERROR_ENTRY_OUTSIDE},
        {"entry reaching one byte past the end", broken([&](std::string& b) {
             // The entry starts at 0, well inside, so only its end gives it away; a length one
             // smaller would stop exactly at the file's end.
             const std::size_t last = entryAt(b, severalTypes.size() - 1);
             put32(b, last + 56, 0);
             put32(b, last + 60, std::uint32_t(size) + 1);
         }),
         PACK_ERROR_ENTRY_OUTSIDE},
        {"entry past 4 GB", broken([](std::string& b) {
             // Here too the sum wraps in 32 bits: 0xfffffff0 + 0x20 = 0x100000010, which would
             // pass as 0x10.
             put32(b, entryAt(b, 1) + 56, 0xfffffff0u);
             put32(b, entryAt(b, 1) + 60, 0x20);
         }),
         PACK_ERROR_ENTRY_OUTSIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each case, so one that spoils the listing does not make the following
        // ones fail as well.
        write(outPath(), "earlier listing\r\n");
        EXPECT_EQ(extract(c.bytes, "bsp"), c.result);
        EXPECT_EQ(read(outPath()), "earlier listing\r\n");
        expectOnly({"out.txt", "pak0.pak"});
    }
}

TEST_F(PackLibrary, AcceptsWhatIsOddButWithinTheFile) {
    std::string zeroAtEnd = archive({{"maps/a.bsp", 3}});
    // An offset equal to the file's size with length 0 ends at the size, not past it, and is
    // accepted; the test above refuses the same offset plus one.
    put32(zeroAtEnd, entryAt(zeroAtEnd, 0) + 56, std::uint32_t(zeroAtEnd.size()));
    put32(zeroAtEnd, entryAt(zeroAtEnd, 0) + 60, 0);
    // An empty name has no extension: it is passed over without an error and the entry after it is
    // still listed.
    std::string emptyName = archive({{"", 0}, {"b.bsp", 1}});
    const std::pair<std::string, QByteArray> cases[] = {
        {zeroAtEnd, "maps/a.bsp 0\r\n"},
        {emptyName, "b.bsp 1\r\n"},
        {header(12, 0), ""},
    };
    for (const auto& [bytes, listing] : cases) {
        ASSERT_EQ(extract(bytes, "bsp"), PACK_OK);
        EXPECT_EQ(read(outPath()), listing);
    }
}

TEST_F(PackLibrary, ListsControlCharactersOtherThanCrAndLfAsTheyStand) {
    // One of each kind, some past the first eight bytes, one in the name's last word.
    std::string controls;
    // NUL is left out because it would end the name. That leaves 29 characters: the first 15, up
    // to 0x11, go into one name, the other 14 into the next together with 0x7f.
    for (int c = 1; c < 0x20; ++c)
        if (c != '\r' && c != '\n')
            controls += static_cast<char>(c);
    const std::vector<Entry> entries = {
        {"maps/tab\there.bsp", 1},
        {"maps/" + controls.substr(0, 15) + ".bsp", 2},
        {"maps/" + controls.substr(15) + "\x7f.bsp", 3},
        {std::string(44, 'n') + "\x1b[31m\x7f\x08.bsp", 4}, // 55 bytes
        {"maps/after-the-nul.bsp", 5},
    };
    // Entry 4's name has 22 bytes and its NUL is at offset 22, so the four bytes put at 23 to 26
    // lie behind the NUL and still inside the 56-byte field.
    std::string bytes = archive(entries);
    // What follows a name's NUL is padding, a CR or LF there included.
    bytes.replace(entryAt(bytes, 4) + 23, 4, "\r\n\r\n");
    QByteArray listing;
    for (const Entry& entry : entries)
        listing += bytesOf(entry.name + " " + std::to_string(entry.length) + "\r\n");
    ASSERT_EQ(extract(bytes, "bsp"), PACK_OK);
    EXPECT_EQ(read(outPath()), listing);
}

TEST_F(PackLibrary, RefusesBadArgumentsAndPlacesWithoutWriting) {
    // The table below holds bare pointers into these strings, so they need names of their own; the
    // pointer into a temporary would dangle once its statement ended.
    const std::string pak = local(pakPath());
    const std::string out = local(outPath());
    const std::string folder = local(path("folder"));
    // The archive is good, so each refusal can only come from the argument or place the case
    // names.
    write(pakPath(), bytesOf(archive(severalTypes)));
    ASSERT_TRUE(QDir().mkdir(path("folder")));
    struct Case {
        const char* name;
        const char* pak;
        const char* out;
        const char* type;
        int result;
    };
    const std::string missingFolderOut = local(path("nowhere/out.txt"));
    const std::string missingPak = local(path("pak1.pak"));
    const Case cases[] = {
        {"no archive text", nullptr, out.c_str(), "bsp", PACK_ERROR_ARGUMENT},
        {"no output text", pak.c_str(), nullptr, "bsp", PACK_ERROR_ARGUMENT},
        {"no type text", pak.c_str(), out.c_str(), nullptr, PACK_ERROR_ARGUMENT},
        {"empty type", pak.c_str(), out.c_str(), "", PACK_ERROR_ARGUMENT},
        {"empty output", pak.c_str(), "", "bsp", PACK_ERROR_ARGUMENT},
        {"missing archive", missingPak.c_str(), out.c_str(), "bsp", PACK_ERROR_OPEN},
        {"archive is a folder", folder.c_str(), out.c_str(), "bsp", PACK_ERROR_OPEN},
        {"output folder missing", pak.c_str(), missingFolderOut.c_str(), "bsp", PACK_ERROR_WRITE},
        {"output is a folder", pak.c_str(), folder.c_str(), "bsp", PACK_ERROR_WRITE},
        {"output is the archive", pak.c_str(), pak.c_str(), "bsp", PACK_ERROR_SAME_FILE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PackExtract(c.pak, c.out, c.type), c.result);
        // out.txt must not appear, not even empty, when the archive turns out to be missing.
        expectOnly({"folder", "pak0.pak"});
        EXPECT_TRUE(QDir(path("folder")).isEmpty());
    }
    // The last case gives the archive as its own output; writing there would have destroyed what
    // is being read.
    EXPECT_EQ(read(pakPath()), bytesOf(archive(severalTypes)));
}

// A small archive and its listing of "bsp".
const std::string smallArchive = archive({{"maps/a.bsp", 3}, {"sound/b.wav", 2}});
const QByteArray smallListing = "maps/a.bsp 3\r\n";

TEST_F(PackLibrary, RefusesAReadOnlyOutputAndLeavesItAsItWas) {
    // The superuser may write any of these, yet each is marked read-only and stays as it is.
    for (const int mode : {0444, 0400, 0555, 0000}) {
        SCOPED_TRACE(octal(mode));
        // Removing takes rights to the folder only, so it works whatever mode the file was left
        // with, and the write after it starts on a new file.
        QFile::remove(outPath());
        write(outPath(), "earlier listing\r\n");
        changeMode(outPath(), mode);
        EXPECT_EQ(extract(smallArchive, "bsp"), PACK_ERROR_WRITE);
        EXPECT_EQ(modeOf(outPath()), mode);
        // Has to follow the mode check. Without it an ordinary user could not read the file of
        // mode 0000, and read would return nothing.
        changeMode(outPath(), 0600);
        EXPECT_EQ(read(outPath()), "earlier listing\r\n");
        expectOnly({"out.txt", "pak0.pak"});
    }
}

TEST_F(PackLibrary, RefusesAnOutputThatIsNoRegularFile) {
    // A plain open for writing waits until somebody reads from the FIFO, so a library that opened
    // it before looking at its type would hang here.
    ASSERT_EQ(::mkfifo(local(outPath()).c_str(), 0644), 0);
    EXPECT_EQ(extract(smallArchive, "bsp"), PACK_ERROR_WRITE);
    struct stat status;
    ASSERT_EQ(::lstat(local(outPath()).c_str(), &status), 0);
    // A finished file renamed over the output would have turned it into a regular file.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    expectOnly({"out.txt", "pak0.pak"});
}

TEST_F(PackLibrary, AnExistingOutputKeepsItsModeAndANewOneFollowsTheUmask) {
    struct Case {
        mode_t umask;
        int existing; // the output's mode before, or -1 when there is no output yet
        int after;
    };
    // A new output gets 0666 without the umask's bits: 0666 & ~027 = 0640. A mode taken over from
    // an existing output is not narrowed: 0664 stays 0664 under 077, and the execute bits of 0755
    // stay too.
    const Case cases[] = {
        {022, -1, 0644}, {077, -1, 0600},   {027, -1, 0640},   {0, -1, 0666},
        {0, 0600, 0600}, {077, 0664, 0664}, {022, 0660, 0660}, {077, 0755, 0755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("umask " + octal(int(c.umask)) + ", output " + octal(c.existing));
        QFile::remove(outPath());
        if (c.existing >= 0) {
            write(outPath(), "earlier listing\r\n");
            changeMode(outPath(), c.existing);
        }
        // Ends with each round, so the next one prepares its output under the ordinary mask.
        const Umask mask(c.umask);
        ASSERT_EQ(extract(smallArchive, "bsp"), PACK_OK);
        EXPECT_EQ(modeOf(outPath()), c.after);
        EXPECT_EQ(read(outPath()), smallListing);
        expectOnly({"out.txt", "pak0.pak"});
    }
}

TEST_F(PackLibrary, WritesThroughASymbolicLinkAndKeepsTheLink) {
    ASSERT_TRUE(QDir().mkdir(path("real")));
    const QString absolute = path("real/list.txt");
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> links; // each link and what it holds
        int targetMode;                                 // -1: real/list.txt does not exist
        int result;
        QStringList inReal; // what the folder real holds afterwards
    };
    // The link to itself never leads to a file, so following links has to end in an error and not
    // go on for ever.
    const Case cases[] = {
        {"relative link", {{"out.txt", "real/list.txt"}}, 0640, PACK_OK, {"list.txt"}},
        {"absolute link", {{"out.txt", absolute}}, 0604, PACK_OK, {"list.txt"}},
        // The second link is relative to its own folder, not to the first link's.
        {"chain of links",
         {{"out.txt", "real/hop"}, {"real/hop", "list.txt"}},
         0600,
         PACK_OK,
         {"hop", "list.txt"}},
        {"link to no file yet", {{"out.txt", "real/list.txt"}}, -1, PACK_OK, {"list.txt"}},
        {"link to a read-only file",
         {{"out.txt", "real/list.txt"}},
         0444,
         PACK_ERROR_WRITE,
         {"list.txt"}},
        {"link to itself", {{"out.txt", "out.txt"}}, -1, PACK_ERROR_WRITE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fixes the mode expected where the target does not exist yet: 0666 & ~022 = 0644.
        const Umask mask(022);
        // System takes in links whose target is missing, which Files alone would leave behind to
        // disturb the next case.
        for (const QString& name : QDir(path("real")).entryList(QDir::Files | QDir::System))
            QFile::remove(path("real/" + name));
        // Removes the link itself, not the file it leads to.
        QFile::remove(outPath());
        for (const auto& [link, to] : c.links)
            ASSERT_EQ(::symlink(to.toLocal8Bit().constData(), local(path(link)).c_str()), 0);
        if (c.targetMode >= 0) {
            write(absolute, "earlier listing\r\n");
            changeMode(absolute, c.targetMode);
        }

        EXPECT_EQ(extract(smallArchive, "bsp"), c.result);
        // linkText is empty for a regular file, so this also fails if the listing took the link's
        // place instead of the target's.
        for (const auto& [link, to] : c.links)
            EXPECT_EQ(linkText(path(link)), to);
        if (c.result == PACK_OK) {
            EXPECT_EQ(modeOf(absolute), c.targetMode >= 0 ? c.targetMode : 0644);
            EXPECT_EQ(read(absolute), smallListing);
        } else if (c.targetMode >= 0) {
            EXPECT_EQ(modeOf(absolute), c.targetMode);
            changeMode(absolute, 0600);
            EXPECT_EQ(read(absolute), "earlier listing\r\n");
        }
        expectOnly({"out.txt", "pak0.pak", "real"});
        expectOnly(c.inReal, "real");
    }
}

TEST_F(PackLibrary, TakesAnOutputNameAsLongAsTheSystemAllows) {
    // Common Linux file systems allow 255 bytes in a name. With 255 there is no room to add a
    // suffix, so a temporary file named after the output could not be created; its name has to be
    // short and independent.
    for (const int length : {255, 256}) {
        SCOPED_TRACE(length);
        const QString name(length, 'o');
        const QString out = QDir(folder_.path()).filePath(name);
        write(pakPath(), bytesOf(smallArchive));
        const int result = PackExtract(local(pakPath()).c_str(), local(out).c_str(), "bsp");
        if (length <= 255) {
            EXPECT_EQ(result, PACK_OK);
            EXPECT_EQ(read(out), smallListing);
            expectOnly({name, "pak0.pak"});
            // The next round expects pak0.pak alone.
            QFile::remove(out);
        } else {
            EXPECT_EQ(result, PACK_ERROR_WRITE);
            expectOnly({"pak0.pak"});
        }
    }
}

// The listing comes to about 119 kB against a limit of 16 KiB, so writing breaks off partway.
TEST_F(PackLibrary, AFailedWriteLeavesTheEarlierListingAndNoTemporaryFile) {
    // A listing far larger than the process may write into one file.
    std::vector<Entry> entries;
    for (int i = 0; i < 3000; ++i)
        entries.push_back({"maps/a-map-with-a-long-name-" + std::to_string(i) + ".bsp", 1});
    // Written before the limit is lowered, as the 192000 bytes of directory would not fit under
    // it; extract() would write the archive too late.
    write(pakPath(), bytesOf(archive(entries)));
    write(outPath(), "earlier listing\r\n");

    rlimit earlier{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &earlier), 0);
    // Only the soft limit goes down. The hard one stays, so the process may raise the soft one
    // again without privileges.
    rlimit small = earlier;
    small.rlim_cur = 16 * 1024;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // library can report.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only kept here and checked once limit and signal are back, since a failing
    // check's report would be written under them too.
    const int result = PackExtract(local(pakPath()).c_str(), local(outPath()).c_str(), "bsp");
    ::setrlimit(RLIMIT_FSIZE, &earlier);
    std::signal(SIGXFSZ, signal);

    EXPECT_EQ(result, PACK_ERROR_WRITE);
    EXPECT_EQ(read(outPath()), "earlier listing\r\n");
    expectOnly({"out.txt", "pak0.pak"});
}

// A rename works only within one file system, and a link may lead into another. The temporary file
// therefore has to stand beside the target, not beside the link.
TEST_F(PackLibrary, TheTemporaryFileIsTheOwnersAloneBesideTheLinksTarget) {
    ASSERT_TRUE(QDir().mkdir(path("real")));
    ASSERT_EQ(::symlink("real/list.txt", local(outPath()).c_str()), 0);
    write(path("real/list.txt"), "earlier listing\r\n");
    changeMode(path("real/list.txt"), 0644);
    // With no umask to help, the 0600 found below can only come from the way the temporary file is
    // created.
    const Umask mask(0);

    // Thrown away: the temporary file goes, the output stays.
    {
        pak::OutputFile output;
        ASSERT_EQ(output.open(local(outPath()).c_str()), PACK_OK);
        ASSERT_TRUE(output.write("listing\r\n"));
        expectOnly({"out.txt", "real"});
        // The folder holds list.txt and one other name, whichever comes first; Hidden is needed in
        // case that name begins with a dot.
        const QStringList inReal = QDir(path("real")).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(inReal.size(), 2);
        const QString temporary = inReal[0] == "list.txt" ? inReal[1] : inReal[0];
        EXPECT_LE(temporary.size(), 16) << "a short name, to leave room for the output's";
        // Nobody else may read a half-written listing, even though the output it will replace is
        // 0644.
        EXPECT_EQ(modeOf(path("real/" + temporary)), 0600);
        output.discard();
        expectOnly({"list.txt"}, "real");
        EXPECT_EQ(read(path("real/list.txt")), "earlier listing\r\n");
    }
    // Kept: it takes the output's mode and place.
    {
        pak::OutputFile output;
        ASSERT_EQ(output.open(local(outPath()).c_str()), PACK_OK);
        ASSERT_TRUE(output.write("listing\r\n"));
        EXPECT_EQ(output.commit(), PACK_OK);
        EXPECT_EQ(read(path("real/list.txt")), "listing\r\n");
        EXPECT_EQ(modeOf(path("real/list.txt")), 0644);
        expectOnly({"list.txt"}, "real");
    }
    // The rename fails: a folder took the output's place meanwhile.
    {
        // With the file gone, open finds nothing to object to. The folder made between open and
        // commit then blocks the rename, as a file cannot be renamed over a folder.
        QFile::remove(path("real/list.txt"));
        pak::OutputFile output;
        ASSERT_EQ(output.open(local(outPath()).c_str()), PACK_OK);
        ASSERT_TRUE(output.write("listing\r\n"));
        ASSERT_TRUE(QDir().mkdir(path("real/list.txt")));
        EXPECT_EQ(output.commit(), PACK_ERROR_WRITE);
        // commit has to remove the temporary file itself when it fails; list.txt here is the
        // folder.
        expectOnly({"list.txt"}, "real");
        EXPECT_TRUE(QDir(path("real/list.txt")).isEmpty());
    }
}

// Bytes in memory that note every range the reader asks for.
class RecordingSource final : public pak::Source {
public:
    explicit RecordingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, unsigned char* into, std::size_t count) override {
        // Noted before the range is checked, so a request past the end is recorded as well.
        ranges.emplace_back(offset, offset + count);
        // The first test keeps the subtraction from wrapping below zero; comparing with what is
        // left avoids an offset + count that could overflow.
        if (offset > bytes_.size() || count > bytes_.size() - offset)
            return false;
        std::copy_n(bytes_.data() + offset, count, into);
        return true;
    }
    // Half-open: the second number is the first byte no longer read.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;

private:
    std::string bytes_;
};

class NullSink final : public pak::Sink {
public:
    // Takes everything, so the listing never stops on the sink's account.
    bool write(std::string_view) override { return true; }
};

TEST(PakReader, ReadsOnlyTheHeaderAndTheDirectory) {
    std::vector<Entry> entries;
    for (int i = 0; i < 1500; ++i)
        entries.push_back({"maps/m" + std::to_string(i) + ".bsp", 100});
    const std::string bytes = archive(entries);
    // Taken from the archive's own header, so the test does not depend on where the builder puts
    // the directory.
    const std::uint64_t directory = get32(bytes, directoryOffsetField);
    const std::uint64_t end = directory + get32(bytes, directoryLengthField);

    RecordingSource source(bytes);
    NullSink sink;
    ASSERT_EQ(pak::listEntries(source, "bsp", sink), PACK_OK);
    // With no reads recorded the loop below would pass without checking anything.
    ASSERT_FALSE(source.ranges.empty());
    for (const auto& [from, to] : source.ranges) {
        SCOPED_TRACE(std::to_string(from) + "-" + std::to_string(to));
        // A read must be exactly the 12 header bytes or lie wholly inside the directory; one that
        // runs on into the entries' contents fails.
        EXPECT_TRUE((from == 0 && to == 12) || (from >= directory && to <= end));
    }
}

} // namespace
