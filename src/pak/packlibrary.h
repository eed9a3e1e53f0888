#pragma once

#include <QString>

// The pak library that lists an archive's entries: pack.dll on Windows, libpack.so here. It is
// loaded from the program's folder by its full path, never from a search path.

// The library's file name on this system.
QString packLibraryFileName();

struct PackCall {
    bool called = false; // false: the library or its function could not be loaded
    QString error;       // why the library could not be called, or why the listing failed
    int result = 0;      // what PackExtract returned, when called
};

// What a result of PackExtract means, in the program's words; empty for success, which is any
// result but a negative one.
QString packResultText(int result);

// Loads the library at `libraryPath`, calls its PackExtract with the three texts in the system's
// 8-bit code page, in this order and as they stand, and unloads it again.
PackCall callPackExtract(const QString& libraryPath, const QString& pakPath,
                         const QString& outputPath, const QString& fileType);
