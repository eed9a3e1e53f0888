#pragma once

#include <QString>

// A small file system of its own on an empty folder, to run out of space on. Mounting one needs
// root (or the right to mount); where it fails, unavailable() says why.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder, int kibibytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString unavailable() const { return unavailable_; }

    // Takes up the space that is left, so that the next block written anywhere fails. Blocks that
    // files already hold can still be written over.
    void fill() const;

private:
    QString folder_;
    bool mounted_ = false;
    QString unavailable_;
};
