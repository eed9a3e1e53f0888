#pragma once

#include "pakreader.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace pak {

// The listing's output file, replaced whole or not at all. The listing goes into a temporary
// file in the output's folder, readable by its owner only; once complete it takes the output's
// mode, is written to the disk and renamed over the output. A symbolic link is followed: the
// file that it names is replaced and the link stays. The temporary file never outlives a
// failure, nor the object.
class OutputFile final : public Sink {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() override;

    // Finds the file that `path` names, checks that it may be replaced and creates the temporary
    // file beside it. PACK_OK, or PACK_ERROR_WRITE when the output is a folder or another kind
    // of file that is no regular file, is read-only, or when its folder takes no new file.
    //
    // Read-only means: no one may write the file (none of its write permission bits is set),
    // or this process may not (the system's own access check). The bits matter because the
    // superuser passes every access check, and a 0444 file should still be left alone; the
    // access check matters because the rename needs only the folder's permission and would
    // otherwise replace a file that this user may not write.
    int open(const char* path);

    bool write(std::string_view text) override;

    // Gives the temporary file its final mode (the output's own when it exists, else what the
    // umask leaves of 0666), writes it to the disk and renames it over the output. PACK_OK or
    // PACK_ERROR_WRITE; the temporary file is gone either way.
    int commit();

    // Removes the temporary file; the output stays as it was.
    void discard();

    // The file that is replaced, symbolic links followed; known once open() succeeded.
    const std::string& target() const { return target_; }

private:
    std::string target_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    unsigned mode_ = 0;
};

} // namespace pak
