// The Qt window in each language it speaks, headless: its captions and hints, its menu, the
// error box, and the log of a load, a receive and a failed open; how the language is chosen
// (--lang, TROVELIN_LANG, the machine's LANG); the choice made in the window's menu kept for
// the next start.
//
// The lines of the layers below the window (the port, the console, the transfer, the journal,
// the doctor's finding) are checked against the catalogue rather than word for word: each of
// them that the catalogue has is shown as its translation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "listed_ports.h"
#include "serial/port.h"
#include "support/files.h"
#include "support/sim_process.h"
#include "support/spawn.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/translate.h"
#include "ui/logic/captions.h"
#include "ui/qt/application.h"
#include "ui/qt/form1.h"
#include "qt_window.h"
#include "ui/qt/language.h"

using namespace std::chrono_literals;

namespace {

// The window's own texts, as each language shows them.
struct OwnTexts {
    std::vector<std::string> captions;  // BInit BLoad BErase BRestart CSVEC CCHang BSave BDl Babort PCon
    std::string hintBInit;
    std::string portNotOpen;            // the error box
    std::string selectInMenu;           // the first line of a receive
    std::string languageLine;           // the log line of a choice of Ukrainian
};

const OwnTexts English{{"Init boot", "Load to IRD", "ERASE", "Restart", "SVEC Data",
                        "CHANGHONG Data", "Save as...", "Load from IRD", "Abort", "Con"},
                       "Загрузить ресивер в бут режим",
                       "Port not open!",
                       "Select in reciever menu \"Transfer programm\"",
                       "The language changes to Українська at the next start"};
const OwnTexts Russian{{"В бут", "В ресивер", "Снести", "Рестарт", "Для SVEC",
                        "Для CHANGHONG", "Файл...", "Из ресивера", "Стоп", "Порт"},
                       "Перевести ресивер в бут-режим (приглашение загрузчика)",
                       "Порт не открыт!",
                       "Выберите в меню ресивера «Transfer programm»",
                       "Язык сменится на «Українська» при следующем запуске"};
const OwnTexts Ukrainian{{"У бут", "У ресивер", "Стерти", "Рестарт", "Для SVEC",
                          "Для CHANGHONG", "Файл...", "З ресивера", "Стоп", "Порт"},
                         "Перевести ресивер у бут-режим (запрошення завантажувача)",
                         "Порт не відкрито!",
                         "Виберіть у меню ресивера «Transfer programm»",
                         "Мову буде змінено на «Українська» під час наступного запуску"};

// How a language comes to be chosen, and what it shows.
struct Speaking {
    const char* name;
    const char* option;    // --lang
    const char* variable;  // TROVELIN_LANG
    const char* lang;      // LANG, the machine's
    const char* code;
    const OwnTexts* texts;
};

const Speaking Languages_[] = {
    {"English", "", "", "C", "en", &English},
    {"RussianByOption", "ru", "", "C", "ru", &Russian},
    {"UkrainianByVariable", "", "uk", "en_US.UTF-8", "uk", &Ukrainian},
    {"RussianByTheMachine", "", "", "ru_RU.UTF-8", "ru", &Russian},
};

void SetMachine(const Speaking& s) {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", s.lang, 1);
    if (*s.variable)
        setenv(LanguageVariable, s.variable, 1);
    else
        unsetenv(LanguageVariable);
}

// A catalogue text with its places filled: each place (%1..%9, %n) stands for any run of
// characters.
bool Fits(std::string_view form, std::string_view text) {
    size_t f = 0, t = 0, starF = std::string_view::npos, starT = 0;
    auto place = [&](size_t at) {
        return at + 1 < form.size() && form[at] == '%' &&
               ((form[at + 1] >= '1' && form[at + 1] <= '9') || form[at + 1] == 'n');
    };
    while (t < text.size()) {
        if (f < form.size() && place(f)) {
            starF = f += 2;
            starT = t;
        } else if (f < form.size() && form[f] == text[t]) {
            ++f, ++t;
        } else if (starF != std::string_view::npos) {
            f = starF;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (f < form.size() && place(f))
        f += 2;
    return f == form.size();
}

// A text of the catalogue that says something: more than places and punctuation.
bool HasWords(std::string_view source) {
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '%' && i + 1 < source.size()) {
            ++i;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(source[i]))) return true;
    }
    return false;
}

const CatalogueLanguage* CatalogueOf(const std::string& code) {
    for (size_t l = 0; l < CatalogueLanguageCount; ++l)
        if (code == CatalogueLanguages[l].code) return &CatalogueLanguages[l];
    return nullptr;
}

