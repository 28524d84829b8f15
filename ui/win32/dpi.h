// The window's DPI and what depends on it: sizes, the frame, the font. Per-monitor DPI comes
// with Windows 10 (1607); before it, every window has the system's DPI.
#pragma once

#include "ui/win32/win32_api.h"

// The DPI of the screen the window is on.
UINT WindowDpi(HWND window);
// pixels at 96 DPI, at dpi.
inline int ScaleForDpi(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}
// The outer size of a window with the given style whose client area is width x height.
SIZE WindowSizeFor(int width, int height, DWORD style, DWORD exStyle, UINT dpi);
// The window's font at dpi, characters of the given height in pixels at 96 DPI.
HFONT CreateWindowFont(int height, UINT dpi);
