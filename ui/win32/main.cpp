// trovelin.exe: the window. Optional arguments: ports to offer in the selector besides the
// machine's own; the first is opened instead of the first listed. --state-dir DIR keeps the log
// and the record of jobs in DIR; --lang en|ru|uk chooses the language (before TROVELIN_LANG, the
// one chosen in the window and the user's interface language).
#include <exception>
#include <string>
#include <vector>

#include "text/language.h"
#include "ui/win32/form1.h"
#include "ui/win32/language.h"
#include "ui/win32/wide_text.h"

#include <shellapi.h>

namespace {

struct Arguments {
    std::vector<std::string> ports;
    std::string stateFolder;  // --state-dir DIR
    std::string language;     // --lang CODE
};

Arguments ReadArguments() {
    Arguments a;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i < count; ++i) {
        const std::string argument = Narrow(arguments[i]);
        if (argument == "--state-dir" && i + 1 < count) {
            a.stateFolder = Narrow(arguments[++i]);
        } else if (argument == "--lang" && i + 1 < count) {
            a.language = Narrow(arguments[++i]);
        } else if (argument.rfind("--lang=", 0) == 0) {
            a.language = argument.substr(7);
        } else {
            a.ports.push_back(argument);
        }
    }
    LocalFree(arguments);
    return a;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        const Arguments arguments = ReadArguments();
        RegistryLanguage remembered;
        SetLanguage(StartLanguage(arguments.language, remembered));  // before any thread
        TForm1 form(instance, arguments.stateFolder);
        form.FormCreate(arguments.ports);
        form.Show(showCommand);
        return form.Run();
    } catch (const std::exception& error) {
        MessageBoxW(nullptr, Widen(error.what()).c_str(), L"trovelin", MB_OK | MB_ICONERROR);
        return 1;
    }
}