const CatalogueEntry* EntryIn(const CatalogueLanguage* language, const CatalogueEntry& of) {
    if (!language) return nullptr;
    for (size_t i = 0; i < language->count; ++i) {
        const CatalogueEntry& e = language->entries[i];
        if (!strcmp(e.context, of.context) && !strcmp(e.source, of.source) &&
            !strcmp(e.disambiguation, of.disambiguation))
            return &e;
    }
    return nullptr;
}

// Every line that the catalogue has, shown in English as english[i], is shown as one of its
// translations in shown[i]. Lines the catalogue does not have (the boot loader's words, a
// system's reason) are not looked at.
void ExpectTranslatedWhereTheCatalogueIs(const std::vector<std::string>& english,
                                         const std::vector<std::string>& shown,
                                         const std::string& code) {
    ASSERT_EQ(english.size(), shown.size());
    const CatalogueLanguage* translated = CatalogueOf(code);
    ASSERT_NE(translated, nullptr);
    const CatalogueLanguage* en = CatalogueOf("en");
    for (size_t i = 0; i < english.size(); ++i) {
        bool known = false, fits = false;
        for (size_t e = 0; e < translated->count; ++e) {
            const CatalogueEntry& entry = translated->entries[e];
            if (!HasWords(entry.source)) continue;
            std::vector<std::string_view> englishForms{entry.source};
            if (const CatalogueEntry* plural = EntryIn(en, entry))
                englishForms.assign(plural->forms, plural->forms + plural->formCount);
            bool isThis = false;
            for (std::string_view form : englishForms)
                isThis = isThis || Fits(form, english[i]);
            if (!isThis) continue;
            known = true;
            for (unsigned f = 0; f < entry.formCount; ++f)
                fits = fits || Fits(entry.forms[f], shown[i]);
        }
        EXPECT_TRUE(!known || fits) << "\"" << english[i] << "\" is shown as \"" << shown[i]
                                    << "\", not as its translation";
    }
}

std::vector<std::string> Lines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

// What the window shows in the language set now.
struct Shows {
    std::vector<std::string> captions, hints, menu;
    std::vector<std::string> failedOpen, load, receive;
    std::vector<std::string> boxes;
};

class LanguageTest : public testing::TestWithParam<Speaking> {
  protected:
    LanguageTest() { App(); }
    void TearDown() override {
        SetLanguage("en");
        ClosePort(PortHandle);
        PortHandle = InvalidHandle;
    }

    std::unique_ptr<Window> NewWindow() {
        auto form = std::make_unique<Window>();
        form->Logic().WatchPorts = [](auto) { return nullptr; };
        form->Logic().ListPorts = [] { return Listed({}); };
        return form;
    }

    // The window's texts, and its log through a failed open (with the doctor's finding), a
    // load and a receive on the virtual receiver.
    Shows Show() {
        Shows run;
        {
            auto form = NewWindow();
            for (QAbstractButton* b : {(QAbstractButton*)form->BInit, (QAbstractButton*)form->BLoad,
                                       (QAbstractButton*)form->BErase, (QAbstractButton*)form->BRestart,
                                       (QAbstractButton*)form->CSVEC, (QAbstractButton*)form->CCHang,
                                       (QAbstractButton*)form->BSave, (QAbstractButton*)form->BDl,
                                       (QAbstractButton*)form->Babort}) {
                run.captions.push_back(b->text().toStdString());
                run.hints.push_back(b->toolTip().toStdString());
            }
            run.captions.push_back(form->PCon->text().toStdString());
            run.hints.push_back(form->ComBox->toolTip().toStdString());
            run.hints.push_back(form->CHBox->toolTip().toStdString());

            form->FormCreate({"/dev/trovelin-no-such-port"});
            run.failedOpen = Lines(form->Log->toPlainText());
            run.boxes = form->boxes;
        }
        {
            auto form = NewWindow();
            form->Logic().FindingLines = [](auto) { return std::vector<std::string>{}; };
            SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
            form->FormCreate({QString::fromStdString(sim.PtyPath())});
            form->chosenFile = dir.File("in.img");
            WriteWholeFile(form->chosenFile, std::string(3000, 'x'));
            form->BLoad->click();
            EXPECT_TRUE(ProcessUntil([&] { return form->BLoad->isEnabled(); }));
            run.load = Lines(form->Log->toPlainText());
        }
        {
            auto form = NewWindow();
            form->Logic().FindingLines = [](auto) { return std::vector<std::string>{}; };
            WriteWholeFile(dir.File("source.img"), std::string(2000, 'y'));
            SimProcess sim({"--role", "source", "--once", "--command", "updb", "--in",
                            dir.File("source.img")});
            form->FormCreate({QString::fromStdString(sim.PtyPath())});
            form->chosenFile = dir.File("saved.img");
            form->BSave->click();
            form->BDl->click();
            EXPECT_TRUE(ProcessUntil([&] { return form->BDl->isEnabled(); }));
            run.receive = Lines(form->Log->toPlainText());
        }
        return run;
    }

