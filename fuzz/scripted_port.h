// The port, played from a fuzzer's input: the transfers run as they are against a port whose
// reads return the input's bytes, in order, as fast as they are asked for, and whose writes go
// nowhere. When the input is used up the operator asks to stop (StopRequested), so that every
// wait of a transfer ends at once instead of waiting out its time-outs.
//
// The fuzz targets that use it link it instead of the real port layer (fuzz/CMakeLists.txt).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "transfer/transfer_report.h"

// The handle the scripted port answers to.
constexpr int ScriptedPort = 3;

// From now on reads return these bytes (kept by the caller until the next call).
void PlayScript(const uint8_t* data, size_t size);
// True once a read found the script used up.
bool ScriptUsedUp();
// How many of its bytes were read so far.
size_t ScriptPosition();
// Every byte written since PlayScript.
const std::string& ScriptWritten();

// A report that keeps nothing and asks to stop once the script is used up.
class ScriptedReport : public TransferReport {
  public:
    void Log(const std::string& line) override;
    void Progress(uint32_t bytes) override;
    void AnnouncedSize(uint32_t size) override { announced = size; }
    void Beep() override {}
    bool StopRequested() override { return ScriptUsedUp(); }

    int64_t announced = -1;  // the size the source announced, -1 before
    uint32_t progress = 0;   // the last progress reported
};
