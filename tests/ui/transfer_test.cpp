// The window's transfers on its worker threads, on a test view: Load to IRD, Save as... and
// Load from IRD, the busy state, what the workers hand over, Abort, closing, and the orderings
// that used to hang the window or close a file under a transfer.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/fingerprint.h"
#include "support/journal_files.h"
#include "support/receive_targets.h"
#include "transfer/load_command.h"
#include "ui/logic/window_report.h"
#include "window_fixture.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST_F(WindowTest, LoadToIrdSendsTheFileOnAWorker) {
    SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
    Start({sim.PtyPath()});
    const std::string bytes = PatternBytes(3000);
    view.chosenFile = dir.File("in.img");
    WriteWholeFile(view.chosenFile, bytes);

    window->Clicked(Control::BLoad);
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0].kind, FileDialogSettings::Kind::Open);
    EXPECT_EQ(view.dialogs[0].filters.size(), 3u);
    for (Control c : BusySet)
        EXPECT_FALSE(view.Enabled(c));
    for (Control c : NeverBusy)
        EXPECT_TRUE(view.Enabled(c));
    EXPECT_TRUE(view.TimerRunning(Timer::ProgressPoll));

    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    ASSERT_TRUE(AwaitSim(sim, "stored " + dir.File("stored.img") + " 3000"));
    EXPECT_EQ(ReadWholeFile(dir.File("stored.img")), bytes);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_TRUE(window->SendWorker->Completed());
    EXPECT_FALSE(view.TimerRunning(Timer::ProgressPoll));
    EXPECT_EQ(view.progressText, "0BB8");
    EXPECT_EQ(view.gaugeMaximum, 3000);
    EXPECT_EQ(view.gaugePosition, 3000);
    ASSERT_GE(view.log.size(), 6u);
    EXPECT_EQ(view.log[0], FingerprintOf(view.chosenFile));
    EXPECT_EQ(view.log[1], "UPDATE 0BB8");
    EXPECT_EQ(view.log[2], "");  // the command line's own CR LF
    EXPECT_EQ(view.log[3], "START");
    EXPECT_EQ(view.log[4], "Wait until flash write");
    EXPECT_FALSE(window->LoadFile.IsOpen());
}

// The boot loader takes the whole file, then says that its flash write failed: the log shows
// its text as it came, and the job is recorded as failed for that line.
TEST_F(WindowTest, AFlashWriteThatFailsIsLoggedAsItCameAndRecordedAsFailed) {
    const std::string state = dir.File("state");
    MakeWindow(state);
    SimProcess sim({"--esc", "0", "--flash-fails"});
    Start({sim.PtyPath()});
    view.chosenFile = dir.File("in.img");
    WriteWholeFile(view.chosenFile, PatternBytes(3000));
    window->Clicked(Control::BLoad);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    EXPECT_FALSE(window->SendWorker->Completed());
    const std::vector<std::string> closing = {"Wait until flash write", "",
                                              "Writing flash... FAILED ?", ">"};
    ASSERT_GE(view.log.size(), closing.size());
    EXPECT_EQ(std::vector<std::string>(view.log.end() - closing.size(), view.log.end()), closing);

    window.reset();  // its journal writes what is queued
    view.logic = nullptr;
    const auto records = RecordedJobs(state);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("operation"), "Load to IRD");
    EXPECT_EQ(records[0].at("result"), "failed");
    EXPECT_EQ(records[0].at("why"), "Writing flash... FAILED ?");
    EXPECT_EQ(records[0].at("bytes"), "3000");
}

