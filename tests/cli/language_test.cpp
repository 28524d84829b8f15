// trovelin-cli in each language it speaks: the same jobs end with the same exit status, the
// same rows in records.csv and the same --json; the lines a person reads are the catalogue's,
// and none is left in English where the catalogue has it translated.
#include <gtest/gtest.h>

#include <regex>

#include "cli_helpers.h"
#include "cli_process.h"
#include "support/journal_files.h"
#include "support/sim_process.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/translate.h"

namespace {

// English first: the others are held to what it gives.
const char* const kLanguages[] = {"en", "ru", "uk"};

// Sets the test's own catalogue to a language for as long as it lives, to know what the
// program should print in it.
struct InLanguage {
    explicit InLanguage(const std::string& code) { SetLanguage(code); }
    ~InLanguage() { SetLanguage("en"); }
};

// The text before the first place of a translated text filled so far: "Загружено 3000 из 3000
// байт за " of "Загружено %1" with "%1 of %2 bytes in %3, ..." in it.
std::string Before(const std::string& text, const std::string& place) {
    return text.substr(0, text.find(place));
}

void Replace(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// What one language gives for the same jobs: a load with "init" first, a receive, and an init
// on a port that is not there.
struct Outcome {
    std::vector<int> statuses;
    std::vector<RecordedJob> records;  // without what differs between runs (times, the pty)
    std::string history;               // history --json, the same left out
    CliResult load, receive, open, table, usage;
};

Outcome RunJobs(const std::string& code, const ImageFiles& files) {
    Outcome o;
    const std::string state = files.dir.File("state-" + code);
    const std::vector<std::string> lang = {"--lang", code};
    std::vector<std::string> ports;
    {
        SimProcess sim({"--esc", "3"});
        ports.push_back(sim.PtyPath());
        // --lang before the command here, after it below: both are taken.
        std::vector<std::string> args = lang;
        args.insert(args.end(), {"load", "--init", "--state-dir", state, "--port", sim.PtyPath(), files.in});
        o.load = RunCli(args);
    }
    {
        SimProcess sim({"--role", "source", "--once", "--in", files.in});
        ports.push_back(sim.PtyPath());
        o.receive = RunCli({"receive", "--state-dir", state, "--port", sim.PtyPath(), files.out, "--lang", code});
    }
    const std::string missing = files.dir.File("ttyUSB9");
    o.open = RunCli({"init", "--lang", code, "--state-dir", state, "--port", missing});
    o.table = RunCli({"history", "--state-dir", state, "--lang", code});
    o.usage = RunCli({"init", "--lang", code});
    const CliResult json = RunCli({"history", "--json", "--state-dir", state, "--lang", code});
    o.statuses = {o.load.status, o.receive.status, o.open.status, o.table.status, o.usage.status, json.status};

    o.history = json.out;
    for (const std::string& port : ports)
        Replace(o.history, port, "PORT");
    // "start": "2026-...", "seconds": 1.2, "rate": 2600: the run's own.
    o.history = std::regex_replace(o.history, std::regex(R"x("(start|end|seconds|rate)": [^,}]*)x"), "\"$1\": T");
    o.records = RecordedJobs(state);
    for (RecordedJob& row : o.records) {
        for (const char* column : {"start", "end", "seconds", "rate", "port", "port_path"})
            row.erase(column);
        // "why" stays: the record keeps it in English whatever the language shown.
    }
    return o;
}

// A line that is a translated text of the catalogue left in English: the whole line (after the
// program's name) is the text's source with its places filled. Texts without a word of four
// letters ("%1 s") would match too much to tell.
std::vector<std::string> EnglishLeft(const std::string& code, const std::vector<std::string>& lines) {
    std::vector<std::regex> sources;
    for (size_t l = 0; l < CatalogueLanguageCount; ++l) {
        const CatalogueLanguage& language = CatalogueLanguages[l];
        if (code != language.code) continue;
        for (size_t i = 0; i < language.count; ++i) {
            const CatalogueEntry& entry = language.entries[i];
            const std::string source = entry.source;
            if (entry.formCount != 1 || source == entry.forms[0] || source.find('\n') != std::string::npos ||
                !std::regex_search(std::regex_replace(source, std::regex("%[1-9n]"), " "), std::regex("[A-Za-z]{4}")))
                continue;
            const std::string escaped = std::regex_replace(source, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
            sources.emplace_back("(trovelin-cli[^:]*: )?" + std::regex_replace(escaped, std::regex("%[1-9n]"), ".*"));
        }
    }
    std::vector<std::string> left;
    for (const std::string& line : lines) {
        for (const std::regex& source : sources) {
            if (std::regex_match(line, source)) {
                left.push_back(line);
                break;
            }
        }
    }
    return left;
}

TEST(Language, TheSameJobsGiveTheSameStatusRecordsAndJsonAndTheLinesAreTheCatalogues) {
    ImageFiles files(3000);
    std::optional<Outcome> english;
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        const Outcome o = RunJobs(code, files);
        if (!english) {
            EXPECT_EQ(o.statuses, (std::vector<int>{0, 0, 2, 0, 2, 0})) << o.load.err << o.receive.err;
            ASSERT_EQ(o.records.size(), 4u);  // Init boot, Load to IRD, Load from IRD, Init boot
            english = o;
        } else {
            EXPECT_EQ(o.statuses, english->statuses);
            EXPECT_EQ(o.records, english->records);
            EXPECT_EQ(o.history, english->history);
        }

        // What this program itself says, as the catalogue has it.
        InLanguage language(code);
        const std::string loaded = Fill(Tr("Cli", "Loaded %1"), {Fill(Tr("Cli", "%1 of %2 bytes in %3, %4, %5"), {"3000", "3000"})});
        const std::string retries = TrN("Cli", "%n retry(s)", nullptr, 0);
        const std::vector<std::string> loadErr = SplitLines(o.load.err);
        ASSERT_FALSE(loadErr.empty());
        EXPECT_TRUE(loadErr.back().starts_with(Before(loaded, "%3"))) << loadErr.back();
        EXPECT_TRUE(loadErr.back().ends_with(retries)) << loadErr.back();
        EXPECT_TRUE(o.receive.HasLine(Tr("Cli", "Select in reciever menu \"Transfer programm\""))) << o.receive.out;
        EXPECT_NE(o.receive.err.find(Before(Tr("Cli", "Received %1"), "%1") + "3000 "), std::string::npos) << o.receive.err;
        EXPECT_TRUE(o.table.out.starts_with(Tr("History", "start") + "  ")) << o.table.out;
        EXPECT_TRUE(o.usage.err.starts_with("trovelin-cli init: " + Fill(Tr("Cli", "%1 is required"), {"--port"}) + "\n" +
                                            Tr("CliHelp", "Usage") + ": trovelin-cli init"))
            << o.usage.err;
        if (std::string(code) == "en") {
            // The failed open's record says why with the line that was shown.
            const std::string shown = SplitLines(o.open.err).at(0).substr(std::string("trovelin-cli: ").size());
            EXPECT_EQ(RecordedJobs(files.dir.File("state-en")).back().at("why"), shown);
            continue;
        }
        std::vector<std::string> lines;
        for (const CliResult* r : {&o.load, &o.receive, &o.open, &o.table, &o.usage}) {
            for (const std::string& text : {r->out, r->err}) {
                const auto more = SplitLines(text);
                lines.insert(lines.end(), more.begin(), more.end());
            }
        }
        EXPECT_EQ(EnglishLeft(code, lines), std::vector<std::string>{});
    }
}

// Every description of the help, the program's and each command's, is the catalogue's in the
// language: none of the help's English texts is left in it.
TEST(Language, TheHelpOfEveryCommandIsTranslated) {
    const std::vector<std::vector<std::string>> helps = {{"--help"},          {"ports", "--help"},
                                                         {"init", "--help"},  {"erase", "--help"},
                                                         {"restart", "--help"}, {"load", "--help"},
                                                         {"receive", "--help"}, {"history", "--help"},
                                                         {"doctor", "--help"}};
    for (const char* code : {"ru", "uk"}) {
        for (std::vector<std::string> args : helps) {
            SCOPED_TRACE(std::string(code) + " " + args.front());
            args.insert(args.begin(), {"--lang", code});
            const CliResult r = RunCli(args);
            EXPECT_EQ(r.status, 0);
            for (size_t l = 0; l < CatalogueLanguageCount; ++l) {
                const CatalogueLanguage& language = CatalogueLanguages[l];
                if (std::string(code) != language.code) continue;
                for (size_t i = 0; i < language.count; ++i) {
                    const CatalogueEntry& entry = language.entries[i];
                    if (std::string(entry.context) != "CliHelp" || entry.source == std::string(entry.forms[0])) continue;
                    EXPECT_EQ(r.out.find(entry.source), std::string::npos) << entry.source;
                }
            }
        }
    }
}

// The language comes from --lang, else TROVELIN_LANG; a --lang we do not speak is a usage error
// that names the ones we do.
TEST(Language, ChosenByTheOptionOrTheVariableAndAnUnknownOneIsRefused) {
    const CliResult refused = RunCli({"--lang", "xx", "ports"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.starts_with("trovelin-cli ports: --lang: expected en, ru or uk, got \"xx\"\n"))
        << refused.err;
    EXPECT_EQ(refused.out, "");
    const CliResult after = RunCli({"ports", "--lang=de"});
    EXPECT_EQ(after.status, 2);
    EXPECT_NE(after.err.find("got \"de\""), std::string::npos) << after.err;
    // Before any command too (it once ended the program with an uncaught exception).
    const CliResult alone = RunCli({"--lang", "xx"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_TRUE(alone.err.starts_with("trovelin-cli: --lang: expected en, ru or uk, got \"xx\"\n"))
        << alone.err;

    InLanguage ukrainian("uk");
    const std::string usage = "trovelin-cli: " + Fill(Tr("Cli", "a command is needed (%1)"), {""});
    CliResult variable = CliProcess({"TROVELIN_LANG=uk", TROVELIN_CLI_PATH}, "/usr/bin/env").Wait();
    EXPECT_EQ(variable.status, 2);
    EXPECT_TRUE(variable.err.starts_with(Before(usage, "()"))) << variable.err;
    // The option before the variable.
    CliResult option = CliProcess({"TROVELIN_LANG=uk", TROVELIN_CLI_PATH, "--lang", "en"}, "/usr/bin/env").Wait();
    EXPECT_TRUE(option.err.starts_with("trovelin-cli: a command is needed (")) << option.err;
}

}  // namespace
