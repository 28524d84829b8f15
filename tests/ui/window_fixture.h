// The window's logic on a TestView, with the machine's port list replaced by the test's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "support/files.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "listed_ports.h"
#include "test_view.h"
#include "transfer/load_command.h"
#include "ui/logic/window_logic.h"

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override { MakeWindow({}); }
    // A new window that keeps its log and records in stateFolder (empty: this test's own, so
    // that what other tests loaded is no image this one has loaded before).
    void MakeWindow(const std::string& stateFolder) {
        window.reset();
        window = std::make_unique<WindowLogic>(
            view, stateFolder.empty() ? ownState.Path() : stateFolder);
        view.logic = window.get();
        window->ListPorts = [this] {
            if (listFails) throw EIntError("Error get com port list");
            return Listed(ports);
        };
        // The test tells the window of the ports' comings and goings (PortsNow).
        window->WatchPorts = [](auto) { return nullptr; };
        window->FindingLines = [this](const std::string& port) {
            findingsAskedFor.push_back(port);
            return findings;
        };
    }
    void TearDown() override {
        window.reset();
        ClosePort(PortHandle);
        PortHandle = InvalidHandle;
        EXPECT_EQ(view.PumpsInsideTasks(), 0) << "events were processed inside a hand-over";
    }

    void Start(const std::vector<std::string>& portNames = {}) { window->Created(portNames); }
    // Starts a load of size bytes with the test as the boot loader on line, up to its start
    // request.
    void StartLoad(PtyPair& line, size_t size) {
        Start({line.SlavePath()});
        view.chosenFile = dir.File("in.img");
        WriteWholeFile(view.chosenFile, PatternBytes(size));
        window->Clicked(Control::BLoad);
        ASSERT_EQ(line.Receive(13, std::chrono::seconds(5)), "UPDATE " + HexText(size) + "\r\n");
        line.Send("\r\nC");
    }

    bool Logged(const std::string& line) const {
        for (const auto& l : view.log) {
            if (l == line) return true;
        }
        return false;
    }
    // Waits for a line of the virtual receiver while the window goes on.
    bool AwaitSim(const SimProcess& sim, const std::string& line) {
        return view.RunUntil([&] {
            for (const auto& l : sim.Lines()) {
                if (l == line) return true;
            }
            return false;
        });
    }
    bool Idle() const { return view.Enabled(Control::BLoad) && view.Enabled(Control::BDl); }
    bool Red() const { return view.colour == PortColour::Red; }

    TestView view;
    std::unique_ptr<WindowLogic> window;
    std::vector<std::string> ports;
    bool listFails = false;
    // What the doctor finds for whichever port it is asked about, and the ports asked about.
    std::vector<std::string> findings;
    std::vector<std::string> findingsAskedFor;
    TempDir dir;
    TempDir ownState;
};

// The controls a running transfer keeps off, and those it leaves usable.
inline const Control BusySet[] = {Control::BInit,  Control::BRestart, Control::BLoad,
                                  Control::BErase, Control::BSave,    Control::ComBox,
                                  Control::BDl};
inline const Control NeverBusy[] = {Control::Babort, Control::CSVEC, Control::CCHang,
                                    Control::CHBox};
