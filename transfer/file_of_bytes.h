// A file of raw bytes bound to a name, for the file to load and the file to save into. Unlike
// the untyped files it stands in for, every failure is visible: the operations say whether
// they worked, and Error() gives the system's reason with the file's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FileOfBytes {
  public:
    FileOfBytes() = default;
    ~FileOfBytes();
    FileOfBytes(const FileOfBytes&) = delete;
    FileOfBytes& operator=(const FileOfBytes&) = delete;

    void Assign(const std::string& name);
    const std::string& Name() const { return name_; }

    // Opens for reading, at the start.
    bool OpenForReading();
    // Creates the file anew (an existing one is emptied) and opens it for reading and writing.
    bool CreateEmpty();
    // Creates the file, which must not exist yet, and opens it for reading and writing; mode
    // (less the process's umask) gives who may use it.
    bool CreateNew(int mode = 0666);
    // Opens what exists under the name (a file, a device, a pipe) for writing at its start,
    // without shortening it and without waiting: a pipe that no program reads fails.
    bool OpenForWriting();

    bool IsOpen() const { return fd_ >= 0; }
    // The size in bytes, or -1 when it cannot be told.
    int64_t Size();
    // Reads up to count bytes; the number read. Fewer than asked means the end of the file or
    // a failure (then Error() is set).
    size_t Read(void* buffer, size_t count);
    // Writes all count bytes after those already written.
    bool Write(const void* data, size_t count);
    // Closes the file; false, with Error() set, when the system reports a failure (a write
    // it had accepted could not be completed). Closing a file that is not open does nothing.
    bool Close();
    // Puts what was written on the disk (fsync), then closes the file: only then is a
    // received image really stored. A device or a pipe has no disk to put it on: it is only
    // closed. False, with Error() set, when either fails; the file is closed afterwards in any
    // case.
    bool Commit();
    // The open file's descriptor, -1 when none, for what only the system can do with it.
    int Descriptor() const { return fd_; }

    const std::string& Error() const { return error_; }

  private:
    // what: a text of the catalogue with the file's name (%1) and the system's reason (%2).
    bool Open(int flags, const char* what, int mode = 0666);
    bool Fail(const char* what);

    std::string name_;
    int fd_ = -1;
    std::string error_;
};
