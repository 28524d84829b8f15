#include <windows.h>

#include <string>

#include "text/language.h"

// The user's interface language, as Windows shows its own menus in.
std::string MachineLanguage() {
    switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_RUSSIAN:
        return LanguageFor("ru").value_or("en");
    case LANG_UKRAINIAN:
        return LanguageFor("uk").value_or("en");
    default:
        return "en";
    }
}
