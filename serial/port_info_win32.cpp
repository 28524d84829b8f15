// What Windows tells of each COM port: the Plug and Play record of the device that owns the port
// name, found through the COM port device interface. Its description ("USB Serial Port"), its
// driver's maker, and for a USB adapter the vendor:product of its hardware ID (USB\VID_0403&
// PID_6001) and the serial number that ends its instance ID (USB\VID_0403&PID_6001\A50285BI;
// Windows makes up an ID with '&' in it for an adapter without one).
#include "serial/windows_api.h"
// windows.h first
#include <initguid.h>
#include <setupapi.h>
#include <winioctl.h>

#include <cctype>
#include <map>
#include <memory>

#include "serial/port.h"
#include "serial/port_info.h"

namespace {

std::string Property(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    char text[1024] = {};
    if (!SetupDiGetDeviceRegistryPropertyA(set, &device, property, nullptr,
                                           reinterpret_cast<BYTE*>(text), sizeof text - 1,
                                           nullptr)) {
        return "";
    }
    return text;  // a multi-string (the hardware IDs) gives its first entry
}

std::string PortName(HDEVINFO set, SP_DEVINFO_DATA& device) {
    HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return "";
    char name[256] = {};
    DWORD size = sizeof name - 1;
    DWORD type = 0;
    LONG status =
        RegQueryValueExA(key, "PortName", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS && type == REG_SZ ? name : "";
}

// "0403:6001" from "USB\VID_0403&PID_6001&REV_0600", or empty.
std::string UsbId(const std::string& hardwareId) {
    const size_t vid = hardwareId.find("VID_");
    const size_t pid = hardwareId.find("PID_");
    if (hardwareId.rfind("USB\\", 0) != 0 || vid == std::string::npos || pid == std::string::npos) {
        return "";
    }
    std::string id = hardwareId.substr(vid + 4, 4) + ":" + hardwareId.substr(pid + 4, 4);
    for (char& c : id)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

void Describe(HDEVINFO set, SP_DEVINFO_DATA& device, PortInfo& info) {
    info.description = Property(set, device, SPDRP_DEVICEDESC);
    info.maker = Property(set, device, SPDRP_MFG);
    info.usbId = UsbId(Property(set, device, SPDRP_HARDWAREID));
    char instance[512] = {};
    if (!info.usbId.empty() &&
        SetupDiGetDeviceInstanceIdA(set, &device, instance, sizeof instance, nullptr)) {
        std::string id = instance;
        std::string last = id.substr(id.rfind('\\') + 1);
        if (last.find('&') == std::string::npos) info.serialNumber = last;
    }
}

struct DeviceList {
    void operator()(HDEVINFO set) const { SetupDiDestroyDeviceInfoList(set); }
};

}  // namespace

std::vector<PortInfo> ListPortInfo() {
    std::vector<std::string> names;
    ListComPorts(names);

    std::map<std::string, PortInfo> described;
    HDEVINFO set = SetupDiGetClassDevsA(&GUID_DEVINTERFACE_COMPORT, nullptr, nullptr,
                                        DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set != INVALID_HANDLE_VALUE) {
        std::unique_ptr<void, DeviceList> owner(set);
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
            PortInfo info;
            info.path = PortName(set, device);
            if (info.path.empty()) continue;
            Describe(set, device, info);
            described[info.path] = info;
        }
    }

    std::vector<PortInfo> ports;
    for (const auto& name : names) {
        auto it = described.find(name);
        PortInfo info = it != described.end() ? it->second : PortInfo{};
        info.path = name;
        if (info.description.empty()) info.description = "serial port";
        ports.push_back(std::move(info));
    }
    return ports;
}
