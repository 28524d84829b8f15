// What the window asks of the desktop: the error box, the beep and the file dialogs. Each goes
// through a replaceable function, so that tests run headless without a modal window.
#pragma once

#include <QString>
#include <functional>

class QFileDialog;

namespace hooks {

// Shows the one modal error box with text.
extern std::function<void(const QString& text)> ShowErrorBox;
// The system's default beep.
extern std::function<void()> Beep;
// Runs a file dialog; the chosen path, or empty when it was cancelled.
extern std::function<QString(QFileDialog& dialog)> RunFileDialog;

// Puts the desktop's own versions back.
void Reset();

}  // namespace hooks
