// Tests of the Win32 window as it is built, hidden: where every control sits, its caption and
// hint, the frame, the font, the tab order, the layout at another DPI; and what it carries out
// for the logic: the log, the port selector, the check boxes, tasks posted from other threads
// (also once the window is gone), and the timers.
#include "ui/win32/form1.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "text/language.h"
#include "text/translate.h"
#include "ui/win32/dpi.h"
#include "ui/win32/wide_text.h"

#include <dbt.h>
#include <shlobj.h>

namespace {

using namespace std::chrono_literals;

struct Place {
    const char* name;
    HWND TForm1::*control;
    RECT expected;  // left, top, right, bottom in the client area at 96 DPI
    const wchar_t* caption;
    const wchar_t* hint;  // none: no tooltip
};

// The layout: each panel's place plus the control's place in it.
const Place Places[] = {
    {"Log", &TForm1::Log, {0, 0, 244, 169}, L"", nullptr},
    {"BInit", &TForm1::BInit, {4, 177, 53, 202}, L"Init boot", L"Загрузить ресивер в бут режим"},
    {"BLoad", &TForm1::BLoad, {60, 177, 125, 202}, L"Load to IRD", L"Загрузить файл в ресивер"},
    {"BErase", &TForm1::BErase, {128, 177, 177, 202}, L"ERASE", L"Стереть прошивку (бут остается)"},
    {"BRestart",
     &TForm1::BRestart,
     {180, 177, 237, 202},
     L"Restart",
     L"Перезагрузить ресивер из бут режима"},
    {"ComBox", &TForm1::ComBox, {15, 233, 80, 254}, L"ComBox", L"Выбрать СОМ порт"},
    {"CSVEC", &TForm1::CSVEC, {15, 214, 88, 231}, L"SVEC Data", L"Режим загрузки каналов в SVEC"},
    {"CHBox",
     &TForm1::CHBox,
     {128, 233, 215, 254},
     L"1FC10000",
     L"Базовый адресс для записи ключей или каналов в Changhong"},
    {"CCHang",
     &TForm1::CCHang,
     {112, 214, 233, 231},
     L"CHANGHONG Data",
     L"Режим загрузки каналов или ключей в Changhong"},
    {"BSave", &TForm1::BSave, {6, 267, 65, 292}, L"Save as...", L"Выбери файл для сохранения"},
    {"BDl",
     &TForm1::BDl,
     {72, 267, 147, 292},
     L"Load from IRD",
     L"Загрузить прошивку или каналы с ресивера"},
    {"Babort", &TForm1::Babort, {192, 267, 235, 292}, L"Abort", L"Прервать"},
    {"PCon", &TForm1::PCon, {152, 269, 185, 291}, L"Con", nullptr},
    {"Label1", &TForm1::Label1, {1, 298, 57, 313}, L"000000", nullptr},
    {"Gauge1", &TForm1::Gauge1, {64, 298, 243, 313}, L"", nullptr},
};

std::wstring TextOf(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

RECT ClientPlace(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string Show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// The hint a tooltip shows for a window, or "" when it has none.
std::wstring HintOf(HWND hints, HWND owner, HWND control) {
    wchar_t text[256] = L"";
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    SendMessageW(hints, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}

class ViewTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
    }

    // The window going away ends the thread's message loop; the next test starts a new one.
    void TearDown() override {
        form.reset();
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    // Handles the window's events until done holds; the bound only stops a hung test.
    bool ProcessUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline)
            form->WaitForEvents();
        return done();
    }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
};

TEST_F(ViewTest, TheFrameHoldsA244By314ClientAreaThatCannotBeResizedOrMaximised) {
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 244);
    EXPECT_EQ(client.bottom, 314);
    const LONG style = GetWindowLongW(form->Handle(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(TextOf(form->Handle()), L"Trovelin");
}

TEST_F(ViewTest, EveryControlSitsAtItsPlaceWithItsCaptionAndHint) {
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        HWND control = (*form).*place.control;
        const RECT shown = ClientPlace(control);
        EXPECT_TRUE(EqualRect(&shown, &place.expected)) << Show(shown);
        EXPECT_EQ(TextOf(control), place.caption);
        EXPECT_EQ(HintOf(form->Hints(), form->Handle(), control), place.hint ? place.hint : L"");
    }
    // The text field of a drop-down list shows its list's hint.
    COMBOBOXINFO selector{};
    selector.cbSize = sizeof selector;
    ASSERT_TRUE(GetComboBoxInfo(form->ComBox, &selector));
    EXPECT_EQ(HintOf(form->Hints(), form->Handle(), selector.hwndItem), L"Выбрать СОМ порт");
}

TEST_F(ViewTest, TheTabOrderRunsFromTheLogThroughEachPanel) {
    std::vector<std::string> order;
    for (HWND child = GetWindow(form->Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP)) continue;
        for (const Place& place : Places) {
            if ((*form).*place.control == child) order.push_back(place.name);
        }
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"Log", "BInit", "BLoad", "BErase", "BRestart", "ComBox",
                                        "CSVEC", "CHBox", "CCHang", "BSave", "BDl", "Babort"}));
}

