// The files that are loaded and received hold raw bytes on every platform. Opened as text on
// Windows, a file would turn CR LF into LF and stop at 0x1A on reading, and turn LF into CR LF
// on writing: a firmware image would be corrupted.
#include <gtest/gtest.h>

#include "support/files.h"
#include "transfer/file_of_bytes.h"

TEST(FileOfBytes, KeepsEveryByteValueBothWays) {
    std::string bytes = "\r\n\n\r\x1A\r\n";
    for (int b = 255; b >= 0; --b)
        bytes += static_cast<char>(b);
    TempDir dir;
    FileOfBytes file;
    file.Assign(dir.File("image.img"));

    ASSERT_TRUE(file.CreateEmpty()) << file.Error();
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size())) << file.Error();
    file.Close();
    EXPECT_EQ(ReadWholeFile(dir.File("image.img")), bytes);

    ASSERT_TRUE(file.OpenForReading()) << file.Error();
    EXPECT_EQ(file.Size(), static_cast<int64_t>(bytes.size()));
    std::string back(bytes.size() + 10, '\0');
    EXPECT_EQ(file.Read(back.data(), back.size()), bytes.size());
    back.resize(bytes.size());
    EXPECT_EQ(back, bytes);
}
