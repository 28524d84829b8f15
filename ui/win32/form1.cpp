// The window's controls: what each shows, where it sits, and where its events go.
#include "ui/win32/form1.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <cwchar>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "serial/port_events_win32.h"
#include "ui/logic/captions.h"
#include "ui/win32/dpi.h"
#include "ui/win32/painting.h"
#include "ui/win32/wide_text.h"

namespace {

constexpr wchar_t ClassName[] = L"TForm1";
// Single frame, system menu and minimise only: the client area keeps its size.
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = 0;
// Control identifiers start above IDOK and IDCANCEL, which Enter and Esc send.
constexpr int FirstControlId = 100;
// The drop-down lists show this many entries before they scroll.
constexpr int VisibleItems = 8;

// The panels and the status strip, which the form paints behind the controls, in their
// system colours.
struct PanelSpec {
    layout::Box place;
    int colour;
};
enum { Panel1, Panel2, Panel3, StatusBar, OnForm = -1 };
constexpr PanelSpec Panels[] = {
    {layout::Panel1, COLOR_INACTIVECAPTIONTEXT},
    {layout::Panel2, COLOR_INACTIVECAPTION},
    {layout::Panel3, COLOR_HIGHLIGHT},
    {layout::StatusBar, COLOR_BTNFACE},
};

constexpr DWORD Button = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD CheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD Selector = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;

// Every control, in the window's tab order: the log, then each panel's controls in the order
// of their panel; the rest takes no focus. Hints are shown as tooltips; PCon's never is.
struct ControlEntry {
    HWND TForm1::*member;
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    CaptionText text;  // UTF-8, shown through Shown(); no hint: null
    int panel;
    layout::Box place;  // relative to its panel
};
const ControlEntry Controls[] = {
    {&TForm1::Log, WC_EDITW,
     WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE, {"", nullptr},
     OnForm, layout::Log},
    {&TForm1::BInit, WC_BUTTONW, Button, 0, captions::BInit, Panel1,
     layout::BInit},
    {&TForm1::BLoad, WC_BUTTONW, Button, 0, captions::BLoad, Panel1,
     layout::BLoad},
    {&TForm1::BErase, WC_BUTTONW, Button, 0, captions::BErase, Panel1,
     layout::BErase},
    {&TForm1::BRestart, WC_BUTTONW, Button, 0, captions::BRestart,
     Panel1, layout::BRestart},
    {&TForm1::ComBox, WC_COMBOBOXW, Selector, 0, captions::ComBox, Panel2,
     layout::ComBox},
    {&TForm1::CSVEC, WC_BUTTONW, CheckBox, 0, captions::CSVEC,
     Panel2, layout::CSVEC},
    {&TForm1::CHBox, WC_COMBOBOXW, Selector, 0, captions::CHBox, Panel2, layout::CHBox},
    {&TForm1::CCHang, WC_BUTTONW, CheckBox, 0, captions::CCHang, Panel2, layout::CCHang},
    {&TForm1::BSave, WC_BUTTONW, Button, 0, captions::BSave, Panel3,
     layout::BSave},
    {&TForm1::BDl, WC_BUTTONW, Button, 0, captions::BDl, Panel3, layout::BDl},
    {&TForm1::Babort, WC_BUTTONW, Button, 0, captions::Babort, Panel3, layout::Babort},
    {&TForm1::PCon, WC_STATICW, SS_OWNERDRAW, 0, {captions::PCon.caption, nullptr}, Panel3, layout::PCon},
    {&TForm1::Label1, WC_STATICW, SS_CENTER | SS_NOPREFIX, 0, {"000000", nullptr}, StatusBar,
     layout::Label1},
    {&TForm1::Gauge1, WC_STATICW, SS_OWNERDRAW, 0, {"", nullptr}, StatusBar, layout::Gauge1},
};

// The controls the logic knows, by their names.
constexpr std::pair<Control, HWND TForm1::*> Named[] = {
    {Control::BInit, &TForm1::BInit},   {Control::BLoad, &TForm1::BLoad},
    {Control::BErase, &TForm1::BErase}, {Control::BRestart, &TForm1::BRestart},
    {Control::ComBox, &TForm1::ComBox}, {Control::CSVEC, &TForm1::CSVEC},
    {Control::CHBox, &TForm1::CHBox},   {Control::CCHang, &TForm1::CCHang},
    {Control::BSave, &TForm1::BSave},   {Control::BDl, &TForm1::BDl},
    {Control::Babort, &TForm1::Babort},
};

bool IsSelector(const ControlEntry& entry) {
    return wcscmp(entry.className, WC_COMBOBOXW) == 0;
}

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW form{};
    if (GetClassInfoExW(instance, ClassName, &form)) return;
    form.cbSize = sizeof form;
    form.lpfnWndProc = procedure;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));  // the program's icon, if it has one
    form.lpszClassName = ClassName;
    if (!RegisterClassExW(&form)) throw std::runtime_error("Cannot register the window class");
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, const std::string& stateFolder)
    : instance_(instance), logic_(*this, stateFolder) {
    logic_.Remembered = &remembered_;
    logic_.Folders = &folders_;
    RegisterFormClass(instance, WindowProc);
    // Placed as designed; sized below, once the DPI of its screen is known.
    CreateWindowExW(FormExStyle, ClassName, L"Trovelin", FormStyle, 191, 114, 0, 0, nullptr,
                    nullptr, instance, this);
    if (!hwnd_) throw std::runtime_error("Cannot create the window");
    {
        std::lock_guard lock(postMutex_);
        postTarget_ = hwnd_;
    }
    // The window hears of ports coming and going itself (WM_DEVICECHANGE): the logic needs no
    // watch of its own.
    portEvents_ = RegisterForPortEvents(hwnd_);
    logic_.WatchPorts = [](auto) { return nullptr; };
    dpi_ = WindowDpi(hwnd_);
    CreateControls();
    ApplyLayout();
    AddHints();
    // Files dropped onto any of its controls come to the window: none of them takes drops.
    DragAcceptFiles(hwnd_, TRUE);
}

