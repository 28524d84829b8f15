// Appending to a file that other programs of ours append to at the same time (the window and
// trovelin-cli, several of each). Every writer holds the file's lock (flock; LockFileEx on
// Windows) while it looks at the file and appends, so that texts of two programs never mix and
// what a writer saw of the file is still true when it writes.
//
// A text is whole or absent: when its write fails (a full disk), the file is cut back to where
// the text began, so that the next text, once there is room, does not continue a broken one.
// A file that is not a regular file (a FIFO, a device) is written as it is: no lock, no cut;
// so is a file on a file system that has no locks (some shares), at its end.
// The file is opened for the text and closed after it: nothing stays open between two texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The file as a writer finds it, its lock held.
class FileAtHand {
  public:
    virtual ~FileAtHand() = default;
    // False for a FIFO or a device: its size is taken as 0, and nothing of it is read.
    virtual bool Regular() const = 0;
    virtual uint64_t Size() const = 0;
    // True when the file is empty or its last byte is a line break.
    virtual bool EndsLine() const = 0;
    // Its bytes from at, at most count of them; nothing for a FIFO or a device.
    virtual std::string Read(uint64_t at, size_t count) const = 0;
    // Its first bytes, at most limit of them.
    std::string Head(size_t limit) const { return Read(0, limit); }
};

// What to append to the file as found; empty for nothing.
using ComposeText = std::function<std::string(const FileAtHand& file)>;

// Appends what compose gives to the file at path, creating the file when it is missing. False,
// with why set to the system's reason, when it could not; nothing of the text is then left.
bool AppendWhole(const std::string& path, const ComposeText& compose, std::string& why);
