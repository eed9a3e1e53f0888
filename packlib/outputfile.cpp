#include "outputfile.h"

#include "pack.h"

#include <filesystem>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <io.h>

#include <chrono>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace pak {

namespace {

// More links than this in a row are taken for a loop, as the system itself does.
constexpr int maxLinks = 40;

// The file that `path` names once every symbolic link on the way is followed, a relative link
// from its own folder. False when a link cannot be read or the chain does not end.
bool followLinks(fs::path& path) {
    for (int links = 0; links <= maxLinks; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (status.type() != fs::file_type::symlink)
            return !error || status.type() == fs::file_type::not_found;
        fs::path link = fs::read_symlink(path, error);
        if (error)
            return false;
        path = link.is_absolute() ? std::move(link) : path.parent_path() / link;
    }
    return false;
}

// Kept short, so that an output name as long as the system allows leaves room for it.
constexpr char temporaryPrefix[] = ".pak-";

#if !defined(_WIN32)

mode_t currentUmask() {
#if defined(__linux__)
    // Linux shows the mask without changing it. umask() can only read it by setting it, and
    // another thread could create a file in between.
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[512];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr)
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask & 0777);
    }
#endif
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

#endif

} // namespace

OutputFile::~OutputFile() {
    discard();
}

int OutputFile::open(const char* path) {
    discard();
    fs::path target(path);
    if (!followLinks(target))
        return PACK_ERROR_WRITE;
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";

#if defined(_WIN32)
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() != fs::file_type::not_found) {
        // The read-only attribute shows as the lack of write permission.
        if (error || status.type() != fs::file_type::regular ||
            (status.permissions() & fs::perms::owner_write) == fs::perms::none)
            return PACK_ERROR_WRITE;
    }
    const auto seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%06llx", temporaryPrefix,
                      (seed + attempt * 7919ULL) & 0xffffffULL);
        temporary_ = (fs::path(folder) / name).string();
        // "x": never open a file that is already there.
        file_ = std::fopen(temporary_.c_str(), "wbx");
    }
    if (file_ == nullptr) {
        temporary_.clear();
        return PACK_ERROR_WRITE;
    }
#else
    struct stat status;
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode) || (status.st_mode & 0222) == 0 ||
            ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return PACK_ERROR_WRITE;
        // The permissions; a set-user-ID, set-group-ID or sticky bit is not carried over to a
        // file that this process creates anew.
        mode_ = status.st_mode & 0777;
    } else if (errno == ENOENT) {
        mode_ = 0666 & ~currentUmask();
    } else {
        return PACK_ERROR_WRITE;
    }
    // mkostemp creates the file for its owner alone (0600).
    std::string pattern = folder + "/" + temporaryPrefix + "XXXXXX";
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return PACK_ERROR_WRITE;
    temporary_ = std::move(pattern);
    file_ = ::fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        ::close(descriptor);
        discard();
        return PACK_ERROR_WRITE;
    }
#endif
    target_ = target.string();
    return PACK_OK;
}

bool OutputFile::write(std::string_view text) {
    return file_ != nullptr && std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

int OutputFile::commit() {
    if (file_ == nullptr)
        return PACK_ERROR_WRITE;
    std::FILE* file = std::exchange(file_, nullptr);
    bool written = std::fflush(file) == 0;
#if defined(_WIN32)
    written = written && ::_commit(::_fileno(file)) == 0;
#else
    // A file system that keeps no modes refuses; the file then has the mode that it gives every
    // file there.
    if (written)
        (void)::fchmod(::fileno(file), static_cast<mode_t>(mode_));
    written = written && ::fsync(::fileno(file)) == 0;
#endif
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written)
        fs::rename(temporary_, target_, error);
    if (!written || error) {
        discard();
        return PACK_ERROR_WRITE;
    }
    temporary_.clear();
    return PACK_OK;
}

void OutputFile::discard() {
    if (file_ != nullptr)
        std::fclose(std::exchange(file_, nullptr));
    if (!temporary_.empty()) {
        std::error_code error;
        fs::remove(temporary_, error);
        temporary_.clear();
    }
}

} // namespace pak