TForm1::~TForm1() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void TForm1::CreateControls() {
    int id = FirstControlId;
    for (const ControlEntry& entry : Controls) {
        const std::wstring caption = Widen(Shown(entry.text.caption));
        this->*entry.member = CreateWindowExW(
            entry.exStyle, entry.className, caption.c_str(), WS_CHILD | WS_VISIBLE | entry.style, 0, 0, 0,
            0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance_, nullptr);
        if (!(this->*entry.member)) throw std::runtime_error("Cannot create the window's controls");
        if (IsSelector(entry)) {
            SendMessageW(this->*entry.member, CB_SETMINVISIBLE, VisibleItems, 0);
            SetWindowTextW(this->*entry.member, caption.c_str());  // not taken from the creation
        }
    }
    SendMessageW(Log, EM_SETLIMITTEXT, 0, 0);  // the log grows for the life of the window
    // The edit control shows a menu of its own; the log's menu comes to the window instead.
    SetWindowSubclass(
        Log,
        [](HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) -> LRESULT {
            if (message == WM_CONTEXTMENU) return SendMessageW(GetParent(edit), message, w, l);
            return DefSubclassProc(edit, message, w, l);
        },
        1, 0);
    for (const wchar_t* base : {L"1FC10000", L"1FCE0000", L"1FCFC000"}) {
        SendMessageW(CHBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(base));
    }
}

HWND TForm1::Item(Control control) const {
    for (const auto& [name, member] : Named) {
        if (name == control) return this->*member;
    }
    return nullptr;
}

