#pragma once

#include <QString>

// A folder that refuses new files while the files in it may still be written, as a program or
// game folder may be to its user.
//
// Root ignores folder permissions. Run as root, the folder's whole tree therefore goes to the
// user nobody, and the writes run under nobody's file-system identity (on Linux the identity that
// file access alone checks, so that nothing else of the test process changes).
class RefusingFolder {
public:
    // `tree` is the test's own temporary folder, which holds `folder` and the files to write.
    RefusingFolder(const QString& tree, const QString& folder);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // Empty when the folder refuses new files to what runs through asUser; otherwise why not.
    QString unavailable() const { return unavailable_; }

    // Runs `write` as the user to whom the folder refuses new files.
    template <class Write> auto asUser(Write&& write) const {
        const Identity identity(asNobody_);
        return write();
    }

private:
    // Takes nobody's file-system identity while it lives, when asked to.
    class Identity {
    public:
        explicit Identity(bool asNobody);
        ~Identity();
        Identity(const Identity&) = delete;
        Identity& operator=(const Identity&) = delete;

    private:
        bool switched_ = false;
    };

    QString folder_;
    bool asNobody_ = false;
    QString unavailable_;
};