TEST_F(ViewTest, EveryControlShowsMsSansSerifWithAnElevenPixelCharacterHeight) {
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        LOGFONTW font{};
        auto handle =
            reinterpret_cast<HFONT>(SendMessageW((*form).*place.control, WM_GETFONT, 0, 0));
        ASSERT_TRUE(GetObjectW(handle, sizeof font, &font));
        EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
        EXPECT_EQ(font.lfHeight, -11);
    }
}

// Moved to a screen of 144 DPI, the window scales every place and its font by one and a half.
TEST_F(ViewTest, AtAnotherDpiEveryPlaceAndTheFontScale) {
    RECT suggested;
    GetWindowRect(form->Handle(), &suggested);
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form->Dpi(), 144u);
    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        const RECT& at96 = place.expected;
        const RECT expected{MulDiv(at96.left, 3, 2), MulDiv(at96.top, 3, 2),
                            MulDiv(at96.right, 3, 2), MulDiv(at96.bottom, 3, 2)};
        const RECT shown = ClientPlace((*form).*place.control);
        EXPECT_TRUE(EqualRect(&shown, &expected)) << Show(shown);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW((*form).*place.control, WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, -17);
    }
}

// In every language the window is translated into, at 100 %, 150 % and 200 %, each caption
// fits the room its control leaves for text in the window's font at that DPI: a push button its
// two-pixel edge and a pixel of focus frame on either side, a check box its 13-pixel box and the
// gap after it, the indicator its bevel. (English is the window as designed.)
TEST(ViewFitTest, EveryTranslatedCaptionFitsAtEveryDpi) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    struct Room {
        HWND TForm1::*control;
        int margin;  // pixels at 96 DPI the control keeps from its width
    };
    const Room rooms[] = {{&TForm1::BInit, 6},  {&TForm1::BLoad, 6},    {&TForm1::BErase, 6},
                          {&TForm1::BRestart, 6}, {&TForm1::CSVEC, 17}, {&TForm1::CCHang, 17},
                          {&TForm1::BSave, 6},  {&TForm1::BDl, 6},      {&TForm1::Babort, 6},
                          {&TForm1::PCon, 2}};
    for (const LanguageInfo& language : Languages()) {
        if (language.code == std::string("en")) continue;
        SetLanguage(language.code);
        auto form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
        for (const UINT dpi : {96u, 144u, 192u}) {
            RECT suggested;
            GetWindowRect(form->Handle(), &suggested);
            SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&suggested));
            for (const Room& room : rooms) {
                HWND control = (*form).*room.control;
                const std::wstring caption =
                    room.control == &TForm1::PCon ? Widen(Tr("TForm1", "Con")) : TextOf(control);
                SCOPED_TRACE(std::string(language.code) + " " + std::to_string(dpi) + " \"" +
                             Narrow(caption) + "\"");
                HDC dc = GetDC(control);
                HGDIOBJ old = SelectObject(
                    dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
                SIZE text{};
                GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
                SelectObject(dc, old);
                ReleaseDC(control, dc);
                RECT client;
                GetClientRect(control, &client);
                EXPECT_LE(text.cx, client.right - ScaleForDpi(room.margin, dpi));
                EXPECT_LE(text.cy, client.bottom);
            }
        }
        form.reset();
        MSG quit;
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    SetLanguage("en");
}

TEST_F(ViewTest, ALogLineIsANewLastLineAndItsBreaksStartFurtherLines) {
    form->AddLogLine("PowerOn IRD");
    form->AddLogLine("Ack Connect\n\nDone \u241B");
    EXPECT_EQ(TextOf(form->Log), L"PowerOn IRD\r\nAck Connect\r\n\r\nDone \u241B");
}

