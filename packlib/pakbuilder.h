#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds pak archives in memory, for the tests, the benchmark and the fuzzer's seeds.
namespace pak::builder {

struct Entry {
    std::string name; // up to 56 bytes; a name of exactly 56 bytes has no NUL
    std::uint32_t length = 0;
};

inline constexpr std::size_t directoryOffsetField = 4;
inline constexpr std::size_t directoryLengthField = 8;

inline void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<char>(value >> (8 * i) & 0xff);
}

inline std::uint32_t get32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    return value;
}

// The 64-byte directory entry for `name` with these offset and length.
inline std::string directoryEntry(const std::string& name, std::uint32_t offset,
                                  std::uint32_t length) {
    std::string entry(64, '\0');
    entry.replace(0, name.size() < 56 ? name.size() : 56, name, 0, 56);
    put32(entry, 56, offset);
    put32(entry, 60, length);
    return entry;
}

// The header for a directory at `offset` of `length` bytes.
inline std::string header(std::uint32_t offset, std::uint32_t length) {
    std::string bytes("PACK", 4);
    bytes.resize(12);
    put32(bytes, 4, offset);
    put32(bytes, 8, length);
    return bytes;
}

// A whole archive: the header, each entry's data (zero bytes) one after the other, then the
// directory.
inline std::string archive(const std::vector<Entry>& entries) {
    std::string body;
    std::string directory;
    for (const Entry& entry : entries) {
        directory +=
            directoryEntry(entry.name, static_cast<std::uint32_t>(12 + body.size()), entry.length);
        body.append(entry.length, '\0');
    }
    return header(static_cast<std::uint32_t>(12 + body.size()),
                  static_cast<std::uint32_t>(directory.size())) +
           body + directory;
}

// Where the directory entry `index` of a built archive begins.
inline std::size_t entryAt(const std::string& archive, std::size_t index) {
    return get32(archive, directoryOffsetField) + 64 * index;
}

} // namespace pak::builder
