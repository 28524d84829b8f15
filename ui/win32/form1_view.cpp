// What the logic asks of the window, carried out with Win32.
#include "ui/win32/form1.h"

#include <commdlg.h>
#include <shellapi.h>

#include <vector>

#include "text/language.h"
#include "text/translate.h"
#include "ui/win32/wide_text.h"

namespace {

// The title of the error box: the program's name, from its file name, as Windows programs
// without a title of their own show it.
std::wstring ProgramName() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind(L'.'); dot != std::wstring::npos) name.erase(dot);
    return name.empty() ? L"trovelin" : name;
}

std::wstring TextOf(HWND control) {
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
    return text;
}

// "Image File\0*.img\0...\0\0", as the file dialogs take their filters.
std::wstring FilterList(const FileDialogSettings& settings) {
    std::wstring list;
    for (const auto& filter : settings.filters) {
        list += Widen(filter.name) + L'\0' + Widen(filter.pattern) + L'\0';
    }
    return list + L'\0';
}

}  // namespace

void TForm1::Post(std::function<void()> task) {
    auto posted = std::make_unique<std::function<void()>>(std::move(task));
    std::unique_lock lock(postMutex_);
    if (postTarget_ &&
        PostMessageW(postTarget_, WM_RUN_TASK, 0, reinterpret_cast<LPARAM>(posted.get()))) {
        posted.release();  // the window runs it, or frees it when it goes first
    }
}

