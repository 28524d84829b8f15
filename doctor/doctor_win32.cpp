// The Windows doctor's reading of the device manager: every present device that could be a USB
// serial adapter, as a plain record (windows_devices.h makes the findings). Nothing here opens a
// port or changes a device.
//
// Each field comes from where the Device Manager itself takes it: the IDs and names from
// SetupAPI's registry properties, the COM port from "PortName" in the device's key, the
// installed driver's provider and version from its driver key (or, where that has none, from
// the device's properties), the problem from the configuration manager's node status. A device
// with no driver (problem code 28) has none of the port's setup class, so every class is read.
#include "serial/windows_api.h"
// windows.h first
#include <initguid.h>
// initguid.h before the keys, so that they are defined here
#include <cfgmgr32.h>
#include <devpkey.h>
#include <setupapi.h>

#include <memory>
#include <optional>

#include "doctor/doctor.h"
#include "doctor/windows_devices.h"
#include "journal/wide_text_win32.h"
#include "serial/port.h"
#include "serial/port_refusal_win32.h"
#include "text/translate.h"

namespace {

struct DeviceList {
    void operator()(HDEVINFO set) const { SetupDiDestroyDeviceInfoList(set); }
};

// A string or multi-string registry property, each string UTF-8.
std::vector<std::string> Strings(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t text[4096] = {};
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                           reinterpret_cast<BYTE*>(text),
                                           sizeof text - 2 * sizeof(wchar_t), nullptr) ||
        (type != REG_SZ && type != REG_MULTI_SZ)) {
        return {};
    }
    std::vector<std::string> strings;
    for (const wchar_t* s = text; *s; s += wcslen(s) + 1)
        strings.push_back(Utf8(s));
    return strings;
}

std::string String(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    std::vector<std::string> strings = Strings(set, device, property);
    return strings.empty() ? "" : strings.front();
}

// A string of the device's unified properties (Vista on).
std::string Property(HDEVINFO set, SP_DEVINFO_DATA& device, const DEVPROPKEY& key) {
    wchar_t text[1024] = {};
    DEVPROPTYPE type = 0;
    if (!SetupDiGetDevicePropertyW(set, &device, &key, &type, reinterpret_cast<BYTE*>(text),
                                   sizeof text - sizeof(wchar_t), nullptr, 0) ||
        type != DEVPROP_TYPE_STRING) {
        return "";
    }
    return Utf8(text);
}

// A string value of the device's own key (DIREG_DEV) or of its driver's (DIREG_DRV).
std::string KeyValue(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD which, const wchar_t* name) {
    HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, which, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return "";
    wchar_t text[512] = {};
    DWORD size = sizeof text - sizeof(wchar_t);
    DWORD type = 0;
    const LONG status =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_SZ ? Utf8(text) : "";
}

std::string InstanceId(DEVINST node) {
    wchar_t id[MAX_DEVICE_ID_LEN + 1] = {};
    return CM_Get_Device_IDW(node, id, MAX_DEVICE_ID_LEN, 0) == CR_SUCCESS ? Utf8(id) : "";
}

bool StartsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

// Only USB devices and FTDI's ports are worth reading whole; the rest of the machine is not.
bool MayBeAdapter(const DeviceRecord& record) {
    for (const auto* ids : {&record.hardwareIds, &record.compatibleIds}) {
        for (const std::string& id : *ids) {
            if (StartsWith(id, "USB\\") || StartsWith(id, "FTDIBUS\\")) return true;
        }
    }
    return false;
}

DeviceRecord Read(HDEVINFO set, SP_DEVINFO_DATA& device) {
    DeviceRecord record;
    record.hardwareIds = Strings(set, device, SPDRP_HARDWAREID);
    record.compatibleIds = Strings(set, device, SPDRP_COMPATIBLEIDS);
    if (!MayBeAdapter(record)) return record;
    record.instanceId = InstanceId(device.DevInst);
    DEVINST parent = 0;
    if (CM_Get_Parent(&parent, device.DevInst, 0) == CR_SUCCESS)
        record.parentId = InstanceId(parent);
    record.name = String(set, device, SPDRP_FRIENDLYNAME);
    if (record.name.empty()) record.name = String(set, device, SPDRP_DEVICEDESC);
    record.reportedName = Property(set, device, DEVPKEY_Device_BusReportedDeviceDesc);
    record.portName = KeyValue(set, device, DIREG_DEV, L"PortName");
    record.driverProvider = KeyValue(set, device, DIREG_DRV, L"ProviderName");
    if (record.driverProvider.empty())
        record.driverProvider = Property(set, device, DEVPKEY_Device_DriverProvider);
    record.driverVersion = KeyValue(set, device, DIREG_DRV, L"DriverVersion");
    if (record.driverVersion.empty())
        record.driverVersion = Property(set, device, DEVPKEY_Device_DriverVersion);
    ULONG status = 0, problem = 0;
    if (CM_Get_DevNode_Status(&status, &problem, device.DevInst, 0) == CR_SUCCESS) {
        record.status = status;
        record.problem = problem;
    }
    return record;
}

// The present devices of every setup class that may be USB serial adapters.
std::vector<DeviceRecord> ReadDevices() {
    std::vector<DeviceRecord> devices;
    HDEVINFO set =
        SetupDiGetClassDevsW(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return devices;
    std::unique_ptr<void, DeviceList> owner(set);
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
        DeviceRecord record = Read(set, device);
        if (!record.instanceId.empty()) devices.push_back(std::move(record));
    }
    return devices;
}

bool UnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

Diagnosis Diagnose() {
    Diagnosis diagnosis = DiagnoseDevices(ReadDevices());
    diagnosis.Unseen(Say(TrNoop("Doctor", "which program holds a COM port: Windows tells a program only that a port is "
                                          "taken, when it tries to open it, and never which program has it; the doctor "
                                          "opens no port")));
    if (UnderWine()) {
        diagnosis.Unseen(Say(TrNoop("Doctor", "USB serial adapters, their drivers and problem codes: Wine has no Windows "
                                              "drivers for them, reports no device's status or problem code, and maps its "
                                              "COM ports to the host's devices")));
    }
    return diagnosis;
}

Diagnosis DiagnosePort(const std::string& port) {
    Diagnosis machine = Diagnose();
    std::optional<std::vector<std::string>> present;
    if (UnderWine()) {
        // Wine lists the ports it set up itself, not those mapped to other devices since.
        machine.Unseen(Say(TrNoop("Doctor", "whether a COM port is present: Wine's list of ports leaves out ports mapped "
                                            "to the host's devices after it started")));
    } else {
        try {
            std::vector<std::string> ports;
            ListComPorts(ports);
            present = std::move(ports);
        } catch (const std::exception& error) {
            machine.Unseen(Say(TrNoop("Doctor", "whether the port is present: %1"), {error.what()}));
        }
    }
    return DiagnoseComPort(machine, port, present, RefusedAsHeld(port));
}
