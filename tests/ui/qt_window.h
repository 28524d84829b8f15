// The Qt window under test: its modal boxes and dialogs answered by the test, and its events
// kept going while the test waits.
#pragma once

#include <QCoreApplication>
#include <chrono>
#include <string>
#include <vector>

#include "ui/qt/form1.h"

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

class Window : public TForm1 {
  public:
    std::vector<std::string> boxes;
    std::string chosenFile;
    int beeps = 0;

    std::string ChooseFile(const FileDialogSettings&) override { return chosenFile; }
    void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
    void Beep() override { ++beeps; }
};
