// Temporary files for tests: made in a fresh directory, removed with everything in it.
#pragma once

#include <string>
#include <vector>

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // The names of what the directory holds, sorted.
    std::vector<std::string> Names() const;

  private:
    std::string path_;
};

// Bytes that differ from block to block and within a block, so that a skipped, repeated or
// shifted block shows. The same size gives the same bytes in every run.
std::string PatternBytes(size_t size);

// Both throw std::runtime_error when the file cannot be read or written.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);