TEST_F(WindowTest, AFileWithoutAnExtensionIsTakenAsItIsNamed) {
    struct Case {
        std::vector<std::string> files;  // what exists in the folder
        std::string typed, loaded;
    };
    const Case cases[] = {
        {{"firmware"}, "firmware", "firmware"},
        {{"firmware", "firmware.img"}, "firmware", "firmware"},
        {{"image.img"}, "image", "image.img"},
        {{"image.bin"}, "image.bin", "image.bin"},
    };
    PtyPair line;
    Start({line.SlavePath()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TempDir folder;
        for (const auto& name : c.files)
            WriteWholeFile(folder.File(name), PatternBytes(name.size()));
        view.chosenFile = folder.File(c.typed);
        window->Clicked(Control::BLoad);
        EXPECT_TRUE(view.boxes.empty());
        EXPECT_EQ(window->LoadFileName, folder.File(c.loaded));
        EXPECT_EQ(line.Receive(13, 5s), "UPDATE " + HexText(c.loaded.size()) + "\r\n");
        window->Clicked(Control::Babort);
        ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    }
}

TEST_F(WindowTest, AbortStopsALoadAndHandsTheWindowBack) {
    SimProcess sim({"--esc", "0", "--stall-block", "2"});
    Start({sim.PtyPath()});
    view.chosenFile = dir.File("in.img");
    WriteWholeFile(view.chosenFile, PatternBytes(10000));
    window->Clicked(Control::BLoad);
    ASSERT_TRUE(AwaitSim(sim, "block 2 stalled"));
    window->Clicked(Control::Babort);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    EXPECT_EQ(view.log[view.log.size() - 2], "Aborting operation");
    EXPECT_EQ(view.log.back(), "Downloading Aborted");
    EXPECT_EQ(view.beeps, 1);
}

TEST_F(WindowTest, AFileThatCannotBeLoadedIsReportedBeforeAnythingIsSent) {
    PtyPair line;
    Start({line.SlavePath()});
    view.chosenFile = dir.File("missing.img");
    window->Clicked(Control::BLoad);
    EXPECT_EQ(view.boxes, std::vector<std::string>{"Cannot open \"" + view.chosenFile +
                                                   "\": No such file or directory."});
    EXPECT_TRUE(Idle());
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");
}

TEST_F(WindowTest, SaveAsThenLoadFromIrdTakesTheImage) {
    const std::string bytes = PatternBytes(6656);
    WriteWholeFile(dir.File("source.img"), bytes);
    SimProcess sim(
        {"--role", "source", "--once", "--command", "updb", "--in", dir.File("source.img")});
    Start({sim.PtyPath()});

    window->Clicked(Control::BDl);  // no file chosen yet: nothing at all
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(Idle());

    view.chosenFile = dir.File("saved");  // typed without an extension
    window->Clicked(Control::BSave);
    EXPECT_EQ(view.dialogs.back().kind, FileDialogSettings::Kind::Save);
    const std::string saved = dir.File("saved.img");
    window->Clicked(Control::BDl);
    EXPECT_FALSE(view.Enabled(Control::BSave));
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    EXPECT_EQ(sim.WaitForLine("RESULT", 10s), "RESULT OK");
    EXPECT_EQ(ReadWholeFile(saved), bytes);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(view.progressText, "1A00");
    EXPECT_EQ(view.gaugeMaximum, 6656);
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"Select in reciever menu \"Transfer programm\"",
                                        "Ack Connect", "Ack IDENT", "Ack Version",
                                        "Ack Tranfer SVEC mode: UPDB 1A00", "START", "Done",
                                        FingerprintOf(saved)}));
    EXPECT_FALSE(window->SaveFile.IsOpen());

    // A cancelled "Save as..." leaves the image that is there.
    view.chosenFile.clear();
    window->Clicked(Control::BSave);
    EXPECT_EQ(ReadWholeFile(saved), bytes);
    EXPECT_TRUE(view.boxes.empty());
}

// A second receive into the same file: it starts from nothing on the display, and when it fails
// part-way the file still holds the first image, with nothing left beside it.
TEST_F(WindowTest, ASecondReceiveThatFailsLeavesTheFirstImageWhole) {
    const std::string first = PatternBytes(6656);
    WriteWholeFile(dir.File("first-source.img"), first);
    std::string second = PatternBytes(9000);
    for (char& c : second)
        c = static_cast<char>(~c);  // no block of it equals one of the first image
    WriteWholeFile(dir.File("second-source.img"), second);
    SimProcess good({"--role", "source", "--once", "--in", dir.File("first-source.img")});
    Start({good.PtyPath()});
    const std::string saved = dir.File("saved.img");
    view.chosenFile = saved;
    window->Clicked(Control::BSave);
    window->Clicked(Control::BDl);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    ASSERT_TRUE(ReadWholeFile(saved) == first);
    ASSERT_EQ(view.progressText, "1A00");

    SimProcess failing({"--role", "source", "--once", "--in", dir.File("second-source.img"),
                        "--cancel-at-block", "4"});
    view.portText = failing.PtyPath();
    window->Changed(Control::ComBox);
    window->Clicked(Control::BDl);
    EXPECT_EQ(view.progressText, "0000");
    EXPECT_EQ(view.gaugePosition, 0);
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
    EXPECT_TRUE(Logged("The source receiver cancelled the transfer (CAN CAN)"));
    EXPECT_EQ(view.log.back(), "The file \"" + saved + "\" is left unchanged");
    EXPECT_TRUE(ReadWholeFile(saved) == first) << "the first image was changed";
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"first-source.img", "saved.img", "second-source.img"}));
    EXPECT_EQ(view.beeps, 2);
}