TEST_F(ViewTest, ThePortSelectorAndTheModeBoxesAnswerWhatTheyShow) {
    form->SetPortList({"COM3", "COM10"});
    EXPECT_EQ(SendMessageW(form->ComBox, CB_GETCOUNT, 0, 0), 2);
    form->SetPortText("COM10");
    EXPECT_EQ(form->PortText(), "COM10");
    EXPECT_EQ(SendMessageW(form->ComBox, CB_GETCURSEL, 0, 0), 1);
    form->SetPortText("COM7");  // not listed: shown, nothing selected
    EXPECT_EQ(form->PortText(), "COM7");
    EXPECT_EQ(SendMessageW(form->ComBox, CB_GETCURSEL, 0, 0), CB_ERR);
    // A new list leaves the text as it is, and selects it once it is listed.
    form->SetPortList({"COM3", "COM7", "COM10"});
    EXPECT_EQ(form->PortText(), "COM7");
    EXPECT_EQ(SendMessageW(form->ComBox, CB_GETCURSEL, 0, 0), 1);

    EXPECT_EQ(form->BaseText(), "1FC10000");
    EXPECT_EQ(SendMessageW(form->CHBox, CB_GETCOUNT, 0, 0), 3);
    SendMessageW(form->CCHang, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(form->Checked(Control::CCHang));
    EXPECT_FALSE(form->Checked(Control::CSVEC));
}

// Windows sends WM_DEVICECHANGE when a COM port comes or goes (Wine never does: the test sends
// it as Windows would). The port list is read again, and only for the events that can change it.
TEST_F(ViewTest, ADeviceChangeReadsThePortListAgain) {
    int readings = 0;
    std::vector<PortInfo> ports(1);
    ports[0].path = "COM3";
    form->Logic().ListPorts = [&] {
        ++readings;
        return ports;
    };
    const struct {
        WPARAM event;
        bool reads;
    } cases[] = {{DBT_DEVICEARRIVAL, true},
                 {DBT_DEVICEREMOVECOMPLETE, true},
                 {DBT_DEVNODES_CHANGED, true},
                 {DBT_CONFIGCHANGED, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        const int before = readings;
        const LRESULT shown = SendMessageW(form->ComBox, CB_GETCOUNT, 0, 0);
        ports.push_back(ports.front());  // one more port on the machine
        ports.back().path = "COM" + std::to_string(3 + ports.size());
        SendMessageW(form->Handle(), WM_DEVICECHANGE, c.event, 0);
        EXPECT_EQ(readings, before + (c.reads ? 1 : 0));
        EXPECT_EQ(SendMessageW(form->ComBox, CB_GETCOUNT, 0, 0),
                  c.reads ? static_cast<LRESULT>(ports.size()) : shown);
    }
}

// The system's console is marked in the selector and passed by at start-up; picking it opens the
// port it names, without the mark.
TEST_F(ViewTest, TheConsoleIsMarkedInTheSelectorAndPickingItOpensItsName) {
    struct QuietForm : TForm1 {
        using TForm1::TForm1;
        std::vector<std::string> boxes;
        void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
    };
    form.reset();
    auto owned = std::make_unique<QuietForm>(GetModuleHandleW(nullptr));
    QuietForm& quiet = *owned;
    form = std::move(owned);
    std::vector<PortInfo> ports(2);
    ports[0].path = "COM98";  // no such ports: each open fails, and the log names what it tried
    ports[0].console = true;
    ports[1].path = "COM99";
    form->Logic().ListPorts = [&] { return ports; };
    form->Logic().FindingLines = [](auto) { return std::vector<std::string>{}; };

    form->FormCreate();
    wchar_t entry[64] = L"";
    SendMessageW(form->ComBox, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(entry));
    EXPECT_STREQ(entry, L"COM98 (system console)");
    EXPECT_EQ(form->PortText(), "COM99");
    EXPECT_NE(form->LogText().find("Cannot open port \"COM99\""), std::string::npos);

    SendMessageW(form->ComBox, CB_SETCURSEL, 0, 0);
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(form->ComBox));
    EXPECT_TRUE(ProcessUntil([&] { return quiet.boxes.size() == 2; }));
    EXPECT_EQ(form->PortText(), "COM98 (system console)");
    EXPECT_NE(form->LogText().find("Cannot open port \"COM98\""), std::string::npos)
        << form->LogText();
}

TEST_F(ViewTest, ProgressShowsInTheLabelAndADisabledControlTakesNoInput) {
    form->SetProgressText("10000");
    EXPECT_EQ(TextOf(form->Label1), L"10000");
    form->SetEnabled(Control::BLoad, false);
    EXPECT_FALSE(IsWindowEnabled(form->BLoad));
    form->SetEnabled(Control::BLoad, true);
    EXPECT_TRUE(IsWindowEnabled(form->BLoad));
}

TEST_F(ViewTest, TasksPostedFromAnotherThreadRunOnTheWindowsThreadInOrder) {
    const DWORD windowThread = GetCurrentThreadId();
    std::vector<int> ran;
    std::vector<DWORD> threads;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            form->Post([&, i] {
                ran.push_back(i);
                threads.push_back(GetCurrentThreadId());
            });
    });
    poster.join();
    EXPECT_TRUE(ProcessUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<DWORD>(3, windowThread));
}

