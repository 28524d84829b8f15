// trovelin.exe: the window. Optional arguments: ports to offer in the selector besides the
// machine's own; the first is opened instead of the first listed.
#include <exception>
#include <string>
#include <vector>

#include "ui/win32/form1.h"
#include "ui/win32/wide_text.h"

#include <shellapi.h>

namespace {

std::vector<std::string> PortsNamed() {
    std::vector<std::string> ports;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i < count; ++i)
        ports.push_back(Narrow(arguments[i]));
    LocalFree(arguments);
    return ports;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        TForm1 form(instance);
        form.FormCreate(PortsNamed());
        form.Show(showCommand);
        return form.Run();
    } catch (const std::exception& error) {
        MessageBoxW(nullptr, Widen(error.what()).c_str(), L"trovelin", MB_OK | MB_ICONERROR);
        return 1;
    }
}
