// The window's captions and hints, one table for both views. The hints' source is Russian, as
// the window has always shown them; in English the window shows every text as written here.
// A view shows each through Shown(), which looks it up in the context "TForm1".
#pragma once

#include <string>

#include "text/translate.h"

struct CaptionText {
    const char* caption;
    const char* hint;  // null: none
};

namespace captions {

inline constexpr CaptionText BInit{TrNoop("TForm1", "Init boot"),
                                   TrNoop("TForm1", "Загрузить ресивер в бут режим")};
inline constexpr CaptionText BLoad{TrNoop("TForm1", "Load to IRD"),
                                   TrNoop("TForm1", "Загрузить файл в ресивер")};
inline constexpr CaptionText BErase{TrNoop("TForm1", "ERASE"),
                                    TrNoop("TForm1", "Стереть прошивку (бут остается)")};
inline constexpr CaptionText BRestart{TrNoop("TForm1", "Restart"),
                                      TrNoop("TForm1", "Перезагрузить ресивер из бут режима")};
// The selector's design text, a control's name that start-up replaces: not translated.
inline constexpr CaptionText ComBox{"ComBox", TrNoop("TForm1", "Выбрать СОМ порт")};
inline constexpr CaptionText CSVEC{TrNoop("TForm1", "SVEC Data"),
                                   TrNoop("TForm1", "Режим загрузки каналов в SVEC")};
inline constexpr CaptionText CHBox{
    "1FC10000", TrNoop("TForm1", "Базовый адресс для записи ключей или каналов в Changhong")};
inline constexpr CaptionText CCHang{TrNoop("TForm1", "CHANGHONG Data"),
                                    TrNoop("TForm1", "Режим загрузки каналов или ключей в Changhong")};
inline constexpr CaptionText BSave{TrNoop("TForm1", "Save as..."),
                                   TrNoop("TForm1", "Выбери файл для сохранения")};
inline constexpr CaptionText BDl{TrNoop("TForm1", "Load from IRD"),
                                 TrNoop("TForm1", "Загрузить прошивку или каналы с ресивера")};
inline constexpr CaptionText Babort{TrNoop("TForm1", "Abort"), TrNoop("TForm1", "Прервать")};
// Its hint is kept but never shown.
inline constexpr CaptionText PCon{TrNoop("TForm1", "Con"), TrNoop("TForm1", "Состояние порта")};

}  // namespace captions

// A caption or hint of the table in the current language (UTF-8).
inline std::string Shown(const char* text) {
    return Tr("TForm1", text);
}