// One tooltip window for every hint. A drop-down list's text field is a window of its own
// inside it, and gets the list's hint too.
void TForm1::AddHints() {
    hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                             nullptr, instance_, nullptr);
    hintTexts_.reserve(std::size(Controls));  // the tooltips point into these strings
    for (const ControlEntry& entry : Controls) {
        if (!entry.text.hint) continue;
        hintTexts_.push_back(Widen(Shown(entry.text.hint)));
        HWND control = this->*entry.member;
        HWND parts[2] = {control, nullptr};
        COMBOBOXINFO selector{};
        selector.cbSize = sizeof selector;
        if (IsSelector(entry) && GetComboBoxInfo(control, &selector)) parts[1] = selector.hwndItem;
        for (HWND part : parts) {
            if (!part) continue;
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = hwnd_;
            tool.uId = reinterpret_cast<UINT_PTR>(part);
            tool.lpszText = hintTexts_.back().data();
            SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

RECT TForm1::Scaled(const layout::Box& box) const {
    return {ScaleForDpi(box.left, dpi_), ScaleForDpi(box.top, dpi_),
            ScaleForDpi(box.left + box.width, dpi_), ScaleForDpi(box.top + box.height, dpi_)};
}

void TForm1::ApplyLayout() {
    Font font(CreateWindowFont(layout::FontHeight, dpi_));
    const SIZE size =
        WindowSizeFor(ScaleForDpi(layout::ClientWidth, dpi_),
                      ScaleForDpi(layout::ClientHeight, dpi_), FormStyle, FormExStyle, dpi_);
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    for (const ControlEntry& entry : Controls) {
        HWND control = this->*entry.member;
        const RECT place =
            Scaled(entry.panel == OnForm ? entry.place
                                        : layout::Within(Panels[entry.panel].place, entry.place));
        int height = place.bottom - place.top;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        if (IsSelector(entry)) {
            // A drop-down list's height is its text field's; the window's height below that
            // is room for the entries when the list drops down.
            const int field = height;
            const int item = ScaleForDpi(layout::ItemHeight, dpi_);
            SendMessageW(control, CB_SETITEMHEIGHT, 0, item);
            SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - 6);
            height += item * VisibleItems + 2;
            SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            // The frame around the text field differs between themes: correct the field.
            RECT shown;
            GetWindowRect(control, &shown);
            const int error = shown.bottom - shown.top - field;
            if (error != 0) {
                SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - 6 - error);
            }
            continue;
        }
        SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    font_ = std::move(font);  // the controls let go of the old one above
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TForm1::FormCreate(const std::vector<std::string>& portNames) {
    logic_.Created(portNames);
}

void TForm1::Show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        form->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, w, l);
    // Nothing may unwind through Windows' frames: what a handler lets out goes to the error box.
    try {
        return form->HandleMessage(window, message, w, l);
    } catch (const std::exception& error) {
        form->logic_.AppException(error);
        return 0;
    }
}

LRESULT TForm1::HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_RUN_TASK: {
            std::unique_ptr<std::function<void()>> task(
                reinterpret_cast<std::function<void()>*>(l));
            (*task)();
            return 0;
        }
        case WM_COMMAND:
            if (l != 0) {
                OnCommand(reinterpret_cast<HWND>(l), HIWORD(w));
            } else if (LOWORD(w) == IDOK && portEdited_) {
                PortChanged();  // Enter in the port selector, the one control that takes it
            }
            return 0;
        case WM_TIMER:
            logic_.TimerFired(static_cast<Timer>(w - 1));  // TimerId's inverse
            return 0;
        case WM_ERASEBKGND:
            PaintBackground(reinterpret_cast<HDC>(w));
            return 1;
        case WM_PRINTCLIENT:  // a themed control paints its parent's background behind it
            PaintBackground(reinterpret_cast<HDC>(w));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (HBRUSH brush = BackgroundOf(reinterpret_cast<HWND>(l), reinterpret_cast<HDC>(w)))
                return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(w) != Log) break;
            ShowLogMenu(POINT{GET_X_LPARAM(l), GET_Y_LPARAM(l)});
            return 0;
        case WM_DRAWITEM:
            return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
        case WM_ACTIVATE:
            // The focus leaves with the window and comes back to where it was, at first the log.
            if (LOWORD(w) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd_, focus)) focus_ = focus;
            } else if (!HIWORD(w)) {
                SetFocus(focus_ && IsWindowEnabled(focus_) ? focus_ : Log);
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(w);
            const RECT& suggested = *reinterpret_cast<const RECT*>(l);
            SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyLayout();
            return 0;
        }
        case WM_DROPFILES:
            FilesDropped(reinterpret_cast<HDROP>(w));
            return 0;
        case WM_DEVICECHANGE:
            if (!IsPortEvent(w)) break;
            logic_.PortsChanged();
            return TRUE;
        case WM_CLOSE:
            logic_.Closing();
            DestroyWindow(hwnd_);
            return 0;
        case WM_NCDESTROY:
            Destroyed();
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

