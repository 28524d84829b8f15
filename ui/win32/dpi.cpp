#include "ui/win32/dpi.h"

#include "text/language.h"

namespace {

// A function of user32 that older Windows lacks, or null.
template <typename Function>
Function User32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

bool FontExists(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

UINT WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (getDpiForWindow) return getDpiForWindow(window);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

SIZE WindowSizeFor(int width, int height, DWORD style, DWORD exStyle, UINT dpi) {
    static const auto adjustForDpi =
        User32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, width, height};
    if (adjustForDpi) {
        adjustForDpi(&frame, style, FALSE, exStyle, dpi);
    } else {
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}

HFONT CreateWindowFont(int height, UINT dpi) {
    // "MS Sans Serif" is a bitmap font, exact only at 96 DPI. Scaled, its TrueType successor
    // Microsoft Sans Serif (same metrics) stays sharp; Tahoma where that is missing too. The
    // bitmap font has the letters of one code page, the system's: a window in another language
    // than English takes the TrueType font at every DPI, which has Cyrillic everywhere.
    const bool bitmap = dpi == 96 && CurrentLanguage() == "en";
    const wchar_t* face = bitmap && FontExists(L"MS Sans Serif") ? L"MS Sans Serif"
                          : FontExists(L"Microsoft Sans Serif")     ? L"Microsoft Sans Serif"
                                                                    : L"Tahoma";
    LOGFONTW font{};
    font.lfHeight = -ScaleForDpi(height, dpi);  // negative: the character height
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&font);
}
