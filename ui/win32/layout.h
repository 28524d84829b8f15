// Where the window's parts sit, in pixels at 96 DPI; the window scales them to its screen's DPI.
//
// Top to bottom the client area stacks the log, three button panels and the status strip, each
// as wide as the window. A control's place is given relative to its panel, as the window's
// design gives it.
#pragma once

namespace layout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr int ClientWidth = 244;
constexpr int ClientHeight = 314;

constexpr Box Log{0, 0, 244, 169};
constexpr Box Panel1{0, 169, 244, 41};
constexpr Box Panel2{0, 210, 244, 51};
constexpr Box Panel3{0, 261, 244, 36};
constexpr Box StatusBar{0, 297, 244, 17};

// Panel1
constexpr Box BInit{4, 8, 49, 25};
constexpr Box BLoad{60, 8, 65, 25};
constexpr Box BErase{128, 8, 49, 25};
constexpr Box BRestart{180, 8, 57, 25};
// Panel2
constexpr Box ComBox{15, 23, 65, 21};
constexpr Box CSVEC{15, 4, 73, 17};
constexpr Box CHBox{128, 23, 87, 21};
constexpr Box CCHang{112, 4, 121, 17};
// Panel3
constexpr Box BSave{6, 6, 59, 25};
constexpr Box BDl{72, 6, 75, 25};
constexpr Box Babort{192, 6, 43, 25};
constexpr Box PCon{152, 8, 33, 22};
// The status strip: its one-pixel bevel leaves 1, 1 to 243, 16 for these.
constexpr Box Label1{1, 1, 56, 15};
constexpr Box Gauge1{64, 1, 179, 15};

// The drop-down lists' entries.
constexpr int ItemHeight = 13;
// The window's font: character height in pixels.
constexpr int FontHeight = 11;

// box, given relative to container, in the client area.
constexpr Box Within(const Box& container, const Box& box) {
    return {container.left + box.left, container.top + box.top, box.width, box.height};
}

}  // namespace layout
