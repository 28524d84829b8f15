// The right image in the window: a file that is not one is questioned before anything goes to
// the line, the record of jobs tells what it knows of the image, and the dialogs open where the
// technician last worked.
#include <filesystem>

#include "journal/image_history.h"
#include "journal/records.h"
#include "support/fingerprint.h"
#include "window_fixture.h"

using namespace std::chrono_literals;

namespace {

// The dialogs' folders kept in memory, as the settings or the registry keep them.
class FoldersInMemory : public RememberedFolders {
  public:
    std::string Read(DialogFolder which) override { return kept[static_cast<int>(which)]; }
    void Write(DialogFolder which, const std::string& folder) override {
        kept[static_cast<int>(which)] = folder;
    }
    std::string kept[2];
};

struct FileCase {
    const char* name;
    std::string bytes;
    // The line that names what the file is, empty for an image; whether "Load anyway" is
    // offered.
    const char* line;
    bool question;
};

const FileCase Files[] = {
    {"fw.zip", std::string("PK\x03\x04\x14\x00\x00\x00", 8) + std::string(600, 'z'),
     "is a ZIP archive: unpack it and choose the image inside", true},
    {"fw.img", "<!DOCTYPE html>\n<html><head><title>Download</title></head></html>\n",
     "is a web page", true},
    {"empty.img", "", "is empty: there is nothing to load", false},
    // A real image may start with printable bytes: it loads without a word.
    {"real.img", "HDR0 v2.17 SVEC-4140 " + PatternBytes(3000), "", false},
};

}  // namespace

class WindowImageTest : public WindowTest, public testing::WithParamInterface<bool> {};

