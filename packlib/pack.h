#pragma once

// The pak library: lists the entries of one file type in a Half-Life pak archive.
//
// PackExtract(pakPath, outputPath, fileType) reads the archive's header and directory, never the
// entries' data, and writes into the output file one line per entry whose extension equals the
// file type, ASCII letter case ignored:
//
//     <path inside the archive> <size in bytes>\r\n        e.g. "maps/crossfire.bsp 123456\r\n"
//
// The path is written byte for byte as the archive holds it, any control character but CR and LF
// included; the size is in decimal, after the line's last blank (a path may hold blanks itself).
// The lines follow the directory's order. An extension is what follows the last '.' of the path's
// last component (after its last '/'); a component without a '.' has none. An archive without a
// matching entry gives an empty output file and success.
//
// The three texts are NUL-terminated, in the system's 8-bit code page. The output file is replaced
// atomically, and only on success: the listing goes into a temporary file in the output's folder,
// readable by its owner only, which is written to the disk and then renamed over the output.
// After any error an earlier output file is left as it was, and no temporary file stays behind.
// An output path that is a symbolic link is written through: the file that it names is replaced,
// the link stays. A read-only output file is refused: one that no one may write (no write
// permission bit set, which counts even for the superuser; on Windows, the read-only attribute)
// or this process may not. Where files have POSIX permissions, an output that exists keeps its
// own, and a new one gets what the umask leaves of 0666.
//
// Archive format, all integers little-endian 32-bit, unsigned:
//     header, 12 bytes:    "PACK", the directory's offset, the directory's length in bytes
//     directory entry, 64: a NUL-terminated name padded to 56 bytes, the data's offset and length

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#if defined(PACK_BUILDING)
#define PACK_API __declspec(dllexport)
#else
#define PACK_API __declspec(dllimport)
#endif
#else
#define PACK_API __attribute__((visibility("default")))
#endif

// Results of PackExtract: 0 for success, a negative code for each kind of failure.
enum PackResult {
    PACK_OK = 0,
    PACK_ERROR_ARGUMENT = -1,          // a text is missing (null) or empty
    PACK_ERROR_OPEN = -2,              // the archive is not a regular file or cannot be opened
    PACK_ERROR_READ = -3,              // reading the archive failed
    PACK_ERROR_EMPTY = -4,             // the archive is an empty file
    PACK_ERROR_TRUNCATED = -5,         // the archive is shorter than its 12-byte header
    PACK_ERROR_MAGIC = -6,             // the archive does not begin with "PACK"
    PACK_ERROR_DIRECTORY_OUTSIDE = -7, // the directory reaches past the end of the file
    PACK_ERROR_DIRECTORY_SIZE = -8,    // the directory's length is not a multiple of 64
    PACK_ERROR_NAME = -9,              // a name fills its 56 bytes without a NUL, or holds a
                                       // CR or LF (it would break or forge the output's lines)
    PACK_ERROR_ENTRY_OUTSIDE = -10,    // an entry's data reaches past the end of the file
    PACK_ERROR_SAME_FILE = -11,        // the output file is the archive itself
    PACK_ERROR_WRITE = -12,            // the output file cannot be written: its folder takes
                                       // no new file, it is read-only, a folder or no
                                       // regular file, or writing it failed
    PACK_ERROR_MEMORY = -13,           // memory ran out
    PACK_ERROR_UNEXPECTED = -14        // any other failure inside the library
};

PACK_API int PackExtract(const char* pakPath, const char* outputPath, const char* fileType);

#ifdef __cplusplus
}
#endif
