#include "pack.h"

#include "pakreader.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <system_error>
#include <utility>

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
        if (offset > size_ || count > size_ - offset)
            return false;
        file_.clear();
        file_.seekg(static_cast<std::streamoff>(offset));
        file_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
        return file_ && static_cast<std::size_t>(file_.gcount()) == count;
    }

private:
    std::ifstream file_;
    std::uint64_t size_ = 0;
};

// The output file, written beside its final place under a temporary name and renamed over it
// only once it is whole.
class AtomicFile final : public pak::Sink {
public:
    ~AtomicFile() override { discard(); }

    bool begin(const fs::path& target) {
        target_ = target;
        const auto seed = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
            char suffix[40];
            std::snprintf(suffix, sizeof suffix, ".%llx.tmp", seed + attempt * 7919ULL);
            temporary_ = target;
            temporary_ += suffix;
            // "x": never open a file that is already there.
            file_ = std::fopen(temporary_.string().c_str(), "wbx");
        }
        return file_ != nullptr;
    }

    bool write(std::string_view text) override {
        return file_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size();
    }

    bool commit() {
        const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
        std::error_code error;
        if (closed)
            fs::rename(temporary_, target_, error);
        if (!closed || error) {
            fs::remove(temporary_, error);
            return false;
        }
        return true;
    }

    void discard() {
        if (file_ == nullptr)
            return;
        std::fclose(std::exchange(file_, nullptr));
        std::error_code error;
        fs::remove(temporary_, error);
    }

private:
    fs::path target_;
    fs::path temporary_;
    std::FILE* file_ = nullptr;
};

int extract(const char* pakPath, const char* outputPath, const char* fileType) {
    FileSource archive;
    if (!archive.open(pakPath))
        return PACK_ERROR_OPEN;
    std::error_code error;
    if (fs::equivalent(pakPath, outputPath, error))
        return PACK_ERROR_SAME_FILE;

    AtomicFile output;
    if (!output.begin(outputPath))
        return PACK_ERROR_WRITE;
    const int result = pak::listEntries(archive, fileType, output);
    if (result != PACK_OK)
        return result;
    return output.commit() ? PACK_OK : PACK_ERROR_WRITE;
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
