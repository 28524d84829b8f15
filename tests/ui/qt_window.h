// The Qt window under test: its modal boxes and dialogs answered by the test, and its events
// kept going while the test waits.
#pragma once

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/files.h"
#include "ui/qt/application.h"
#include "ui/qt/form1.h"

// The test program's application, made once: what the window remembers goes to settings of the
// test's own, never the user's, under the program's names, so that a program the test starts
// reads them.
inline TApplication& App() {
    static int argc = 1;
    static char name[] = "trovelin";
    static char* argv[] = {name, nullptr};
    static TApplication* app = [] {
        static TempDir config;
        setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
        auto* application = new TApplication(argc, argv);
        TApplication::setOrganizationName("trovelin");
        TApplication::setApplicationName("trovelin");
        return application;
    }();
    return *app;
}

// Keeps the window's events going until done() holds or the time is up.
template <typename Done>
bool ProcessUntil(Done done, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A record of jobs of the window's own, so that what other tests loaded is no image this
// window has loaded before. First, so that it is there before the window.
struct OwnState {
    TempDir state;
};

class Window : private OwnState, public TForm1 {
  public:
    Window() : TForm1(nullptr, state.File("test-state")) {}

    std::vector<std::string> boxes;
    std::string chosenFile;
    int beeps = 0;

    // The questions asked, answered by goOn (their second button).
    std::vector<std::string> questions;
    bool goOn = false;

    std::vector<std::string> dialogFolders;  // where each file dialog opened

    std::string ChooseFile(const FileDialogSettings&, const std::string& folder) override {
        dialogFolders.push_back(folder);
        return chosenFile;
    }
    bool Ask(const std::string& text, const std::string&, const std::string&) override {
        questions.push_back(text);
        return goOn;
    }
    void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
    void Beep() override { ++beeps; }
};
