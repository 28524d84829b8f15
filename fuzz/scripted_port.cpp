/*
 * Stands in for the port layer in fuzz targets. Reads hand out the script's bytes in order, writes
 * collect in written, and the time-out, purge and settings calls succeed without effect. All state
 * lives in file-scope variables that PlayScript resets, so each input must call PlayScript before
 * its transfer runs. ScriptedReport checks the calls a transfer makes to its report.
 */
#include "fuzz/scripted_port.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fuzz/checks.h"
#include "serial/exceptions.h"
#include "serial/port.h"

namespace {

const uint8_t* script = nullptr;
size_t scriptSize = 0;
size_t position = 0;
bool usedUp = false;
std::string written;

void CheckHandle(int handle) {
    FUZZ_CHECK(handle == ScriptedPort, "a transfer used a handle it was not given");
}

}  // namespace

void PlayScript(const uint8_t* data, size_t size) {
    script = data;
    scriptSize = size;
    position = 0;
    usedUp = false;
    written.clear();
}

bool ScriptUsedUp() {
    return usedUp;
}

size_t ScriptPosition() {
    return position;
}

const std::string& ScriptWritten() {
    return written;
}

void ScriptedReport::Log(const std::string& line) {
    FUZZ_CHECK(!line.empty(), "an empty log line");
}

void ScriptedReport::Progress(uint32_t bytes) {
    // Each progress must be strictly larger than the last, so reporting the same count twice
    // fails.
    FUZZ_CHECK(bytes > progress, "progress that does not advance");
    FUZZ_CHECK(announced < 0 || bytes <= announced, "progress past the announced size");
    progress = bytes;
}

// What the transfers ask of the port layer (serial/port.h). Purging throws nothing away: the
// script is what arrives after it.
bool GetCommTimeouts(int handle, CommTimeouts& timeouts) {
    CheckHandle(handle);
    timeouts = NormalTimeoutValues;
    return true;
}

bool SetCommTimeouts(int handle, const CommTimeouts&) {
    CheckHandle(handle);
    return true;
}

bool PurgePort(int handle) {
    CheckHandle(handle);
    return true;
}

bool TransmitCommChar(int handle, char byte) {
    CheckHandle(handle);
    written += byte;
    return true;
}

uint32_t PortWrite(int handle, const void* data, uint32_t count) {
    CheckHandle(handle);
    written.append(static_cast<const char*>(data), count);
    return count;
}

uint32_t PortRead(int handle, void* buffer, uint32_t count) {
    CheckHandle(handle);
    if (count == 0) return 0;
    // n is what is left, capped at count: with 10 script bytes and position 8, a read of 5 gets 2.
    const size_t n = std::min<size_t>(count, scriptSize - position);
    // Only a read of a nonzero count that finds nothing left marks the script used up, which
    // StopRequested then reports.
    if (n == 0) {
        usedUp = true;
        return 0;
    }
    std::memcpy(buffer, script + position, n);
    position += n;
    return static_cast<uint32_t>(n);
}