void TForm1::Dispatch(MSG& message) {
    if (hwnd_ && IsDialogMessageW(hwnd_, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int TForm1::PumpWaiting() {
    int handled = 0;
    MSG message;
    while (!quitting_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The window is gone: the loop that runs the window ends when this returns.
            quitting_ = true;
            exitCode_ = static_cast<int>(message.wParam);
            break;
        }
        Dispatch(message);
        ++handled;
    }
    return handled;
}

int TForm1::Run() {
    MSG message;
    while (!quitting_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            quitting_ = true;
            exitCode_ = got == 0 ? static_cast<int>(message.wParam) : 1;
            break;
        }
        Dispatch(message);
    }
    return exitCode_;
}

void TForm1::ProcessEvents() {
    PumpWaiting();
}

void TForm1::WaitForEvents() {
    while (!quitting_ && PumpWaiting() == 0) {
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void TForm1::StartTimer(Timer timer, int milliseconds) {
    if (hwnd_) SetTimer(hwnd_, TimerId(timer), static_cast<UINT>(milliseconds), nullptr);
}

void TForm1::StopTimer(Timer timer) {
    if (hwnd_) KillTimer(hwnd_, TimerId(timer));
}

void TForm1::SetEnabled(Control control, bool enabled) {
    EnableWindow(Item(control), enabled);
}

void TForm1::AddLogLine(const std::string& text) {
    if (!Log) return;
    // The edit control breaks lines at CR LF.
    const int end = GetWindowTextLengthW(Log);
    std::wstring line = end > 0 ? L"\r\n" : L"";
    for (wchar_t c : Widen(text)) {
        if (c == L'\n') line += L'\r';
        line += c;
    }
    SendMessageW(Log, EM_SETSEL, end, end);
    SendMessageW(Log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
    SendMessageW(Log, EM_SCROLLCARET, 0, 0);
}

void TForm1::SetPortColour(PortColour colour) {
    portColour_ = colour == PortColour::Green ? RGB(0, 128, 0) : RGB(255, 0, 0);
    InvalidateRect(PCon, nullptr, FALSE);
}

void TForm1::SetProgressText(const std::string& text) {
    SetWindowTextW(Label1, Widen(text).c_str());
}

void TForm1::SetGauge(int position, int maximum) {
    if (position == gaugePosition_ && maximum == gaugeMaximum_) return;
    gaugePosition_ = position;
    gaugeMaximum_ = maximum;
    InvalidateRect(Gauge1, nullptr, FALSE);
}

// Emptying the list empties the edit field too: what the operator has in it (a name half typed,
// its selection, whether it was edited) is put back as it was.
void TForm1::SetPortList(const std::vector<std::string>& names) {
    const std::wstring text = TextOf(ComBox);
    const LRESULT selection = SendMessageW(ComBox, CB_GETEDITSEL, 0, 0);
    const bool edited = portEdited_;
    settingPortText_ = true;
    SendMessageW(ComBox, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : names) {
        SendMessageW(ComBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(name).c_str()));
    }
    const LRESULT index = SendMessageW(ComBox, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(ComBox, CB_SETCURSEL, index, 0);
    SetWindowTextW(ComBox, text.c_str());
    SendMessageW(ComBox, CB_SETEDITSEL, 0, MAKELPARAM(LOWORD(selection), HIWORD(selection)));
    settingPortText_ = false;
    portEdited_ = edited;
}

void TForm1::SetPortText(const std::string& name) {
    const std::wstring text = Widen(name);
    settingPortText_ = true;
    const LRESULT index = SendMessageW(ComBox, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(ComBox, CB_SETCURSEL, index, 0);
    SetWindowTextW(ComBox, text.c_str());
    settingPortText_ = false;
    portEdited_ = false;
}

std::string TForm1::PortText() {
    return Narrow(TextOf(ComBox));
}

bool TForm1::Checked(Control box) {
    return SendMessageW(Item(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string TForm1::BaseText() {
    return Narrow(TextOf(CHBox));
}

void TForm1::Beep() {
    MessageBeep(MB_OK);
}

void TForm1::ShowErrorBox(const std::string& text) {
    // Before the window is shown (an error at start-up) the box stands alone and holds the
    // window off until it is closed.
    HWND owner = hwnd_ && IsWindowVisible(hwnd_) ? hwnd_ : nullptr;
    MessageBoxW(owner, Widen(text).c_str(), ProgramName().c_str(),
                MB_OK | MB_ICONERROR | (owner ? 0 : MB_TASKMODAL));
}

bool TForm1::Ask(const std::string& text, const std::string& refuse, const std::string& goOn) {
    enum { Refuse = 100, GoOn };
    const std::wstring message = Widen(text), no = Widen(refuse), yes = Widen(goOn);
    const std::wstring title = ProgramName();
    const TASKDIALOG_BUTTON buttons[] = {{Refuse, no.c_str()}, {GoOn, yes.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = hwnd_ && IsWindowVisible(hwnd_) ? hwnd_ : nullptr;
    config.hInstance = instance_;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;  // Escape and the close box: Refuse
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = message.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = Refuse;
    int chosen = 0;
    if (SUCCEEDED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr))) return chosen == GoOn;
    return false;  // no question could be asked: the file is not loaded
}

std::string TForm1::ChooseFile(const FileDialogSettings& settings, const std::string& folder) {
    const std::wstring initialFolder = Widen(folder);
    const std::wstring filters = FilterList(settings);
    std::vector<wchar_t> path(32768, L'\0');  // the longest path Windows takes
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = hwnd_;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    if (!folder.empty()) dialog.lpstrInitialDir = initialFolder.c_str();
    // No default extension and no check that the file exists: the logic does both.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    const bool save = settings.kind == FileDialogSettings::Kind::Save;
    if (save && settings.promptBeforeReplace) dialog.Flags |= OFN_OVERWRITEPROMPT;
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    return chosen ? Narrow(path.data()) : std::string();
}

std::string TForm1::LogText() {
    std::wstring text(GetWindowTextLengthW(Log) + 1, L'\0');
    text.resize(GetWindowTextW(Log, text.data(), static_cast<int>(text.size())));
    std::string lines = Narrow(text);
    if (!lines.empty()) lines += "\r\n";
    return lines;
}

void TForm1::OpenFolder(const std::string& path) {
    // The folder itself is opened, by Explorer: no command line is made of its name.
    ShellExecuteW(hwnd_, L"open", Widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::ShowLogMenu(POINT at) {
    enum { Copy = 1, SelectAll, SaveAs, OpenFolder, FirstLanguage };
    if (at.x == -1 && at.y == -1) {  // from the keyboard: at the log's corner
        at = {0, 0};
        ClientToScreen(Log, &at);
    }
    auto text = [](const std::string& shown) { return Widen(shown); };
    DWORD start = 0, end = 0;
    SendMessageW(Log, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    HMENU languages = CreatePopupMenu();
    const std::string shown = logic_.ShownLanguage();
    const std::vector<LanguageInfo>& spoken = Languages();
    for (size_t i = 0; i < spoken.size(); ++i) {
        AppendMenuW(languages, MF_STRING | (shown == spoken[i].code ? MF_CHECKED : 0),
                    FirstLanguage + i, Widen(spoken[i].nativeName).c_str());
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | (start == end ? MF_GRAYED : 0), Copy, text(Tr("LogMenu", "Copy")).c_str());
    AppendMenuW(menu, MF_STRING, SelectAll, text(Tr("LogMenu", "Select All")).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, SaveAs, text(Tr("LogMenu", "Save log as...")).c_str());
    AppendMenuW(menu, MF_STRING, OpenFolder, text(Tr("LogMenu", "Open log folder")).c_str());
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(languages), text(Tr("LogMenu", "Language")).c_str());
    // The menu's own loop is done before the logic runs: no event is processed inside it.
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_,
                                       nullptr);
    DestroyMenu(menu);  // the language menu with it
    if (chosen == Copy) SendMessageW(Log, WM_COPY, 0, 0);
    if (chosen == SelectAll) SendMessageW(Log, EM_SETSEL, 0, -1);
    if (chosen == SaveAs) logic_.LogMenuChosen(LogMenu::SaveAs);
    if (chosen == OpenFolder) logic_.LogMenuChosen(LogMenu::OpenFolder);
    if (chosen >= FirstLanguage && chosen < FirstLanguage + spoken.size())
        logic_.LanguageMenuChosen(spoken[chosen - FirstLanguage].code);
}
