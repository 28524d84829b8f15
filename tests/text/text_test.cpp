// Translated text: the catalogue built from the .ts files, the plural forms, the filling of
// placeholders, and the choice of language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "text/language.h"
#include "text/translate.h"

namespace {

void SetVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

struct LanguageGuard {
    ~LanguageGuard() {
        SetLanguage("en");
        SetVariable(LanguageVariable, nullptr);
    }
};

}  // namespace

TEST(Text, FillReplacesEachPlaceOnceLeftToRight) {
    EXPECT_EQ(Fill("Cannot open %1: %2", {"COM3", "in use"}), "Cannot open COM3: in use");
    EXPECT_EQ(Fill("%2 before %1", {"a", "b"}), "b before a");
    // A value is data: a place in it is not filled again.
    EXPECT_EQ(Fill("%1 then %2", {"%2", "x"}), "%2 then x");
    // A place without a value, a lone %, and %0 stay as they are.
    EXPECT_EQ(Fill("%1 %3 100% %0", {"a"}), "a %3 100% %0");
}

TEST(Text, PluralFormsOfEachLanguage) {
    struct Case {
        const char* language;
        long long n;
        const char* bytes;
    };
    const Case cases[] = {
        {"en", 0, "0 bytes"},    {"en", 1, "1 byte"},     {"en", 2, "2 bytes"},
        {"ru", 1, "1 байт"},     {"ru", 2, "2 байта"},    {"ru", 5, "5 байт"},
        {"ru", 11, "11 байт"},   {"ru", 12, "12 байт"},   {"ru", 21, "21 байт"},
        {"ru", 22, "22 байта"},  {"ru", 111, "111 байт"}, {"ru", 1004, "1004 байта"},
        {"uk", 1, "1 байт"},     {"uk", 3, "3 байти"},    {"uk", 5, "5 байтів"},
        {"uk", 14, "14 байтів"}, {"uk", 31, "31 байт"},   {"uk", 0, "0 байтів"},
    };
    LanguageGuard guard;
    for (const Case& c : cases) {
        SetLanguage(c.language);
        const std::string line = Fill(TrN("Journal", "\"%1\": %n byte(s), SHA-256 %2", nullptr, c.n), {"fw.bin", "ab"});
        EXPECT_NE(line.find(std::string(": ") + c.bytes + ", SHA-256 ab"), std::string::npos)
            << c.language << " " << c.n << ": " << line;
    }
}

TEST(Text, AnUnknownTextIsShownInEnglish) {
    LanguageGuard guard;
    SetLanguage("ru");
    EXPECT_EQ(Tr("Nowhere", "not in the catalogue"), "not in the catalogue");
    EXPECT_EQ(TrN("Nowhere", "%n thing(s)", nullptr, 3), "3 thing(s)");
}

TEST(Text, LanguageFromALocaleName) {
    struct Case {
        const char* name;
        const char* language;  // nullptr: none we speak
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"uk_UA.UTF-8@euro", "uk"}, {"uk-UA", "uk"}, {"RU", "ru"},
        {"en_GB.UTF-8", "en"}, {"C", "en"}, {"C.UTF-8", "en"}, {"POSIX", "en"},
        {"de_DE.UTF-8", nullptr}, {"", nullptr}, {"russian", nullptr},
    };
    for (const Case& c : cases) {
        const auto code = LanguageFor(c.name);
        if (c.language)
            EXPECT_EQ(code.value_or("none"), c.language) << c.name;
        else
            EXPECT_FALSE(code) << c.name << " gave " << *code;
    }
}

TEST(Text, TheOptionThenTheVariableThenTheRememberedChoice) {
    LanguageGuard guard;
    SetVariable(LanguageVariable, "uk");
    EXPECT_EQ(ChooseLanguage("ru", "en"), "ru");
    EXPECT_EQ(ChooseLanguage("", "ru"), "uk");
    // A variable naming a language we do not speak is passed over, not taken as English.
    SetVariable(LanguageVariable, "de");
    EXPECT_EQ(ChooseLanguage("", "ru"), "ru");
    SetVariable(LanguageVariable, nullptr);
    EXPECT_EQ(ChooseLanguage("", "uk"), "uk");
    SetLanguage("xx");
    EXPECT_EQ(CurrentLanguage(), "en");
}

#ifndef _WIN32
TEST(Text, TheMachineLanguageAsGettextReadsIt) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, "uk_UA.UTF-8", "ru_RU.UTF-8", "uk"},
        {"C", "uk_UA.UTF-8", "ru_RU.UTF-8", "en"},
        {nullptr, nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en"},
    };
    const char* saved[3];
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string copies[3];
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        saved[i] = value ? (copies[i] = value).c_str() : nullptr;
    }
    for (const Case& c : cases) {
        SetVariable("LC_ALL", c.all);
        SetVariable("LC_MESSAGES", c.messages);
        SetVariable("LANG", c.lang);
        EXPECT_EQ(MachineLanguage(), c.language) << (c.lang ? c.lang : "no LANG");
    }
    for (int i = 0; i < 3; ++i) SetVariable(names[i], saved[i]);
}
#endif

TEST(Text, EnglishPluralsBeforeAnyLanguageIsSet) {
    // Nothing here calls SetLanguage first: a program or test that never chooses still gets
    // English words, not the source's "byte(s)".
    EXPECT_EQ(Fill(TrN("Journal", "\"%1\": %n byte(s), SHA-256 %2", nullptr, 2), {"f", "ab"}),
              "\"f\": 2 bytes, SHA-256 ab");
}

TEST(Text, ALineBackInEnglishForWhatProgramsRead) {
    struct Case {
        const char* language;
        std::string line;     // as the program shows it
        std::string english;  // as the record keeps it
    };
    LanguageGuard guard;
    std::vector<Case> cases;
    for (const char* language : {"ru", "uk"}) {
        SetLanguage(language);
        const std::string holder = Fill(Tr("Port", "%1 (process %2)"), {"minicom", "4242"});
        cases.push_back({language, Fill(Tr("Receive", "No line from the source receiver within %1 s; transfer stopped"), {"2"}),
                         "No line from the source receiver within 2 s; transfer stopped"});
        // A reason inside a reason comes back too; a value that is no text of ours stays.
        cases.push_back({language, Fill(Tr("Port", "in use by another program (process %1); %2"), {"77", holder}),
                         "in use by another program (process 77); minicom (process 4242)"});
        cases.push_back({language, Fill(TrN("Journal", "\"%1\": %n byte(s), SHA-256 %2", nullptr, 1), {"fw.bin", "ab"}),
                         "\"fw.bin\": 1 byte, SHA-256 ab"});
        cases.push_back({language, "Writing flash... OK", "Writing flash... OK"});
    }
    for (const Case& c : cases) {
        SetLanguage(c.language);
        if (c.english != "Writing flash... OK") EXPECT_NE(c.line, c.english) << "not translated: " << c.english;
        EXPECT_EQ(EnglishOf(c.line), c.english) << c.language << ": " << c.line;
    }
    // A count too long for a number (digits from the line) is left as it is, not a failure.
    SetLanguage("ru");
    const std::string huge = Fill(TrN("Journal", "\"%1\": %n byte(s), SHA-256 %2", nullptr, 5), {"f", "ab"});
    const std::string longer = huge.substr(0, huge.find('5')) + std::string(30, '9') + huge.substr(huge.find('5') + 1);
    EXPECT_EQ(EnglishOf(longer), longer);
    SetLanguage("en");
    EXPECT_EQ(EnglishOf("Ack Connect"), "Ack Connect");
}
