// Where a receive puts the image, so that it loses nothing and changes nothing it should not.
//
// A regular file, or a name that does not exist yet, is replaced only by a whole image: the
// image is written into a part file of its own in the same folder, so that putting it in place
// is one atomic rename. The part file's name does not grow with the chosen one (any name the
// system allows can be chosen): ".trovelin-HOST-PID-N.part", created exclusively, readable
// by no one else while it is written when it is to replace a file. PutInPlace puts it on the
// disk, gives it the mode of the file it replaces (run as root, its owner and group too; on
// Windows its attributes) and renames it over the file. A receive that ends any other way
// removes it; a rename that fails keeps the whole image for the operator, under a name of its
// own in plain sight ("trovelin-received-HOST-PID-N.EXT") that no later receive removes.
//
// What else exists under the name (a device, a pipe) is never replaced: the image is written
// into it directly. A symbolic link is followed, also to a file that does not exist yet.
//
// Check asks, before a transfer and changing nothing, whether all that can be done: the user
// may write what is there (a file that no one may write is refused, also to root) and make a
// file in its folder. Create asks again, and removes the part files in that folder that
// receives of this machine left when they were killed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "transfer/file_of_bytes.h"
#include "transfer/replacing_file_system.h"

class ReplacingFile {
  public:
    explicit ReplacingFile(const std::string& target);
    // Removes the part file unless it was put in place or kept.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False, with Error() set, when an image cannot go where the target names.
    bool Check();
    // Opens what the image is written into: the part file, or the target itself. When it cannot,
    // Error() is the whole line, which says that nothing is stored.
    bool Create();
    bool Write(const void* data, size_t count);
    // On the disk and in the target's place. False, with Error() set, when any step fails: a
    // part file that holds the whole image is then kept (Kept()).
    bool PutInPlace();
    // Removes the part file; false, with Error() set, when the system refuses.
    bool Discard();

    // The target, as given.
    const std::string& Target() const { return shown_; }
    // Create has opened what the image is written into.
    bool Created() const { return created_; }
    // The image is written into the target itself, not replacing it.
    bool InPlace() const { return found_.kind == replacing::Found::Kind::InPlace; }
    uint64_t Written() const { return written_; }
    // The part files of killed receives that Create removed.
    const std::vector<std::string>& Removed() const { return removed_; }
    // The file that holds a whole image which could not be put in place.
    const std::string& Kept() const { return kept_; }
    const std::string& Error() const { return error_; }

  private:
    bool Fail(const std::string& error);
    // An error that already says that nothing is stored (a refusal reads the same before the
    // transfer and at its start).
    bool Refuse(const std::string& error);
    // Error() made to say that nothing is stored; false.
    bool NothingStored();
    // The checks of Check; probe: whether a file can be made in the folder, by making one.
    bool Examine(bool probe);
    bool CreatePart(int mode);
    void RemoveStaleParts();

    std::string shown_;
    std::string target_;  // the name that is written or replaced: links followed
    std::string folder_;
    replacing::Found found_;
    bool created_ = false;
    std::string part_;  // the part file, while it exists
    FileOfBytes file_;
    uint64_t written_ = 0;
    std::vector<std::string> removed_;
    std::string kept_;
    std::string error_;
    bool saysNothingStored_ = false;
};

// Whether a receive can put an image where target names; why not in why. Changes nothing.
bool CanReceiveInto(const std::string& target, std::string& why);

// Whether a receive writes into what target names (a device, a pipe): then there is no file to
// read the image back from.
bool WrittenInPlace(const std::string& target);
