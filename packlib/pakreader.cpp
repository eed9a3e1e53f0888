#include "pakreader.h"

#include "pack.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace pak {

namespace {

std::uint32_t little32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

unsigned char lowerAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The high bit of each byte of `word` that is zero; no sum carries into the next byte.
std::uint64_t zeroBytes(std::uint64_t word) {
    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7fULL;
    return ~(((word & low7) + low7) | word | low7);
}

// The length of the name that begins the 64-byte directory entry: the place of its NUL, or -1
// when the 56 bytes hold no NUL or a CR or LF comes before it (it would split its line of the
// listing in two, or forge another). Every other byte is part of the name.
int nameLength(const unsigned char* entry) {
    // Eight bytes at a time: the first NUL, CR or LF must be the NUL.
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    for (std::size_t at = 0; at < nameSize; at += 8) {
        std::uint64_t word = 0; // little-endian, whatever the machine
        for (int i = 0; i < 8; ++i)
            word |= std::uint64_t(entry[at + i]) << (8 * i);
        const std::uint64_t stops =
            zeroBytes(word) | zeroBytes(word ^ ('\r' * ones)) | zeroBytes(word ^ ('\n' * ones));
        if (stops != 0) {
            const int first = std::countr_zero(stops) / 8;
            return entry[at + first] == 0 ? static_cast<int>(at) + first : -1;
        }
    }
    return -1;
}

// A file type, ready to be compared with the ends of names.
class FileType {
public:
    explicit FileType(std::string_view type) {
        // An extension holds no '.' and no '/': such a type matches nothing.
        possible_ = type.find_first_of("./") == std::string_view::npos;
        for (char c : type)
            lower_ += static_cast<char>(lowerAscii(static_cast<unsigned char>(c)));
    }

    // True when the name's last component has this extension: the name ends in a '.' and
    // then the type's characters, letter case ignored. As the type holds no '.' or '/', that
    // '.' is the last one, and in the last component.
    bool isExtensionOf(const unsigned char* name, std::size_t length) const {
        const std::size_t size = lower_.size();
        if (!possible_ || length <= size || name[length - size - 1] != '.')
            return false;
        const unsigned char* extension = name + length - size;
        for (std::size_t i = 0; i < size; ++i)
            if (lowerAscii(extension[i]) != static_cast<unsigned char>(lower_[i]))
                return false;
        return true;
    }

private:
    std::string lower_;
    bool possible_ = true;
};

// The directory is read this many entries at a time, so that a large one needs little memory.
constexpr std::size_t entriesPerChunk = 1024;
// The listing goes to the sink in parts of about this size.
constexpr std::size_t flushSize = 64 * 1024;

} // namespace

int listEntries(Source& source, std::string_view fileType, Sink& sink) {
    const std::uint64_t fileSize = source.size();
    if (fileSize == 0)
        return PACK_ERROR_EMPTY;
    if (fileSize < headerSize)
        return PACK_ERROR_TRUNCATED;

    unsigned char header[headerSize];
    if (!source.read(0, header, headerSize))
        return PACK_ERROR_READ;
    if (std::memcmp(header, "PACK", 4) != 0)
        return PACK_ERROR_MAGIC;
    const std::uint64_t directoryOffset = little32(header + 4);
    const std::uint64_t directoryLength = little32(header + 8);
    if (directoryOffset + directoryLength > fileSize)
        return PACK_ERROR_DIRECTORY_OUTSIDE;
    if (directoryLength % entrySize != 0)
        return PACK_ERROR_DIRECTORY_SIZE;

    const FileType type(fileType);
    const std::uint64_t entryCount = directoryLength / entrySize;
    std::vector<unsigned char> chunk(
        entrySize * static_cast<std::size_t>(std::min<std::uint64_t>(entryCount, entriesPerChunk)));
    std::string lines;
    lines.reserve(flushSize + entrySize + 16);

    for (std::uint64_t first = 0; first < entryCount; first += entriesPerChunk) {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(entriesPerChunk, entryCount - first));
        if (!source.read(directoryOffset + first * entrySize, chunk.data(), count * entrySize))
            return PACK_ERROR_READ;

        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char* entry = chunk.data() + i * entrySize;
            const int length = nameLength(entry);
            if (length < 0)
                return PACK_ERROR_NAME;
            const std::uint64_t dataOffset = little32(entry + nameSize);
            const std::uint32_t dataLength = little32(entry + nameSize + 4);
            if (dataOffset + dataLength > fileSize)
                return PACK_ERROR_ENTRY_OUTSIDE;
            if (!type.isExtensionOf(entry, static_cast<std::size_t>(length)))
                continue;

            lines.append(reinterpret_cast<const char*>(entry), static_cast<std::size_t>(length));
            char digits[16] = {' '};
            const auto end = std::to_chars(digits + 1, digits + sizeof digits - 2, dataLength).ptr;
            end[0] = '\r';
            end[1] = '\n';
            lines.append(digits, end + 2);
            if (lines.size() >= flushSize) {
                if (!sink.write(lines))
                    return PACK_ERROR_WRITE;
                lines.clear();
            }
        }
    }
    if (!lines.empty() && !sink.write(lines))
        return PACK_ERROR_WRITE;
    return PACK_OK;
}

} // namespace pak
