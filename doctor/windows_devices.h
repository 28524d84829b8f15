// What the Windows doctor makes of the device manager's records. doctor_win32.cpp reads the
// records (SetupAPI and the configuration manager) and nothing more; everything it concludes is
// here, in plain C++, so that each reading and each finding can be tried on records made up in a
// test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "doctor/doctor.h"

// One present device as the device manager records it.
struct DeviceRecord {
    std::string instanceId;                  // USB\VID_1A86&PID_7523\5&2F8E9D0&0&2
    std::string parentId;                    // the instance ID of the device it hangs from
    std::vector<std::string> hardwareIds;    // most specific first: USB\VID_1A86&PID_7523&REV_0263
    std::vector<std::string> compatibleIds;  // USB\Class_02&SubClass_02&Prot_01, ...
    std::string name;            // as the Device Manager shows it: "USB-SERIAL CH340 (COM5)"
    std::string reportedName;    // what the device itself says it is: "USB2.0-Serial"
    std::string portName;        // "PortName" in its device key: COM5; empty when it has none
    std::string driverProvider;  // of the installed driver: "wch.cn"; empty when none is
    std::string driverVersion;   // "3.5.2019.1"
    unsigned long status = 0;    // the DN_ flags of CM_Get_DevNode_Status
    unsigned long problem = 0;   // its problem number, which counts only with DN_HAS_PROBLEM
};

// The DN_ flag that says the device has a problem (cfg.h).
constexpr unsigned long DeviceHasProblem = 0x00000400;

// The USB serial adapters among the devices, each once: an adapter's devices (FTDI's USB device
// and the port under it, a composite device's interface) are one adapter, with the ports of all
// and the driver of the one that makes the port. Then each adapter's findings.
Diagnosis DiagnoseDevices(const std::vector<DeviceRecord>& devices);

// One port, out of the machine's diagnosis: the findings of the adapter that gives it, or, when
// the port is not present, of the adapters that give no port (their trouble is the likeliest
// reason) or else that nothing gives it. present: the COM ports present, when they could be read.
// heldAtOpen: the last open of this port here was refused because another program has it.
Diagnosis DiagnoseComPort(const Diagnosis& machine, const std::string& port,
                          const std::optional<std::vector<std::string>>& present, bool heldAtOpen);
