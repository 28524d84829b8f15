// A file is checked before it is loaded: an empty one and one larger than the load command can
// announce are refused for good; an archive, a compressed file, a page, a document or a program
// is refused unless the operator insists. Markup tells a page, not printable bytes: an image may
// start with text.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/files.h"
#include "text/language.h"
#include "transfer/image_check.h"

namespace {

using Kind = ImageCheck::Kind;

std::string Bytes(const char* text, size_t size) {
    return std::string(text, size);
}
#define BYTES(text) Bytes(text, sizeof text - 1)

// A Windows program's first bytes: "MZ", the PE header's place at 0x3C, the header there.
std::string WindowsProgram(size_t pe) {
    std::string bytes(pe + 64, '\0');
    bytes.replace(0, 2, "MZ");
    bytes[0x3C] = static_cast<char>(pe & 0xFF);
    bytes[0x3D] = static_cast<char>(pe >> 8);
    bytes.replace(pe, 4, std::string("PE\0\0", 4));
    return bytes;
}

struct Case {
    const char* title;
    std::string bytes;
    const char* what;  // empty when the file is an image
};

}  // namespace

TEST(ImageCheck, EachSignatureAndImagesThatOnlyLookLikeOne) {
    const std::string image = PatternBytes(2048);
    const Case cases[] = {
        {"zip", BYTES("PK\x03\x04\x14\x00\x00\x00") + image, "zip"},
        {"empty zip", BYTES("PK\x05\x06") + std::string(18, '\0'), "zip-empty"},
        {"split zip", BYTES("PK\x07\x08PK\x03\x04") + image, "zip-split"},
        {"rar 4", BYTES("Rar!\x1A\x07\x00\xCF\x90\x73") + image, "rar"},
        {"rar 5", BYTES("Rar!\x1A\x07\x01\x00\x33\x92") + image, "rar5"},
        {"7-zip", BYTES("7z\xBC\xAF\x27\x1C\x00\x04") + image, "7z"},
        {"gzip", BYTES("\x1F\x8B\x08\x00") + image, "gzip"},
        {"xz", BYTES("\xFD" "7zXZ\x00\x00\x04") + image, "xz"},
        {"bzip2", BYTES("BZh91AY&SY") + image, "bzip2"},
        {"empty bzip2", BYTES("BZh9\x17\x72\x45\x38\x50\x90\x00\x00\x00\x00"), "bzip2"},
        {"html", "<!DOCTYPE html>\n<html><head><title>Download</title>", "html"},
        {"html, BOM, blanks, upper case",
         "\xEF\xBB\xBF \r\n\t<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", "html"},
        {"html without a doctype", "<HTML>\n<HEAD>", "html"},
        {"html saved by a browser", "<!-- saved from url=(0014)about:internet -->\r\n<html>",
         "html"},
        {"html after a comment", "<!--x-->\n<!DOCTYPE html>", "html"},
        {"head first", "<head><meta charset=\"utf-8\">", "html"},
        {"xhtml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC>", "html"},
        {"xml", "<?xml version=\"1.0\"?>\n<firmware><file>fw.bin</file></firmware>", "xml"},
        {"xml, BOM, upper case", "\xEF\xBB\xBF<?XML version='1.0'?><a/>", "xml"},
        {"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", "pdf"},
        {"windows program", WindowsProgram(0x80) + image, "windows-program"},
        {"linux program", BYTES("\x7F" "ELF\x02\x01\x01\x00") + image, "linux-program"},
        // Images that start with printable bytes, or with part of a signature.
        {"image with a text header", "HDR0 SVEC firmware 2.14 build 0711\r\n" + image, ""},
        {"image starting with a tag-like text", "<htmlx>" + image, ""},
        {"markup after binary", "\x01<html>" + image, ""},
        {"html only later", "IMAGE <html>" + image, ""},
        {"MZ without a PE header", "MZ" + image, ""},
        {"PE header past the first bytes", WindowsProgram(ImageHeadSize), ""},
        {"PK of something else", "PK12" + image, ""},
        {"BZh without a block", "BZh9 header of an image", ""},
        {"ELF magic, wrong class", BYTES("\x7F" "ELF\x07\x01\x01") + image, ""},
        {"an unfinished XML declaration", "<?xml version=\"1.0\"", "xml"},
        {"one byte", "P", ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string path = dir.File("image.img");
        WriteWholeFile(path, c.bytes);
        const ImageCheck check = CheckImageFile(path, c.bytes.size());
        EXPECT_EQ(check.what, c.what);
        EXPECT_EQ(check.kind, *c.what ? Kind::Content : Kind::Ok);
        EXPECT_EQ(check.overridable, *c.what != '\0');
        EXPECT_EQ(check.line.empty(), *c.what == '\0');
        if (*c.what) {
            EXPECT_EQ(check.line.rfind("\"" + path + "\" is ", 0), 0u) << check.line;
        }
    }
    EXPECT_EQ(CheckImage("fw.zip", 100, "PK\x03\x04").line,
              "\"fw.zip\" is a ZIP archive: unpack it and choose the image inside");
}

// The size comes from the caller, the bytes from the file: only the first of them are read.
TEST(ImageCheck, EmptyAndTooLargeAreRefusedForGood) {
    SetLanguage("en");  // the English plural forms
    TempDir dir;
    const std::string path = dir.File("image.img");
    WriteWholeFile(path, "");
    const ImageCheck empty = CheckImageFile(path, 0);
    EXPECT_EQ(empty.kind, Kind::Empty);
    EXPECT_FALSE(empty.overridable);
    EXPECT_EQ(empty.line, "\"" + path + "\" is empty: there is nothing to load");

    // A sparse file just at the limit, then one byte over: no disk space, and no reading it
    // whole, or the test would take minutes.
    std::filesystem::resize_file(path, LargestImage);
    EXPECT_EQ(CheckImageFile(path, std::filesystem::file_size(path)).kind, Kind::Ok);
    std::filesystem::resize_file(path, LargestImage + 1);
    const ImageCheck large = CheckImageFile(path, std::filesystem::file_size(path));
    EXPECT_EQ(large.kind, Kind::TooLarge);
    EXPECT_FALSE(large.overridable);
    EXPECT_EQ(large.line,
              "\"" + path + "\" is too large to load: 4294967296 bytes, at most 4 GiB - 1");

    // The size decides before the bytes: an empty or a huge archive is refused for its size.
    EXPECT_EQ(CheckImage("a.zip", 0, "PK\x03\x04").kind, Kind::Empty);
    EXPECT_EQ(CheckImage("a.zip", LargestImage + 1, "PK\x03\x04").kind, Kind::TooLarge);
}
