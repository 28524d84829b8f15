// Windows tells a window of serial ports that come and go with WM_DEVICECHANGE, once the window
// has registered for the COM port interface class. The Win32 window and the command line's
// hidden watch window both use this.
#pragma once

#include "serial/windows_api.h"

// Registers window for arrivals and removals of COM port interfaces; null when Windows refuses.
// UnregisterDeviceNotification ends it.
HDEVNOTIFY RegisterForPortEvents(HWND window);

// True when a WM_DEVICECHANGE with this wParam may have changed the port list: a device
// arrived or was removed, or the device tree changed (sent to every top-level window).
bool IsPortEvent(WPARAM event);
