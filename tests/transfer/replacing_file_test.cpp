// Where a receive puts its image, on Windows: what only Windows has (a file another program holds
// open, the read-only and hidden attributes, the device names, names in UTF-16). The POSIX side
// is tested through whole receives (tests/cli/receive_test.cpp, tests/ui/transfer_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "serial/windows_api.h"
#include "support/files.h"
#include "transfer/replacing_file.h"

namespace {

const std::string Image = PatternBytes(3000);
const std::string Earlier = "an earlier image";

// The bytes of the file with this UTF-16 name, read without the program's own conversions.
std::string ReadWide(const std::wstring& name) {
    FILE* file = _wfopen(name.c_str(), L"rb");
    if (!file) return "(none)";
    std::string bytes;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    fclose(file);
    return bytes;
}

std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

bool Receive(ReplacingFile& file) {
    return file.Check() && file.Create() && file.Write(Image.data(), Image.size()) &&
           file.PutInPlace();
}

}  // namespace

// A name as the program holds it (UTF-8): the file the system knows by the same letters in
// UTF-16 gets the image, whatever the code page (this test program runs under 1252, which has
// no Cyrillic letters), and nothing is left beside it.
TEST(ReplacingFile, TakesANameInUtf8WhateverTheCodePage) {
    TempDir dir;
    const std::string name = dir.File("\xD0\xBF\xD1\x80\xD0\xB8\xD1\x91\xD0\xBC.img");
    ReplacingFile file(name);
    ASSERT_TRUE(Receive(file)) << file.Error();
    EXPECT_TRUE(ReadWide(Wide(dir.Path()) + L"\\\u043f\u0440\u0438\u0451\u043c.img") == Image);
    EXPECT_EQ(dir.Names().size(), 1u);
}

// Another program has the file open: the rename is refused, the whole image is kept in its part
// file, and the error says why.
TEST(ReplacingFile, AFileHeldOpenIsLeftAndTheImageKept) {
    TempDir dir;
    const std::string name = dir.File("held.img");
    WriteWholeFile(name, Earlier);
    HANDLE holder = CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    ReplacingFile file(name);
    EXPECT_FALSE(Receive(file));
    CloseHandle(holder);
    const std::string start = "Cannot put the received image in place as \"" + name + "\": ";
    EXPECT_EQ(file.Error().rfind(start, 0), 0u) << file.Error();
    EXPECT_NE(file.Error().find("another program"), std::string::npos) << file.Error();
    ASSERT_FALSE(file.Kept().empty());
    EXPECT_TRUE(ReadWholeFile(file.Kept()) == Image);
    EXPECT_EQ(ReadWholeFile(name), Earlier);
}

TEST(ReplacingFile, AReadOnlyFileIsRefusedBeforehand) {
    TempDir dir;
    const std::string name = dir.File("master.img");
    WriteWholeFile(name, Earlier);
    ASSERT_TRUE(SetFileAttributesW(Wide(name).c_str(), FILE_ATTRIBUTE_READONLY));
    std::string why;
    EXPECT_FALSE(CanReceiveInto(name, why));
    EXPECT_EQ(why, "Cannot replace \"" + name + "\": it is read-only");
    SetFileAttributesW(Wide(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadWholeFile(name), Earlier);
    EXPECT_EQ(dir.Names().size(), 1u);
}

// A hidden file stays hidden once replaced.
TEST(ReplacingFile, AReplacedFileKeepsItsAttributes) {
    TempDir dir;
    const std::string name = dir.File("hidden.img");
    WriteWholeFile(name, Earlier);
    ASSERT_TRUE(SetFileAttributesW(Wide(name).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ReplacingFile file(name);
    ASSERT_TRUE(Receive(file)) << file.Error();
    EXPECT_TRUE(ReadWholeFile(name) == Image);
    EXPECT_TRUE(GetFileAttributesW(Wide(name).c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// The device NUL is written into, never replaced by a file beside it.
TEST(ReplacingFile, ADeviceIsWrittenInto) {
    ReplacingFile file("NUL");
    ASSERT_TRUE(Receive(file)) << file.Error();
    EXPECT_TRUE(file.InPlace());
    EXPECT_EQ(file.Written(), Image.size());
}
