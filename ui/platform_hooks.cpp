#include "ui/platform_hooks.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace hooks {

std::function<void(const QString&)> ShowErrorBox;
std::function<void()> Beep;
std::function<QString(QFileDialog&)> RunFileDialog;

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
}

namespace {
const bool initialised = (Reset(), true);
}

}  // namespace hooks
