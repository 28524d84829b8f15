/*
 * Turns locale names, options and settings into one of the supported language codes and keeps the
 * one chosen. Known lists each code with its native name and plural rule, and Languages() keeps
 * those that have a catalogue, in Known's order. LanguageFor reduces a name to its leading letters
 * and checks it against that list. ChooseLanguage tries the option, the environment variable and
 * the remembered choice in turn before the machine's language. SetLanguage stores the code, or
 * "en", and hands it to SetCatalogue; PluralForm picks a form index by the language's rule.
 */
#include "text/language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "text/catalogue.h"
#include "text/plural.h"

namespace {

enum class PluralRule { OneOther, EastSlavic };

struct KnownLanguage {
    const char* code;
    const char* nativeName;
    PluralRule rule;
};

// A further language: its translations/trovelin_CODE.ts, and one line here.
constexpr KnownLanguage Known[] = {
    {"en", "English", PluralRule::OneOther},
    {"ru", "Русский", PluralRule::EastSlavic},
    {"uk", "Українська", PluralRule::EastSlavic},
};

const KnownLanguage* KnownByCode(const std::string& code) {
    for (const KnownLanguage& language : Known)
        if (code == language.code) return &language;
    return nullptr;
}

bool HasCatalogue(const std::string& code) {
    // English counts as available even when CatalogueLanguages holds no "en" entry.
    if (code == "en") return true;
    for (std::size_t l = 0; l < CatalogueLanguageCount; ++l)
        if (code == CatalogueLanguages[l].code) return true;
    return false;
}

std::string& Chosen() {
    static std::string code = "en";
    return code;
}

}  // namespace

const std::vector<LanguageInfo>& Languages() {
    // Built once on the first call; because it follows Known's order, English comes first.
    static const std::vector<LanguageInfo> languages = [] {
        std::vector<LanguageInfo> list;
        for (const KnownLanguage& language : Known)
            if (HasCatalogue(language.code)) list.push_back({language.code, language.nativeName});
        return list;
    }();
    return languages;
}

std::optional<std::string> LanguageFor(const std::string& name) {
    // "C", "POSIX" and names such as "C.UTF-8" are English before any letters are read.
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return "en";
    std::string code;
    // Only the leading letters, lowercased, make the code: "ru_RU.UTF-8" gives "ru", "uk-UA" gives
    // "uk", "RU" gives "ru"; a name that starts with a non-letter gives "", which matches no
    // language.
    for (char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    const bool spoken = std::any_of(Languages().begin(), Languages().end(),
                                    [&](const LanguageInfo& l) { return code == l.code; });
    if (!spoken) return std::nullopt;
    return code;
}

std::string ChooseLanguage(const std::string& option, const std::string& remembered) {
    const char* variable = std::getenv(LanguageVariable);
    for (const std::string& name : {option, std::string(variable ? variable : ""), remembered}) {
        // A name that is empty, or that names no language we speak, passes on to the next one.
        if (name.empty()) continue;
        if (auto code = LanguageFor(name)) return *code;
    }
    return MachineLanguage();
}

void SetLanguage(const std::string& code) {
    // The code must have both a catalogue and a Known entry; otherwise English is set.
    Chosen() = HasCatalogue(code) && KnownByCode(code) ? code : "en";
    SetCatalogue(Chosen());
}

const std::string& CurrentLanguage() { return Chosen(); }

unsigned PluralForm(const std::string& language, long long n) {
    const KnownLanguage* known = KnownByCode(language);
    // The magnitude is taken in unsigned arithmetic, so negating the smallest long long cannot
    // overflow; -3 gives 3.
    const unsigned long long m = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : n;
    if (known && known->rule == PluralRule::EastSlavic) {
        // East Slavic: 21 gives form 0 (ends in 1 but not 11), 22 gives 1, 12 and 25 give 2.
        if (m % 10 == 1 && m % 100 != 11) return 0;
        if (m % 10 >= 2 && m % 10 <= 4 && (m % 100 < 12 || m % 100 > 14)) return 1;
        return 2;
    }
    // Other rules: only 1 takes form 0; 0 and every other count take form 1.
    return m == 1 ? 0 : 1;
}
