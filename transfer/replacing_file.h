// A received image takes the place of the chosen file only once it is whole.
//
// The image is written into a file of its own beside the chosen one: in the same folder, so
// that putting it in place is one atomic rename, and under a name that holds the process id and
// a count and is created exclusively, so that no other receive, of this program or another,
// can write into it. PutInPlace puts the bytes on the disk, closes the file and renames it over
// the chosen file. Until then the chosen file stays as it was; a receive that ends any other way
// discards its file, which the destructor does too.
#pragma once

#include <cstddef>
#include <string>

#include "transfer/file_of_bytes.h"

class ReplacingFile {
  public:
    // target: the chosen file; a symbolic link is followed, so that the file it names is
    // replaced rather than the link.
    explicit ReplacingFile(const std::string& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the file beside the target, empty.
    bool Create();
    bool Created() const { return !temporary_.empty(); }
    bool Write(const void* data, size_t count) { return file_.Write(data, count); }
    // Flushed to the disk, closed, renamed over the target. False, with Error() set, when any
    // step fails; the target is unchanged then.
    bool PutInPlace();
    // Removes the file made by Create. False, with Error() set, when the system refuses.
    bool Discard();

    // The chosen file, as given.
    const std::string& Target() const { return shown_; }
    const std::string& Error() const { return error_; }

  private:
    bool Fail(const std::string& error);

    std::string shown_;
    std::string target_;     // the file that is replaced
    std::string temporary_;  // empty when none exists
    FileOfBytes file_;
    std::string error_;
};

// Whether a receive into target can make its file beside it; why not in why.
bool CanReceiveInto(const std::string& target, std::string& why);
