/*
 * Picks the start language and finds the --lang option among the program's arguments.
 */
#include "ui/logic/language_choice.h"

#include <cstring>
#include <exception>

#include "text/language.h"

std::string StartLanguage(const std::string& option, RememberedLanguage& remembered) {
    std::string code;
    try {
        code = remembered.Read();
    } catch (const std::exception&) {
    }
    return ChooseLanguage(option, code);
}

std::string LanguageOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        // A "--lang" given as the last argument has no value and is passed over.
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) return argv[i + 1];
        if (std::strncmp(argv[i], "--lang=", 7) == 0) return argv[i] + 7;
    }
    return {};
}
