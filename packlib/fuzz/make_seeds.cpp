// Writes small pak archives, good and broken, as the fuzzer's seed corpus:
//     pak_seeds <folder>
#include "pakbuilder.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace pak::builder;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // The names vary what a type filter has to handle: extensions in mixed case, a name with no
    // extension and no data, and a dot that belongs to a folder instead of the file name.
    const std::string good = archive({{"maps/crossfire.bsp", 40},
                                      {"sound/ambience/wind.WAV", 16},
                                      {"models/player.mdl", 24},
                                      {"maps/boot_camp.BsP", 8},
                                      {"readme", 0},
                                      {"gfx/env/dir.d/sky", 4}});

    std::string badMagic = good;
    badMagic[3] = 'X';
    std::string noNul = good;
    // Fills the whole 56-byte name field of the second entry, leaving no terminator; the equal
    // length keeps every later byte in place.
    noNul.replace(entryAt(noNul, 1), 56, std::string(56, 'n'));
    std::string entryOutside = good;
    // The last four bytes of the 64-byte entry. Added in 32 bits to an offset of 16 or more, this
    // value wraps round to a small number.
    put32(entryOutside, entryAt(entryOutside, 2) + 60, 0xfffffff0u);
    std::string directoryOutside = good;
    // Claims a seventh entry: 448 bytes, where the six real ones take 384. The next seed claims
    // 383, which is no multiple of 64.
    put32(directoryOutside, directoryLengthField, 64 * 7);
    std::string oddDirectory = good;
    put32(oddDirectory, directoryLengthField, 64 * 6 - 1);

    const std::vector<std::pair<const char*, std::string>> seeds = {
        {"several-types.pak", good},
        {"no-entries.pak", archive({})},
        {"bad-magic.pak", badMagic},
        {"name-without-nul.pak", noNul},
        {"entry-outside.pak", entryOutside},
        {"directory-outside.pak", directoryOutside},
        {"directory-not-whole-entries.pak", oddDirectory},
        {"truncated.pak", good.substr(0, 9)},
    };
    for (const auto& [name, bytes] : seeds) {
        const std::string path = std::string(argv[1]) + "/" + name;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
