/*
 * Lists the entries of one type in a pak archive into an output file, behind a C entry point that
 * reports failures as codes. PackExtract() checks its arguments and calls extract(), which opens
 * the archive, then the output, and hands both to pak::listEntries(). The output is committed only
 * after the listing succeeded; on an earlier return its destructor discards the temporary file.
 */
#include "pack.h"

#include "outputfile.h"
#include "pakreader.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The archive, a regular file, read only where the reader asks.
class FileSource final : public pak::Source {
public:
    bool open(const fs::path& path) {
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            return false;
        file_.open(path, std::ios::binary);
        if (!file_)
            return false;
        file_.seekg(0, std::ios::end);
        const std::streamoff end = file_.tellg();
        if (end < 0)
            return false;
        size_ = static_cast<std::uint64_t>(end);
        return true;
    }

    std::uint64_t size() const override { return size_; }

    bool read(std::uint64_t offset, unsigned char* into, std::size_t count) override {
        // Subtracting avoids the overflow that offset + count could have: with size 100 and offset
        // 90, a count of 20 exceeds the remaining 10 and is refused.
        if (offset > size_ || count > size_ - offset)
            return false;
        // An earlier failed read leaves error flags set, and seekg() would then fail too.
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        file_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
        return file_ && static_cast<std::size_t>(file_.gcount()) == count;
    }

private:
    std::ifstream file_;
    std::uint64_t size_ = 0;
};

int extract(const char* pakPath, const char* outputPath, const char* fileType) {
    FileSource archive;
    if (!archive.open(pakPath))
        return PACK_ERROR_OPEN;
    std::error_code error;
    // The error overload returns false instead of throwing when the output does not exist yet, so
    // a new output passes.
    if (fs::equivalent(pakPath, outputPath, error))
        return PACK_ERROR_SAME_FILE;

    pak::OutputFile output;
    if (const int opened = output.open(outputPath); opened != PACK_OK)
        return opened;
    const int result = pak::listEntries(archive, fileType, output);
    if (result != PACK_OK)
        return result; // the output file throws the partial listing away
    return output.commit();
}

} // namespace

extern "C" PACK_API int PackExtract(const char* pakPath, const char* outputPath,
                                    const char* fileType) {
    if (pakPath == nullptr || outputPath == nullptr || fileType == nullptr || *pakPath == '\0' ||
        *outputPath == '\0' || *fileType == '\0')
        return PACK_ERROR_ARGUMENT;
    // No exception may cross into the caller.
    try {
        return extract(pakPath, outputPath, fileType);
    } catch (const std::bad_alloc&) {
        return PACK_ERROR_MEMORY;
    } catch (...) {
        return PACK_ERROR_UNEXPECTED;
    }
}
