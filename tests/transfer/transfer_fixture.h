// What the send and receive fixtures share: a scratch directory, the program's end of the line,
// the file a transfer reads or fills, and the report it writes to.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "serial/port.h"
#include "serial/port_state.h"
#include "support/files.h"
#include "support/recording_report.h"
#include "transfer/file_of_bytes.h"

class TransferFixture : public ::testing::Test {
  protected:
    void TearDown() override { ClosePort(port); }

    // Makes file the one to send: bytes written to in.img, opened for reading.
    void UseAsInput(const std::string& bytes) {
        WriteWholeFile(dir.File("in.img"), bytes);
        file.Assign(dir.File("in.img"));
        EXPECT_TRUE(file.OpenForReading());
    }

    TempDir dir;
    int port = InvalidHandle;
    CommTimeouts timeouts{};
    LineSettings settings{};
    FileOfBytes file;
    RecordingReport report;
};
