// What the window keeps on disk: the record of a job, and a log whose disk fails or hangs,
// which the window tells of on its own thread and never waits for.
#include <algorithm>
#include <chrono>

#include "journal/csv.h"
#include "journal/records.h"
#include "journal/state_folder.h"
#include "support/fingerprint.h"
#include "support/hung_log.h"
#include "window_fixture.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const char* const NotKept = "The log file and the record of jobs are not kept";

size_t CountStarting(const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

}  // namespace

class WindowJournalTest : public WindowTest {
  protected:
    // A window keeping its journal in state loads 3000 bytes into sim, to the end.
    void LoadToIrd(const std::string& state, SimProcess& sim) {
        MakeWindow(state);
        Start({sim.PtyPath()});
        view.chosenFile = dir.File("in.img");
        WriteWholeFile(view.chosenFile, PatternBytes(3000));
        window->Clicked(Control::BLoad);
        ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
        ASSERT_TRUE(AwaitSim(sim, "stored " + dir.File("stored.img") + " 3000"));
        EXPECT_TRUE(window->SendWorker->Completed());
    }
};

TEST_F(WindowJournalTest, ALoadToIrdIsRecordedWithItsImagesFingerprint) {
    const std::string state = dir.File("state");
    SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
    ASSERT_NO_FATAL_FAILURE(LoadToIrd(state, sim));
    window.reset();  // its journal writes what is queued
    view.logic = nullptr;

    const auto rows = ParseCsv(ReadWholeFile(RecordsFile(state)));
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0], RecordFields());
    ASSERT_EQ(rows[1].size(), RecordFields().size());
    const auto field = [&](const std::string& name) {
        const auto& names = RecordFields();
        return rows[1][std::find(names.begin(), names.end(), name) - names.begin()];
    };
    EXPECT_EQ(field("operation"), "Load to IRD");
    EXPECT_EQ(field("mode"), "UPDATE");
    EXPECT_EQ(field("port"), sim.PtyPath());
    EXPECT_EQ(field("file"), view.chosenFile);
    EXPECT_EQ(field("bytes"), "3000");
    EXPECT_EQ(field("sha256"), Sha256Sum(view.chosenFile));
    EXPECT_EQ(field("result"), "ok");
    EXPECT_EQ(field("why"), "");
}

TEST_F(WindowJournalTest, ALogThatCannotBeWrittenIsToldOnTheWindowsThread) {
    // A folder below a plain file: no one, not even root, can make it.
    WriteWholeFile(dir.File("plain"), "x");
    MakeWindow(dir.File("plain") + "/state");
    window->AddLogLine("one");
    window->AddLogLine("two");
    // The writer hands its problem over; only the window's thread adds it to the log.
    ASSERT_TRUE(view.AwaitPost(10s));
    EXPECT_EQ(CountStarting(view.log, NotKept), 0u);
    view.RunPosted();
    EXPECT_EQ(CountStarting(view.log, NotKept), 1u);
}

TEST_F(WindowJournalTest, AHungLogDiskNeverHoldsTheWindow) {
    const std::string state = dir.File("state");
    MakeHungLog(state);
    SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
    ASSERT_NO_FATAL_FAILURE(LoadToIrd(state, sim));
    EXPECT_EQ(view.log.at(0), FingerprintOf(view.chosenFile));
    EXPECT_EQ(CountStarting(view.log, "The log file"), 0u) << "nothing failed: it hangs";

    const auto closing = Clock::now();
    window.reset();
    view.logic = nullptr;
    // Generous: protects the window's close from waiting for the disk for good.
    EXPECT_LT(Clock::now() - closing, 20s);
}
