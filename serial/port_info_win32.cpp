// What Windows tells of each COM port: the Plug and Play record of the device that owns the port
// name, found through the COM port device interface. Its description ("USB Serial Port"), its
// driver's maker, and for a USB adapter the vendor:product and serial number of its IDs and its
// instance ID, which tells where it is plugged in when it has no serial number
// (port_info_win32.h).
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
#include "serial/port_info_win32.h"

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

bool StartsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

bool FromUsb(const std::string& id) {
    return StartsWith(id, "USB\\") || StartsWith(id, "FTDIBUS\\");
}

// "0403:6001" from an ID that holds VID_0403 and PID_6001, or empty.
std::string VendorProduct(const std::string& id) {
    const size_t vid = id.find("VID_");
    const size_t pid = id.find("PID_");
    if (vid == std::string::npos || pid == std::string::npos) return "";
    std::string text = id.substr(vid + 4, 4) + ":" + id.substr(pid + 4, 4);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Windows makes up an instance ID from the device's place when it has no serial number.
bool MadeUp(const std::string& id) {
    return id.empty() || id.find('&') != std::string::npos;
}

// The serial number, and under FTDI's driver the letter of the chip's port, of an instance ID.
void ReadSerialNumber(const std::string& instanceId, UsbIdentity& usb) {
    if (StartsWith(instanceId, "FTDIBUS\\")) {
        // FTDIBUS\VID_0403+PID_6001+A50285BIA\0000: the third field, less the port's letter.
        const size_t begin = instanceId.find('\\') + 1;
        const std::string device = instanceId.substr(begin, instanceId.find('\\', begin) - begin);
        const size_t plus = device.find('+');
        const size_t serial = plus == std::string::npos ? plus : device.find('+', plus + 1);
        if (serial == std::string::npos || device.size() - serial < 3) return;
        usb.usbInterface = device.substr(device.size() - 1);
        const std::string number = device.substr(serial + 1, device.size() - serial - 2);
        if (!MadeUp(number)) usb.serialNumber = number;
        return;
    }
    const std::string last = instanceId.substr(instanceId.rfind('\\') + 1);
    if (!MadeUp(last)) usb.serialNumber = last;
}

void Describe(HDEVINFO set, SP_DEVINFO_DATA& device, PortInfo& info) {
    info.description = Property(set, device, SPDRP_DEVICEDESC);
    info.maker = Property(set, device, SPDRP_MFG);
    char instance[512] = {};
    SetupDiGetDeviceInstanceIdA(set, &device, instance, sizeof instance, nullptr);
    UsbIdentity usb = UsbIdentityOf(Property(set, device, SPDRP_HARDWAREID), instance);
    info.usbId = std::move(usb.usbId);
    info.serialNumber = std::move(usb.serialNumber);
    info.place = std::move(usb.place);
    info.usbInterface = std::move(usb.usbInterface);
}

struct DeviceList {
    void operator()(HDEVINFO set) const { SetupDiDestroyDeviceInfoList(set); }
};

}  // namespace

UsbIdentity UsbIdentityOf(const std::string& hardwareId, const std::string& instanceId) {
    UsbIdentity usb;
    if (FromUsb(hardwareId)) usb.usbId = VendorProduct(hardwareId);
    if (usb.usbId.empty() && FromUsb(instanceId)) usb.usbId = VendorProduct(instanceId);
    if (usb.usbId.empty()) return usb;
    usb.place = instanceId;
    if (FromUsb(instanceId)) ReadSerialNumber(instanceId, usb);
    return usb;
}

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
