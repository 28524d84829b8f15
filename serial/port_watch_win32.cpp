// The port watch on Windows: a hidden message-only window, on a thread of its own, registered
// for the COM port interface class. The thread sleeps in GetMessage; WM_DEVICECHANGE wakes it,
// and WM_QUIT (posted by the destructor) ends it.
#include <future>
#include <thread>

#include "serial/port_events_win32.h"
#include "serial/port_watch.h"
#include "text/translate.h"

#include <dbt.h>  // after <windows.h>, which it needs

namespace {

// GUID_DEVINTERFACE_COMPORT, the interface class of every COM port.
constexpr GUID ComPortInterface{
    0x86E0D1E0, 0x8089, 0x11D0, {0x9C, 0xE4, 0x08, 0x00, 0x3E, 0x30, 0x1F, 0x73}};

const wchar_t* const WatchClass = L"TrovelinPortWatch";

}  // namespace

HDEVNOTIFY RegisterForPortEvents(HWND window) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = ComPortInterface;
    return RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

bool IsPortEvent(WPARAM event) {
    return event == DBT_DEVICEARRIVAL || event == DBT_DEVICEREMOVECOMPLETE ||
           event == DBT_DEVNODES_CHANGED;
}

struct PortWatch::Impl {
    std::function<void()> changed;
    std::thread thread;
    DWORD threadId = 0;
    bool watching = false;
    std::string why;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_DEVICECHANGE && IsPortEvent(w)) {
            auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (impl) impl->changed();
            return TRUE;
        }
        return DefWindowProcW(window, message, w, l);
    }

    // The window and its registration live on the watch's thread; ready says whether they came.
    void Run(std::promise<bool>& ready) {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = WatchClass;
        RegisterClassW(&windowClass);  // fails harmlessly when a watch made it before
        HWND window = CreateWindowExW(0, WatchClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      instance, nullptr);
        HDEVNOTIFY notify = window ? RegisterForPortEvents(window) : nullptr;
        if (!notify) {
            if (window) DestroyWindow(window);
            ready.set_value(false);
            return;
        }
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        threadId = GetCurrentThreadId();  // the window gave the thread its message queue
        ready.set_value(true);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        UnregisterDeviceNotification(notify);
        DestroyWindow(window);
    }
};

PortWatch::PortWatch(std::function<void()> changed) : impl_(std::make_unique<Impl>()) {
    impl_->changed = std::move(changed);
    std::promise<bool> ready;
    auto came = ready.get_future();
    impl_->thread = std::thread([impl = impl_.get(), &ready] { impl->Run(ready); });
    impl_->watching = came.get();
    if (!impl_->watching) {
        impl_->thread.join();
        impl_->why = Fill(Tr("Ports", "the port list is not followed: %1"),
                          {Tr("Ports", "Windows refused its device notifications")});
    }
}

PortWatch::~PortWatch() {
    if (impl_->thread.joinable()) {
        PostThreadMessageW(impl_->threadId, WM_QUIT, 0, 0);
        impl_->thread.join();
    }
}

bool PortWatch::Watching() const {
    return impl_->watching;
}

std::string PortWatch::Why() const {
    return impl_->why;
}