// A task waiting when the window goes, and one posted afterwards, never run and are freed.
TEST_F(ViewTest, TasksTheWindowDoesNotRunAreFreed) {
    auto held = std::make_shared<int>(0);
    form->Post([held] { ++*held; });
    DestroyWindow(form->Handle());
    form->Post([held] { ++*held; });
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 0);
    form.reset();  // the logic and the view go without the window
}

TEST_F(ViewTest, TheProgressPollShowsTheWorkersCountWhileItRuns) {
    form->Logic().TransferProgress = 0x400;
    form->StartTimer(Timer::ProgressPoll, 10);
    EXPECT_TRUE(ProcessUntil([&] { return TextOf(form->Label1) == L"0400"; }));
    form->StopTimer(Timer::ProgressPoll);
}

// The window as the tests below use it: its questions, boxes and file dialogs answered here.
struct AnsweredForm : TForm1 {
    using TForm1::TForm1;
    std::vector<std::string> boxes, questions, dialogFolders;
    std::string chosenFile;
    void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
    bool Ask(const std::string& text, const std::string&, const std::string&) override {
        questions.push_back(text);
        return false;  // "Do not load"
    }
    std::string ChooseFile(const FileDialogSettings&, const std::string& folder) override {
        dialogFolders.push_back(folder);
        return chosenFile;
    }
};

// A folder of this test's own under the user's temporary folder, gone with it.
struct TestFolder {
    std::string path;
    TestFolder() {
        wchar_t temp[MAX_PATH + 1] = L"";
        GetTempPathW(MAX_PATH + 1, temp);
        path = Narrow(temp) + "trovelin-view-test-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryW(Widen(path).c_str(), nullptr);
    }
    ~TestFolder() {
        for (const char* name : {"\\page.img", "\\images"}) {
            DeleteFileW(Widen(path + name).c_str());
            RemoveDirectoryW(Widen(path + name).c_str());
        }
        RemoveDirectoryW(Widen(path).c_str());
    }
};

// Files dropped as Explorer drops them: a DROPFILES block in WM_DROPFILES, which the window
// frees.
void DropFiles(HWND window, const std::vector<std::string>& paths) {
    std::wstring list;
    for (const std::string& path : paths)
        list += Widen(path) + L'\0';
    list += L'\0';
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* files = static_cast<DROPFILES*>(GlobalLock(block));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(),
                list.size() * sizeof(wchar_t));
    GlobalUnlock(block);
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

std::string LastLogLine(TForm1& form) {
    std::string text = form.LogText();
    text.resize(text.size() - 2);  // its last line's end
    const size_t start = text.rfind("\r\n");
    return start == std::string::npos ? text : text.substr(start + 2);
}

TEST_F(ViewTest, FilesDroppedOntoTheWindowGoToTheLogic) {
    form.reset();
    auto owned = std::make_unique<AnsweredForm>(GetModuleHandleW(nullptr));
    AnsweredForm& answered = *owned;
    form = std::move(owned);
    EXPECT_TRUE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    TestFolder folder;
    const std::string page = folder.path + "\\page.img", images = folder.path + "\\images";
    {
        std::ofstream out(page, std::ios::binary);
        out << "<!DOCTYPE html><html><body>Firmware download</body></html>";
    }
    CreateDirectoryW(Widen(images).c_str(), nullptr);

    DropFiles(form->Handle(), {images});
    EXPECT_EQ(LastLogLine(*form),
              "Drop refused: \"" + images + "\" is a folder; drop the image file itself");
    DropFiles(form->Handle(), {page, images});
    EXPECT_EQ(LastLogLine(*form), "Drop refused: drop one file, the image to load");
    // One file: the checks of "Load to IRD", its question answered "Do not load".
    DropFiles(form->Handle(), {page});
    ASSERT_EQ(answered.questions.size(), 1u);
    EXPECT_EQ(answered.questions[0].find("\"" + page + "\" is a web page"), 0u);
    EXPECT_EQ(LastLogLine(*form), "The load was not started: nothing was sent to the receiver");
    EXPECT_TRUE(answered.boxes.empty());
}

// Kept in the registry under the current user: a new window, as at the next start, reads it.
TEST_F(ViewTest, TheDialogsFoldersAreTheNextWindowsToo) {
    TestFolder folder;
    auto first = std::make_unique<AnsweredForm>(GetModuleHandleW(nullptr));
    first->chosenFile = folder.path + "\\taken.img";
    first->Logic().BSaveClick();
    first.reset();
    AnsweredForm next(GetModuleHandleW(nullptr));
    next.Logic().BSaveClick();
    EXPECT_EQ(next.dialogFolders, std::vector<std::string>{folder.path});
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Trovelin", L"SaveFolder");
}

}  // namespace
