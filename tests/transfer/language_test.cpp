// A load and a receive in each language the catalogue has besides English: every line the
// transfer writes is the translation, the system's misspelt ones as correct words, while what
// the boot loader itself says stays as it says it.
#include <gtest/gtest.h>

#include <memory>

#include "support/sim_process.h"
#include "text/language.h"
#include "transfer/load_command.h"
#include "transfer/receive_file.h"
#include "transfer/send_file.h"
#include "transfer_fixture.h"

using namespace std::chrono_literals;

namespace {

struct LanguageCase {
    const char* code;
    std::vector<std::string> load;     // before the boot loader's own closing text
    std::vector<std::string> receive;  // after the source's own lines
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.code;
}

class InLanguage : public TransferFixture, public testing::WithParamInterface<LanguageCase> {
  protected:
    void SetUp() override { SetLanguage(GetParam().code); }
    void TearDown() override {
        SetLanguage("en");
        TransferFixture::TearDown();
    }

    void Start(const std::vector<std::string>& args) {
        sim = std::make_unique<SimProcess>(args);
        ASSERT_TRUE(OpenPort(port, sim->PtyPath(), timeouts, settings));
    }

    std::unique_ptr<SimProcess> sim;
};

}  // namespace

TEST_P(InLanguage, LoadAndReceiveSpeakIt) {
    const LanguageCase& c = GetParam();
    // A boot loader that refuses the first block once.
    Start({"--esc", "0", "--out", dir.File("stored.img"), "--bad-crcs", "1"});
    const std::string image = PatternBytes(2000);
    UseAsInput(image);
    PortWriteText(port, LoadCommandLine(LoadMode::Update, "1FC10000", 2000));
    EXPECT_TRUE(SendFile(port, file, 2000, report));
    std::vector<std::string> lines = report.Lines();
    ASSERT_GT(lines.size(), c.load.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.load.size()), c.load);
    EXPECT_NE(lines.back().find("Writing flash... OK"), std::string::npos) << lines.back();

    ClosePort(port);
    report.Clear();
    // A source whose first block comes damaged once.
    WriteWholeFile(dir.File("source.img"), image);
    Start({"--role", "source", "--once", "--in", dir.File("source.img"), "--bad-crcs", "1"});
    EXPECT_TRUE(ReceiveFile(port, dir.File("saved.img"), report));
    lines = report.Lines();
    ASSERT_GE(lines.size(), c.receive.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - c.receive.size(), lines.end()), c.receive);
    EXPECT_TRUE(ReadWholeFile(dir.File("saved.img")) == image);
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, InLanguage,
    testing::Values(
        LanguageCase{
            "ru",
            {"СТАРТ", "ОШИБКА CRC.. Повтор", "Ждите окончания записи флеш-памяти"},
            {"IDENT подтверждён", "Версия подтверждена",
             "Передача в режиме SVEC подтверждена: UPDATE 07D0", "СТАРТ", "Повтор", "Готово"}},
        LanguageCase{
            "uk",
            {"СТАРТ", "ПОМИЛКА CRC.. Повтор", "Чекайте завершення запису флеш-пам’яті"},
            {"IDENT підтверджено", "Версію підтверджено",
             "Передачу в режимі SVEC підтверджено: UPDATE 07D0", "СТАРТ", "Повтор", "Готово"}}),
    [](const auto& info) { return std::string(info.param.code); });
