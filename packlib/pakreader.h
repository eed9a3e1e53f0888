#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The archive reader behind PackExtract, over any source of bytes, so that it can be tried on
// bytes in memory as well as on a file.
namespace pak {

inline constexpr std::size_t headerSize = 12;
inline constexpr std::size_t entrySize = 64;
inline constexpr std::size_t nameSize = 56;

// Where an archive's bytes come from.
class Source {
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly `count` bytes from `offset`; false when they cannot all be read. The reader
    // only asks for bytes inside [0, size()).
    virtual bool read(std::uint64_t offset, unsigned char* into, std::size_t count) = 0;
};

// Takes the listing's text, a part at a time; false when it cannot be stored.
class Sink {
public:
    virtual ~Sink() = default;
    virtual bool write(std::string_view text) = 0;
};

// Checks the archive's header and every directory entry, and hands `sink` one line
// "<name> <length>\r\n" for each entry whose extension (what follows the last '.' of the name's
// last component) is `fileType`, ASCII letter case ignored. Returns PACK_OK or one of
// the PACK_ERROR codes of pack.h. On an error the sink may already hold part of the listing: the
// caller throws it away.
int listEntries(Source& source, std::string_view fileType, Sink& sink);

} // namespace pak
