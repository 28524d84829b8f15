#include <cstdlib>
#include <string>

#include "text/language.h"

// As gettext reads them: the first of LC_ALL, LC_MESSAGES, LANG that is set decides.
std::string MachineLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        return LanguageFor(value).value_or("en");
    }
    return "en";
}
