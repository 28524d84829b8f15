// What the window asks of the desktop and the machine: the error box, the beep, the file
// dialogs and the port list. Each goes through a replaceable function, so that tests run
// headless, without a modal window, on a machine whose ports they choose.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QFileDialog;

namespace hooks {

// Shows the one modal error box with text.
extern std::function<void(const QString& text)> ShowErrorBox;
// The system's default beep.
extern std::function<void()> Beep;
// Runs a file dialog; the chosen path, or empty when it was cancelled.
extern std::function<QString(QFileDialog& dialog)> RunFileDialog;

// Appends the machine's serial ports to a list.
extern std::function<void(std::vector<std::string>& list)> ListPorts;

// Puts the desktop's own versions back.
void Reset();

}  // namespace hooks
