// libFuzzer target: the archive reader on arbitrary bytes.
#include "pack.h"
#include "pakreader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The input as an archive file. A request for a byte outside it is a fault of the reader, so
// it stops the run.
class StrictSource final : public pak::Source {
public:
    StrictSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, unsigned char* into, std::size_t count) override {
        if (offset > size_ || count > size_ - offset)
            std::abort();
        std::memcpy(into, data_ + offset, count);
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

class StringSink final : public pak::Sink {
public:
    bool write(std::string_view text) override {
        text_ += text;
        return true;
    }
    std::string text_;
};

// Every line of a successful listing is "<name> <digits>\r\n", the name free of NUL, CR and LF.
void checkListing(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find("\r\n", begin);
        if (end == std::string::npos)
            std::abort();
        const std::string line = text.substr(begin, end - begin);
        const std::size_t blank = line.rfind(' ');
        if (blank == std::string::npos || blank + 1 == line.size())
            std::abort();
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            if (c == 0 || c == '\r' || c == '\n' || (i > blank && (c < '0' || c > '9')))
                std::abort();
        }
        begin = end + 2;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const char* type : {"bsp", "WAV", "x"}) {
        StrictSource source(data, size);
        StringSink sink;
        const int result = pak::listEntries(source, type, sink);
        if (result > PACK_OK || result < PACK_ERROR_UNEXPECTED)
            std::abort();
        if (result == PACK_OK)
            checkListing(sink.text_);
    }
    return 0;
}