// For each file, "Do not load" (false) and "Load anyway" (true).
TEST_P(WindowImageTest, AFileThatIsNoImageIsQuestionedBeforeTheLineHearsOfIt) {
    const bool anyway = GetParam();
    for (const FileCase& file : Files) {
        SCOPED_TRACE(file.name);
        PtyPair line;
        view.log.clear();
        view.boxes.clear();
        view.questions.clear();
        view.goOn = anyway;
        Start({line.SlavePath()});
        view.log.clear();
        view.chosenFile = dir.File(file.name);
        WriteWholeFile(view.chosenFile, file.bytes);

        window->Clicked(Control::BLoad);
        const std::string name = "\"" + view.chosenFile + "\" ";
        const bool loads = std::string(file.line).empty() || (file.question && anyway);
        if (file.question) {  // the question, and the log keeps its line
            ASSERT_EQ(view.questions.size(), 1u);
            EXPECT_EQ(view.questions[0].text.find(name + file.line), 0u) << view.questions[0].text;
            EXPECT_EQ(view.questions[0].refuse, "Do not load");
            EXPECT_EQ(view.questions[0].goOn, "Load anyway");
            EXPECT_EQ(view.log.at(0).find(name + file.line), 0u);
        } else {
            EXPECT_TRUE(view.questions.empty());
        }
        if (!file.question && !loads) {
            EXPECT_EQ(view.boxes, std::vector<std::string>{name + file.line + "."});
        } else {
            EXPECT_TRUE(view.boxes.empty()) << view.boxes.front();
        }
        if (loads) {
            const std::string command = "UPDATE " + HexText(file.bytes.size()) + "\r\n";
            EXPECT_EQ(line.Receive(command.size(), 5s), command);
            EXPECT_TRUE(Logged("UPDATE " + HexText(file.bytes.size())));
            if (file.question) {
                EXPECT_EQ(view.log.at(1), "Loading it anyway, as the operator chose");
            }
            window->Clicked(Control::Babort);
            ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
        } else {
            EXPECT_EQ(line.ReceiveUntilQuiet(200ms), "") << "the boot loader heard of the file";
            EXPECT_TRUE(Idle());
            if (file.question) {
                EXPECT_EQ(view.log.back(),
                          "The load was not started: nothing was sent to the receiver");
            }
        }
        ClosePort(PortHandle);
        PortHandle = InvalidHandle;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, WindowImageTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LoadAnyway" : "DoNotLoad"; });

// The record of jobs, made here: a load of the image before, and an image received that the
// record knows.
TEST_F(WindowTest, TheRecordTellsWhatItKnowsOfTheImageLoadedAndOfTheImageReceived) {
    const std::string state = dir.File("state");
    std::filesystem::create_directory(state);
    const std::string bytes = PatternBytes(3000);
    WriteWholeFile(dir.File("in.img"), bytes);
    const std::string sha = Sha256Sum(dir.File("in.img"));
    JobRecord before;
    before.start = before.end = WallClock::now() - std::chrono::hours(24);
    before.operation = "Load to IRD";
    before.port = "/dev/ttyUSB0";
    before.maker = "FTDI";
    before.model = "FT232R USB UART";
    before.file = "/bench/fw_2024.bin";
    before.sha256 = sha;
    before.result = "ok";
    std::string note, why;
    ASSERT_TRUE(AppendRecord(state, RecordRow(before), note, why)) << why;
    const auto jobs = ReadRecordedJobs(state);
    ASSERT_TRUE(jobs);

    // Before the load: after the fingerprint, before the load command.
    MakeWindow(state);
    PtyPair line;
    Start({line.SlavePath()});
    view.log.clear();
    view.chosenFile = dir.File("in.img");
    window->Clicked(Control::BLoad);
    ASSERT_EQ(line.Receive(13, 5s), "UPDATE 0BB8\r\n");
    ASSERT_EQ(view.log.size(), 4u);
    EXPECT_EQ(view.log[0], FingerprintOf(view.chosenFile));
    EXPECT_EQ(view.log[1], LoadHistoryLine(*jobs, sha));
    EXPECT_EQ(view.log[1].find("loaded 1 time before, last on "), 0u) << view.log[1];
    window->Clicked(Control::Babort);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    ClosePort(PortHandle);
    PortHandle = InvalidHandle;

    // After a receive of the same image: the line names the file the record has, and the
    // receive's own record, written after it, is not what it found.
    SimProcess sim({"--role", "source", "--once", "--in", dir.File("in.img")});
    MakeWindow(state);
    Start({sim.PtyPath()});
    view.chosenFile = dir.File("taken.img");
    window->Clicked(Control::BSave);
    view.log.clear();
    window->Clicked(Control::BDl);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    ASSERT_EQ(ReadWholeFile(dir.File("taken.img")), bytes);
    EXPECT_EQ(view.log.back(), ReceivedImageLine(*jobs, sha));
    EXPECT_EQ(view.log.back().find("the same image as fw_2024.bin, loaded on "), 0u)
        << view.log.back();

    // An image the record does not know; the receive's own record is not asked.
    WriteWholeFile(dir.File("other.img"), PatternBytes(2000) + "other");
    SimProcess other({"--role", "source", "--once", "--in", dir.File("other.img")});
    view.portText = other.PtyPath();
    window->Changed(Control::ComBox);
    view.log.clear();
    window->Clicked(Control::BDl);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    EXPECT_EQ(view.log.back(), "an image the record of jobs does not know: no load or receive "
                               "of it is recorded");
}

// Without a record nothing is said, and a receive of an unknown image says so.
TEST_F(WindowTest, WithoutARecordTheLoadSaysNothingOfTheImagesPast) {
    PtyPair line;
    MakeWindow(dir.File("no-state-yet"));
    Start({line.SlavePath()});
    view.log.clear();
    view.chosenFile = dir.File("in.img");
    WriteWholeFile(view.chosenFile, PatternBytes(3000));
    window->Clicked(Control::BLoad);
    ASSERT_EQ(line.Receive(13, 5s), "UPDATE 0BB8\r\n");
    EXPECT_EQ(view.log,
              (std::vector<std::string>{FingerprintOf(view.chosenFile), "UPDATE 0BB8", ""}));
    window->Clicked(Control::Babort);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
}

TEST_F(WindowTest, TheDialogsOpenWhereTheLastFileWasLoadedAndTheLastImageSaved) {
    FoldersInMemory folders;
    const std::string images = dir.File("images"), saved = dir.File("saved");
    std::filesystem::create_directory(images);
    std::filesystem::create_directory(saved);
    PtyPair line;
    window->Folders = &folders;
    Start({line.SlavePath()});
    window->Clicked(Control::BLoad);  // cancelled: nothing remembered yet
    EXPECT_EQ(view.dialogFolders.back(), "");
    view.chosenFile = images + "/fw.bin";
    WriteWholeFile(view.chosenFile, PatternBytes(3000));
    window->Clicked(Control::BLoad);
    ASSERT_EQ(line.Receive(13, 5s), "UPDATE 0BB8\r\n");
    window->Clicked(Control::Babort);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    view.chosenFile = saved + "/taken.img";
    window->Clicked(Control::BSave);

    // The next start.
    MakeWindow({});
    window->Folders = &folders;
    view.chosenFile.clear();
    window->Clicked(Control::BLoad);
    EXPECT_EQ(view.dialogFolders.back(), images);
    window->Clicked(Control::BSave);
    EXPECT_EQ(view.dialogFolders.back(), saved);
    // A folder that has gone: the dialog's default.
    std::filesystem::remove(saved + "/taken.img");
    std::filesystem::remove(saved);
    window->Clicked(Control::BSave);
    EXPECT_EQ(view.dialogFolders.back(), "");
}
