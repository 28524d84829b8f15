/*
 * Gives each hook its desktop version in Reset, which runs once at this file's initialisation. A
 * test can swap in any of the four functions and then call Reset to put all of them back; a
 * cancelled or empty file dialog yields an empty QString.
 */
#include "ui/platform_hooks.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "serial/port.h"

namespace hooks {

std::function<void(const QString&)> ShowErrorBox;
std::function<void()> Beep;
std::function<QString(QFileDialog&)> RunFileDialog;
std::function<void(std::vector<std::string>&)> ListPorts;

void Reset() {
    ShowErrorBox = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    };
    Beep = [] { QApplication::beep(); };
    RunFileDialog = [](QFileDialog& dialog) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return QString();
        }
        return dialog.selectedFiles().first();
    };
    ListPorts = [](std::vector<std::string>& list) { ListComPorts(list); };
}

namespace {
// The comma expression runs Reset as this file's static object is initialised, so nothing outside
// has to call it first.
const bool initialised = (Reset(), true);
}

}  // namespace hooks