// "Save as..." only asks whether a receive may write the file: a file keeps what it holds until
// a whole image replaces it, a new name is not made, and a name that cannot be written is
// refused with the earlier choice kept.
TEST_F(WindowTest, SaveAsChangesNoFile) {
    PtyPair line;
    Start({line.SlavePath()});
    const std::string kept = dir.File("kept.img");
    WriteWholeFile(kept, "an earlier image");
    view.chosenFile = dir.File("new.img");
    window->Clicked(Control::BSave);
    EXPECT_EQ(window->SaveFileName, view.chosenFile);
    view.chosenFile = kept;
    window->Clicked(Control::BSave);
    EXPECT_EQ(window->SaveFileName, kept);

    view.chosenFile = dir.File("no-dir/saved.img");
    window->Clicked(Control::BSave);
    EXPECT_EQ(view.boxes, std::vector<std::string>{
                              "Cannot create a file in the folder of \"" + view.chosenFile +
                              "\": No such file or directory; nothing is stored."});
    EXPECT_EQ(window->SaveFileName, kept);
    EXPECT_EQ(window->SaveFile.Name(), kept);
    EXPECT_EQ(ReadWholeFile(kept), "an earlier image");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"kept.img"});
}

// A file that may no longer be written when "Load from IRD" is clicked is refused then, before
// the source receiver is asked for anything.
TEST_F(WindowTest, LoadFromIrdAsksAgainWhetherTheFileCanBeWritten) {
    PtyPair line;
    Start({line.SlavePath()});
    const std::string chosen = dir.File("master.img");
    WriteWholeFile(chosen, "an earlier image");
    view.chosenFile = chosen;
    window->Clicked(Control::BSave);
    ASSERT_TRUE(view.boxes.empty());
    ASSERT_EQ(chmod(chosen.c_str(), 0444), 0);

    window->Clicked(Control::BDl);
    EXPECT_EQ(view.boxes,
              std::vector<std::string>{"Cannot replace \"" + chosen + "\": it is read-only."});
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(window->ReceiveWorker);
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");
}

// Each kind of file a bench has, chosen to receive: the image stored byte for byte, a stop that
// says why, or a refusal when it is chosen; nothing else changes.
class WindowReceiveInto : public WindowTest, public testing::WithParamInterface<ReceiveTarget> {};

TEST_P(WindowReceiveInto, StoresStopsOrRefusesAndChangesNothingElse) {
    const ReceiveTarget& target = GetParam();
    if ((target.needsRoot || target.asNobody) && geteuid() != 0) GTEST_SKIP() << "needs root";
    TargetScene scene(target);
    WriteWholeFile(dir.File("source.img"), TargetImage());
    SimProcess sim({"--role", "source", "--once", "--in", dir.File("source.img")});
    Start({sim.PtyPath()});
    view.chosenFile = scene.made.chosen;
    if (target.asNobody) {
        AsNobody([&] { window->Clicked(Control::BSave); });
    } else {
        window->Clicked(Control::BSave);
    }
    if (target.outcome == ReceiveTarget::Outcome::Refused) {
        EXPECT_EQ(view.boxes, std::vector<std::string>{target.why(scene.made.chosen) + "."});
        EXPECT_EQ(window->SaveFileName, "");
    } else {
        ASSERT_TRUE(view.boxes.empty()) << view.boxes[0];
        window->Clicked(Control::BDl);
        ASSERT_TRUE(view.RunUntil([&] { return Idle(); }, 60s));
        if (target.outcome == ReceiveTarget::Outcome::Stored) {
            EXPECT_TRUE(Logged("Done"));
            EXPECT_EQ(sim.WaitForLine("RESULT", 10s), "RESULT OK");
        } else {
            EXPECT_TRUE(Logged(target.why(scene.made.chosen)));
            EXPECT_FALSE(Logged("Done"));
        }
    }
    scene.Check();
}

