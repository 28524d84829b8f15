// The one window on Windows, drawn with Win32: the log, the three button panels and the status
// strip. Like the Qt window on Linux it is a view of WindowLogic: it routes every click, change,
// timer and the close to the logic and carries out what the logic asks (WindowView). The
// behaviour is all in the logic.
//
// The controls are child windows of the form itself. The panels, the status strip and its bevels
// are painted by the form behind them; the port indicator PCon and the gauge Gauge1 are drawn by
// the form too (owner-drawn). Positions are kept at 96 DPI (layout.h) and scaled to the DPI of
// the screen the window is on, again whenever it moves to another one.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/logic/window_logic.h"
#include "ui/logic/window_view.h"
#include "ui/win32/language.h"
#include "ui/win32/layout.h"
#include "ui/win32/win32_api.h"

#include <shellapi.h>

class TForm1 : public WindowView {
  public:
    // Creates the window and its controls, hidden.
    // stateFolder: where the log and the record are kept; empty for the usual place.
    explicit TForm1(HINSTANCE instance, const std::string& stateFolder = {});
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The controls, in the order the window holds them; null once the window is gone.
    HWND Log = nullptr;
    HWND BInit = nullptr;
    HWND BLoad = nullptr;
    HWND BErase = nullptr;
    HWND BRestart = nullptr;
    HWND ComBox = nullptr;
    HWND CSVEC = nullptr;
    HWND CHBox = nullptr;
    HWND CCHang = nullptr;
    HWND BSave = nullptr;
    HWND BDl = nullptr;
    HWND Babort = nullptr;
    HWND Gauge1 = nullptr;
    HWND Label1 = nullptr;
    HWND PCon = nullptr;

    HWND Handle() const { return hwnd_; }
    HWND Hints() const { return hints_; }
    WindowLogic& Logic() { return logic_; }
    // The DPI the window is laid out for.
    UINT Dpi() const { return dpi_; }

    // Start-up, given the ports named on the command line.
    void FormCreate(const std::vector<std::string>& portNames = {});
    void Show(int showCommand);
    // The window's message loop, until the window is closed; the exit code.
    int Run();

    // What the logic asks of the window.
    void Post(std::function<void()> task) override;
    void ProcessEvents() override;
    void WaitForEvents() override;
    void StartTimer(Timer timer, int milliseconds) override;
    void StopTimer(Timer timer) override;
    void SetEnabled(Control control, bool enabled) override;
    void AddLogLine(const std::string& text) override;
    void SetPortColour(PortColour colour) override;
    void SetProgressText(const std::string& text) override;
    void SetGauge(int position, int maximum) override;
    void SetPortList(const std::vector<std::string>& names) override;
    void SetPortText(const std::string& name) override;
    std::string PortText() override;
    bool Checked(Control box) override;
    std::string BaseText() override;
    void Beep() override;
    void ShowErrorBox(const std::string& text) override;
    bool Ask(const std::string& text, const std::string& refuse, const std::string& goOn) override;
    std::string ChooseFile(const FileDialogSettings& dialog, const std::string& folder) override;
    std::string LogText() override;
    void OpenFolder(const std::string& path) override;

  private:
    // The log's context menu: Copy and Select All are the edit control's own; the rest is the
    // logic's. at is in screen coordinates, or (-1, -1) from the keyboard.
    void ShowLogMenu(POINT at);
    struct FontDeleter {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM w, LPARAM l);
    // A task that Post hands to the window's thread: lParam is a std::function<void()>*.
    static constexpr UINT WM_RUN_TASK = WM_APP + 1;
    static UINT_PTR TimerId(Timer timer) { return static_cast<UINT_PTR>(timer) + 1; }
    void CreateControls();
    void AddHints();
    // Places the window and every control for the current DPI, in the font for it.
    void ApplyLayout();
    RECT Scaled(const layout::Box& box) const;
    HWND Item(Control control) const;

    void OnCommand(HWND control, WORD notification);
    void PortChanged();
    void PaintBackground(HDC dc);
    LRESULT OnDrawItem(const DRAWITEMSTRUCT& item);
    HBRUSH BackgroundOf(HWND control, HDC dc);
    void Destroyed();
    // Files dropped onto the window (WM_DROPFILES), handed to the logic.
    void FilesDropped(HDROP drop);

    // Handles one message as the window's loop does: dialog keys (Tab, Enter) first.
    void Dispatch(MSG& message);
    // Handles every message that waits; how many.
    int PumpWaiting();

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    HWND hints_ = nullptr;
    std::vector<std::wstring> hintTexts_;  // what the tooltips show, kept while they live
    RegistryLanguage remembered_;
    RegistryFolders folders_;
    HDEVNOTIFY portEvents_ = nullptr;  // WM_DEVICECHANGE for COM ports
    UINT dpi_ = 96;
    Font font_;
    COLORREF portColour_ = RGB(0, 128, 0);
    int gaugePosition_ = 0;
    int gaugeMaximum_ = 100;
    HWND focus_ = nullptr;  // the control to give the focus back to
    bool portEdited_ = false;
    bool portChangePending_ = false;
    bool settingPortText_ = false;
    bool quitting_ = false;
    int exitCode_ = 0;

    // Post's target, cleared under the lock as the window goes away.
    std::mutex postMutex_;
    HWND postTarget_ = nullptr;

    WindowLogic logic_;  // last: it goes first, stopping the workers before the rest goes
};