    TempDir dir;
};

// The English run, once: what each line of the other languages is compared with.
const Shows& EnglishRun(const std::function<Shows()>& show) {
    static const Shows run = [&] {
        SetLanguage("en");
        return show();
    }();
    return run;
}

TEST_P(LanguageTest, TheWindowAndItsLogSpeakTheLanguageChosen) {
    const Speaking& s = GetParam();
    const Shows& english = EnglishRun([this] { return Show(); });

    SetMachine(s);
    SetLanguage(ChooseLanguage(s.option));
    ASSERT_EQ(CurrentLanguage(), s.code);
    const Shows shown = Show();

    EXPECT_EQ(shown.captions, s.texts->captions);
    EXPECT_EQ(shown.hints.front(), s.texts->hintBInit);
    for (const std::string& hint : shown.hints)
        EXPECT_FALSE(hint.empty());
    EXPECT_EQ(shown.boxes, std::vector<std::string>{s.texts->portNotOpen});
    ASSERT_FALSE(shown.receive.empty());
    EXPECT_EQ(shown.receive.front(), s.texts->selectInMenu);

    // The layers below: the port's reason and the doctor's finding, the fingerprint, the
    // boot loader's dialogue, the end of each transfer.
    ExpectTranslatedWhereTheCatalogueIs(english.failedOpen, shown.failedOpen, s.code);
    ExpectTranslatedWhereTheCatalogueIs(english.load, shown.load, s.code);
    ExpectTranslatedWhereTheCatalogueIs(english.receive, shown.receive, s.code);
}

// The program itself, started as the technician starts it: its --help comes from the .qm built
// into it. True when it speaks code.
bool HelpSpeaks(const std::vector<std::string>& args, const std::string& code) {
    SetLanguage(code);
    const std::string expected =
        Tr("Window", "Service utility for satellite receivers on a serial port.");
    SetLanguage("en");
    TempDir out;
    const std::string path = out.File("help");
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all = args;
    all.push_back("--help");
    const pid_t child = Spawn(TROVELIN_APP_PATH, all, file);
    ::close(file);
    EXPECT_EQ(AwaitExit(child, OpenPidFd(child), 30s), 0);
    const std::string help = ReadWholeFile(path);
    EXPECT_NE(help.find(expected), std::string::npos) << help;
    return help.find(expected) != std::string::npos;
}

// --lang, TROVELIN_LANG or LANG chose it.
TEST_P(LanguageTest, TheProgramStartsInTheLanguageChosen) {
    const Speaking& s = GetParam();
    SetMachine(s);
    std::vector<std::string> args;
    if (*s.option) args = {"--lang", s.option};
    HelpSpeaks(args, s.code);
}

INSTANTIATE_TEST_SUITE_P(Window, LanguageTest, testing::ValuesIn(Languages_),
                         [](const auto& info) { return std::string(info.param.name); });

// A language chosen in the window's menu is the language of the next start, and the log says
// so in the language of this one; --lang still comes first.
TEST(RememberedLanguageTest, TheMenusChoiceIsTheNextStartsLanguage) {
    App();
    const Speaking& english = Languages_[0];
    SetMachine(english);
    {
        SettingsLanguage remembered;
        remembered.Write("");
        SetLanguage(StartLanguage("", remembered));
        ASSERT_EQ(CurrentLanguage(), "en");
        Window form;
        EXPECT_EQ(form.Logic().ShownLanguage(), "en");
        form.Logic().LanguageMenuChosen("uk");
        EXPECT_EQ(Lines(form.Log->toPlainText()), std::vector<std::string>{English.languageLine});
        EXPECT_EQ(form.BInit->text(), "Init boot") << "the window in use keeps its language";
        EXPECT_EQ(form.Logic().ShownLanguage(), "uk");
    }
    // The next start, the program's, and one with --lang, which comes first.
    HelpSpeaks({}, "uk");
    HelpSpeaks({"--lang", "ru"}, "ru");
    {
        SettingsLanguage remembered;  // the next start of a window
        SetLanguage(StartLanguage("", remembered));
        EXPECT_EQ(CurrentLanguage(), "uk");
        Window form;
        EXPECT_EQ(form.BInit->text().toStdString(), Ukrainian.captions.front());
        form.Logic().LanguageMenuChosen("uk");
        EXPECT_EQ(Lines(form.Log->toPlainText()), std::vector<std::string>{Ukrainian.languageLine});
        remembered.Write("");
    }
    SetLanguage("en");
}

}  // namespace