INSTANTIATE_TEST_SUITE_P(Window, WindowReceiveInto, testing::ValuesIn(ReceiveTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, WorkerReportsAppearAsTheyAreToldToAppear) {
    struct Case {
        uint32_t count;
        const char* shown;
    };
    window->SetGaugeMaximum(100000);
    for (Case c :
         {Case{0, "0000"}, Case{1024, "0400"}, Case{65535, "FFFF"}, Case{65536, "10000"}}) {
        window->TransferProgress = c.count;
        window->ShowTransferProgress();
        EXPECT_EQ(view.progressText, c.shown);
        EXPECT_EQ(view.gaugePosition, static_cast<int>(c.count));
    }
    // A smaller maximum clips the bar; it never leaves it blank. An empty file shows 0 %.
    window->SetGaugeMaximum(1000);
    EXPECT_EQ(view.gaugePosition, 1000);
    EXPECT_EQ(view.gaugeMaximum, 1000);
    window->SetGaugeMaximum(0);
    EXPECT_EQ(view.gaugePosition, 1);
    EXPECT_EQ(view.gaugeMaximum, 1);

    window->LogWorkerMessage("Writing\r\nOK\r\n");
    EXPECT_EQ(view.log, (std::vector<std::string>{"Writing", "OK", ""}));
    window->LogWorkerMessage(std::string("esc\x1B", 4));
    EXPECT_EQ(view.log.back(), "esc\u241B");  // shown, never acted upon
}

TEST_F(WindowTest, ClosingTheWindowDuringATransferStopsTheWorker) {
    SimProcess sim({"--esc", "0", "--stall-block", "1"});
    Start({sim.PtyPath()});
    view.chosenFile = dir.File("in.img");
    WriteWholeFile(view.chosenFile, PatternBytes(5000));
    window->Clicked(Control::BLoad);
    ASSERT_TRUE(AwaitSim(sim, "block 1 stalled"));
    auto start = Clock::now();
    window->Closing();
    EXPECT_LT(Clock::now() - start, 5s);  // not the 10 s a block's answer is waited for
    EXPECT_TRUE(window->SendWorker->WaitForEnd(0ms));
    view.RunPosted();
    EXPECT_EQ(view.beeps, 0);
}

// Abort, or the window closing, in the middle of a receive's blocks: the worker stops, and the
// chosen file keeps the image it held, with nothing left beside it.
TEST_F(WindowTest, AReceiveStoppedByAbortOrByClosingLeavesTheFileAsItWas) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "Abort");
        TempDir folder;
        WriteWholeFile(folder.File("source.img"), PatternBytes(20000));
        SimProcess sim({"--role", "source", "--once", "--in", folder.File("source.img"),
                        "--hang-at-block", "3"});
        MakeWindow({});
        view.log.clear();
        view.beeps = 0;
        Start({sim.PtyPath()});
        const std::string saved = folder.File("saved.img");
        WriteWholeFile(saved, "an earlier image");
        view.chosenFile = saved;
        window->Clicked(Control::BSave);
        window->Clicked(Control::BDl);
        ASSERT_TRUE(AwaitSim(sim, "hang 3"));
        if (closing) {
            const auto start = Clock::now();
            window->Closing();
            EXPECT_LT(Clock::now() - start, 5s);  // not the minute a silent source is waited for
            EXPECT_TRUE(window->ReceiveWorker->WaitForEnd(0ms));
            view.RunPosted();
            EXPECT_EQ(view.beeps, 0);
        } else {
            window->Clicked(Control::Babort);
            ASSERT_TRUE(view.RunUntil([&] { return Idle(); }));
            ASSERT_GE(view.log.size(), 3u);
            EXPECT_EQ(view.log[view.log.size() - 3], "Aborting operation");
            EXPECT_EQ(view.log[view.log.size() - 2], "Read aborted");
            EXPECT_EQ(view.log.back(), "The file \"" + saved + "\" is left unchanged");
            EXPECT_EQ(view.beeps, 2);  // the worker's, then the finished handler's
        }
        EXPECT_EQ(ReadWholeFile(saved), "an earlier image");
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"saved.img", "source.img"}));
    }
}

