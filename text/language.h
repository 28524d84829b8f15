// Which language the program speaks: chosen once at start, before any thread, and read by Tr.
// The order of choice: --lang, then TROVELIN_LANG, then (the window only) the language the
// user chose in the window, then the machine's (LC_ALL, LC_MESSAGES, LANG on Linux; the user's
// interface language on Windows); English when none of them has a catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LanguageInfo {
    const char* code;        // "en", "ru", "uk": what --lang and TROVELIN_LANG take
    const char* nativeName;  // the name in the language itself, for the window's menu
};

// Every language the program has a catalogue for, English first.
const std::vector<LanguageInfo>& Languages();

// The language for a name such as "ru", "ru_RU.UTF-8", "uk-UA" or "RU"; nothing when it has no
// catalogue (or is "C" / "POSIX", which are English by design: returned as "en").
std::optional<std::string> LanguageFor(const std::string& name);

// The machine's language ("en" when it has none that we speak).
std::string MachineLanguage();

// The language to use: the first of these that names one we speak (empty ones are skipped),
// else the machine's.
std::string ChooseLanguage(const std::string& option, const std::string& remembered = {});

// Sets the language Tr and TrN use ("en" when code is not one of Languages()).
void SetLanguage(const std::string& code);
const std::string& CurrentLanguage();

// The environment variable that chooses the language, beside --lang.
inline constexpr const char* LanguageVariable = "TROVELIN_LANG";
