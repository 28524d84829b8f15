/*
 * Paints the window's bevelled panels, port indicator and progress gauge with GDI. FillColour
 * fills a rectangle by drawing an empty opaque text run in the background colour, and DrawCentred
 * draws one centred line. PaintIndicator and PaintGauge select the given font and put the previous
 * one back before returning.
 */
#include "ui/win32/painting.h"

#include <string>

#include "text/translate.h"
#include "ui/win32/wide_text.h"

namespace {

void FillColour(HDC dc, const RECT& area, COLORREF colour) {
    SetBkColor(dc, colour);
    // With ETO_OPAQUE and no text, ExtTextOutW only fills area with the colour just set by
    // SetBkColor, so no brush is needed.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

void DrawCentred(HDC dc, const RECT& area, const std::wstring& text, COLORREF colour) {
    RECT box = area;
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void PaintRaisedPanel(HDC dc, const RECT& place, HBRUSH colour) {
    FillRect(dc, &place, colour);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const auto [left, top, right, bottom] = place;
    // Rectangles exclude right and bottom, so the shadow edges own the far corners: for 0,0,10,10
    // the right shadow covers x 9 to 10 at full height.
    FillColour(dc, {left, top, right - 1, top + 1}, light);
    FillColour(dc, {left, top, left + 1, bottom - 1}, light);
    FillColour(dc, {left, bottom - 1, right, bottom}, shadow);
    FillColour(dc, {right - 1, top, right, bottom}, shadow);
}

void PaintIndicator(HDC dc, const RECT& place, COLORREF colour, const wchar_t* caption,
                    HFONT font) {
    HBRUSH brush = CreateSolidBrush(colour);
    PaintRaisedPanel(dc, place, brush);
    DeleteObject(brush);
    HGDIOBJ old = SelectObject(dc, font);
    DrawCentred(dc, place, caption, GetSysColor(COLOR_WINDOWTEXT));
    SelectObject(dc, old);
}

void PaintGauge(HDC dc, const RECT& place, int position, int maximum, HFONT font) {
    const COLORREF bar = RGB(0, 0, 0);
    const COLORREF back = RGB(255, 255, 255);
    RECT inside = place;
    InflateRect(&inside, -1, -1);
    FillColour(dc, place, bar);  // the border
    FillColour(dc, inside, back);

    // The product is taken in long long so it cannot overflow int, and maximum must not be zero:
    // width 200, position 50, maximum 200 gives 50 pixels filled and 25%.
    const long long width = inside.right - inside.left;
    RECT filled = inside;
    filled.right = inside.left + static_cast<int>(width * position / maximum);
    FillColour(dc, filled, bar);

    const std::wstring percent =
        Widen(Fill(Tr("StatusBar", "%1%"), {std::to_string(100LL * position / maximum)}));
    HGDIOBJ old = SelectObject(dc, font);
    RECT empty = inside;
    empty.left = filled.right;
    // The percentage is drawn twice, each time clipped to one part, so it is white over the bar
    // and black beside it.
    for (const auto& [part, colour] : {std::pair{filled, back}, std::pair{empty, bar}}) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
        DrawCentred(dc, inside, percent, colour);
        RestoreDC(dc, saved);
    }
    SelectObject(dc, old);
}
