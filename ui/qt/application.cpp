#include "ui/qt/application.h"

#include <QMessageBox>

#include "ui/logic/window_logic.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication* Application() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // The logic guards its handlers; this only catches what a stray one lets out.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (OnException) {
            OnException(error);
        } else if (auto text = ErrorBoxText(error)) {
            QMessageBox::critical(nullptr, applicationName(), QString::fromStdString(*text));
        }
    }
    return false;
}
