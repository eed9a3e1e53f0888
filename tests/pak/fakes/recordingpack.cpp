// A stand-in for the pak library. Its PackExtract appends its three texts, each followed by a
// NUL, to the file named by KESTRUNE_PACK_RECORD, and returns the number in KESTRUNE_PACK_RESULT,
// or 0 without it. Built with WITHOUT_PACK_EXTRACT it exports another function instead.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#define EXPORTED extern "C" __attribute__((visibility("default")))

#ifndef WITHOUT_PACK_EXTRACT
EXPORTED int PackExtract(const char* pakPath, const char* outputPath, const char* fileType) {
    const char* record = std::getenv("KESTRUNE_PACK_RECORD");
    if (record == nullptr)
        return -1;
    std::FILE* file = std::fopen(record, "ab");
    if (file == nullptr)
        return -1;
    for (const char* text : {pakPath, outputPath, fileType})
        std::fwrite(text, 1, std::strlen(text) + 1, file);
    std::fclose(file);
    const char* result = std::getenv("KESTRUNE_PACK_RESULT");
    return result == nullptr ? 0 : std::atoi(result);
}
#else
EXPORTED int PackList() {
    return 0;
}
#endif