// The worker waits for the window to show a log line, and the window closes before it does:
// the close ends the wait instead of waiting for the worker, and the line is never shown.
TEST_F(WindowTest, ClosingWhileAWorkerWaitsForAHandOverDoesNotHang) {
    PtyPair line;
    ASSERT_NO_FATAL_FAILURE(StartLoad(line, 2048));
    ASSERT_TRUE(view.AwaitPost(10s));  // "START", held back
    const size_t logged = view.log.size();

    auto start = Clock::now();
    window->Closing();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(window->SendWorker->WaitForEnd(0ms));
    view.RunPosted();  // what was posted before and after the close does nothing now
    EXPECT_EQ(view.log.size(), logged);
    EXPECT_EQ(view.beeps, 0);
}

// A click on "Load to IRD" handled the moment it is enabled again, inside the first load's
// finished handler (where the window used to process events): the second load's file must not
// be closed by the rest of that handler.
TEST_F(WindowTest, ALoadStartedAsTheWindowTurnsIdleKeepsItsFile) {
    SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
    Start({sim.PtyPath()});
    const std::string second = PatternBytes(5000);
    WriteWholeFile(dir.File("first.img"), PatternBytes(3000));
    WriteWholeFile(dir.File("second.img"), second);
    view.chosenFile = dir.File("first.img");
    bool clicked = false;
    view.onSetEnabled = [&](Control control, bool enabled) {
        if (control != Control::BLoad || !enabled || clicked) return;
        clicked = true;
        EXPECT_FALSE(window->LoadFile.IsOpen()) << "the first load's file is still open";
        view.chosenFile = dir.File("second.img");
        window->Clicked(Control::BLoad);
    };

    window->Clicked(Control::BLoad);
    ASSERT_TRUE(view.RunUntil([&] { return view.beeps == 2; }));
    ASSERT_TRUE(AwaitSim(sim, "stored " + dir.File("stored.img") + " 5000"));
    EXPECT_EQ(ReadWholeFile(dir.File("stored.img")), second);
    EXPECT_TRUE(window->SendWorker->Completed());
    EXPECT_TRUE(view.boxes.empty());
}

TEST_F(WindowTest, APortThatVanishesTurnsTheIndicatorRedAndIsNamed) {
    PtyPair line;
    Start({line.SlavePath()});
    // What a worker's report does when the engine finds the device gone.
    HandOver handOver(view);
    RDThread worker(handOver, window->SaveFileName);
    WindowReport report(*window, worker);
    std::thread engine([&] { report.PortGone(); });
    ASSERT_TRUE(view.RunUntil([&] { return Red(); }));
    engine.join();
    EXPECT_EQ(view.log.back(), "The port \"" + line.SlavePath() +
                                   "\" went away (adapter unplugged?): it opens again when the "
                                   "same adapter is back");
    EXPECT_EQ(PortHandle, InvalidHandle);  // closed at once: the kernel may reuse its name
}

TEST_F(WindowTest, ATransferWhosePortVanishesHandsTheWindowBack) {
    PtyPair line;
    ASSERT_NO_FATAL_FAILURE(StartLoad(line, 4096));
    std::string block;  // while the window shows "START"
    ASSERT_TRUE(view.RunUntil([&] {
        block += line.Receive(1029 - block.size(), 10ms);
        return block.size() == 1029;
    }));
    line.CloseMaster();  // the adapter is pulled out
    ASSERT_TRUE(view.RunUntil([&] { return Idle(); }, 20s));
    EXPECT_TRUE(Red());
    EXPECT_TRUE(Logged("The serial port went away (adapter unplugged?); transfer stopped"));
    EXPECT_EQ(view.beeps, 1);
    EXPECT_FALSE(window->SendWorker->Completed());
    EXPECT_FALSE(window->LoadFile.IsOpen());
    EXPECT_EQ(PortHandle, InvalidHandle);  // closed once the transfer let go of it
}
