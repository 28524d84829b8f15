// The parts the window paints itself, drawn as the components of its design draw them.
#pragma once

#include "ui/win32/win32_api.h"

// A panel with a raised bevel one pixel wide: its colour, the top and left edge in the button
// highlight colour, the bottom and right edge in the button shadow colour.
void PaintRaisedPanel(HDC dc, const RECT& place, HBRUSH colour);
// The port indicator: a raised panel in colour with its caption centred.
void PaintIndicator(HDC dc, const RECT& place, COLORREF colour, const wchar_t* caption, HFONT font);
// A horizontal gauge with a single border: a black bar on white for position out of maximum,
// and the whole-number percentage centred, in white where it lies over the bar.
void PaintGauge(HDC dc, const RECT& place, int position, int maximum, HFONT font);
