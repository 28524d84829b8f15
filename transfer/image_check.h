// What a file is, told from its size and its first bytes, before anything of it goes to the
// line: an empty file, one too large for the load command to announce, and a file that is not an
// image but an archive, a compressed file, a web page, a document or a program (a download saved
// as the page that announced it, an archive loaded as it came). The first two are refused; the
// others are refused unless the operator says to load the file anyway (--force, "Load anyway"),
// since a real image may happen to start like one of them.
//
// The signatures are one table in image_check.cpp, each with what the file is and what to do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The largest file that the load command's size text can announce: its size is 32-bit.
constexpr uint64_t LargestImage = 0xFFFFFFFF;

// How many first bytes the check looks at; it never needs more.
constexpr size_t ImageHeadSize = 4096;

struct ImageCheck {
    enum class Kind { Ok, Empty, TooLarge, Content };
    Kind kind = Kind::Ok;
    // What the file is, for a machine ("zip", "html", ...): the table's name for a content
    // refusal, "empty", "too-large"; empty when the file is ok.
    std::string what;
    // The line to show, in the current language; empty when the file is ok.
    std::string line;
    // Whether --force or "Load anyway" may go past the refusal (a content refusal only).
    bool overridable = false;

    bool Ok() const { return kind == Kind::Ok; }
};

// The check of a file named name (shown as the load's lines show it, in quotes) of size bytes
// whose first bytes are head (at most ImageHeadSize of them are looked at; fewer when the file
// is shorter).
ImageCheck CheckImage(const std::string& name, uint64_t size, std::string_view head);

// The same for the file at path of size bytes, as the load has found it: only its first bytes
// are read, through a file of their own, so the file to send stays where it is. A file whose
// first bytes cannot be read is judged by its size alone: the load that follows tells why.
ImageCheck CheckImageFile(const std::string& path, uint64_t size);