void TForm1::FilesDropped(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(Narrow(path));
    }
    DragFinish(drop);
    logic_.FilesDropped(paths);
}

void TForm1::OnCommand(HWND control, WORD notification) {
    if (control == ComBox) {
        switch (notification) {
            case CBN_EDITCHANGE:
                if (!settingPortText_) portEdited_ = true;
                break;
            case CBN_SELCHANGE:  // an arrow key on the closed list picks at once
                if (!SendMessageW(ComBox, CB_GETDROPPEDSTATE, 0, 0)) PortChanged();
                break;
            case CBN_SELENDOK:
                PortChanged();
                break;
            case CBN_KILLFOCUS:
                if (portEdited_) PortChanged();
                break;
        }
        return;
    }
    if (notification != BN_CLICKED) return;  // a button's, or a check box's
    for (const auto& [name, member] : Named) {
        if (this->*member == control) return logic_.Clicked(name);
    }
}

// A pick from the list (or an arrow key) opens at once; a typed name when it is confirmed with
// Enter or the selector is left, not at every keystroke. One operator action may raise several
// of these notices: they make one change, handed to the logic once the action has been handled,
// when the selector shows its new text.
void TForm1::PortChanged() {
    portEdited_ = false;
    if (portChangePending_) return;
    portChangePending_ = true;
    Post([this] {
        portChangePending_ = false;
        logic_.Changed(Control::ComBox);
    });
}

void TForm1::PaintBackground(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    for (const PanelSpec& panel : Panels) {
        PaintRaisedPanel(dc, Scaled(panel.place), GetSysColorBrush(panel.colour));
    }
}

// Buttons, check boxes and the label show the colour of the panel they sit on.
HBRUSH TForm1::BackgroundOf(HWND control, HDC dc) {
    for (const ControlEntry& entry : Controls) {
        if (this->*entry.member != control || entry.panel == OnForm) continue;
        const int colour = Panels[entry.panel].colour;
        SetBkColor(dc, GetSysColor(colour));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        return GetSysColorBrush(colour);
    }
    return nullptr;
}

LRESULT TForm1::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.hwndItem == PCon) {
        PaintIndicator(item.hDC, item.rcItem, portColour_,
                       Widen(Shown(captions::PCon.caption)).c_str(), font_.get());
        return TRUE;
    }
    if (item.hwndItem == Gauge1) {
        // Drawn off screen and copied at once, so the bar does not flicker as it grows.
        const int width = item.rcItem.right - item.rcItem.left;
        const int height = item.rcItem.bottom - item.rcItem.top;
        HDC memory = CreateCompatibleDC(item.hDC);
        HBITMAP bitmap = CreateCompatibleBitmap(item.hDC, width, height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        PaintGauge(memory, {0, 0, width, height}, gaugePosition_, gaugeMaximum_, font_.get());
        BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        return TRUE;
    }
    return FALSE;
}

// The window is going: Post drops what comes from now on, what was posted and not run is freed
// here, and the loop that runs the window ends.
void TForm1::Destroyed() {
    if (portEvents_) UnregisterDeviceNotification(portEvents_);
    portEvents_ = nullptr;
    {
        std::lock_guard lock(postMutex_);
        postTarget_ = nullptr;
    }
    MSG message;
    while (PeekMessageW(&message, hwnd_, WM_RUN_TASK, WM_RUN_TASK, PM_REMOVE) &&
           message.message == WM_RUN_TASK) {  // WM_QUIT passes any filter; it is posted below
        delete reinterpret_cast<std::function<void()>*>(message.lParam);
    }
    for (const ControlEntry& entry : Controls)
        this->*entry.member = nullptr;
    hints_ = nullptr;
    hwnd_ = nullptr;
    PostQuitMessage(0);
}
