/*
 * Sends every exception of the window's thread to one place. Guard wraps a handler and notify
 * wraps each event delivery. Both pass what they catch to HandleException, which calls OnException
 * once it is set and otherwise shows the box.
 */
#include "ui/application.h"

#include "serial/exceptions.h"
#include "ui/platform_hooks.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication* Application() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::HandleException(const std::exception& error) {
    if (OnException) {
        OnException(error);
    } else {
        ShowException(error);
    }
}

void TApplication::ShowException(const std::exception& error) {
    if (dynamic_cast<const EAbort*>(&error)) return;
    QString text = QString::fromUtf8(error.what());
    // For example, "Port not open!" ends in '!', which sorts before '.', so it gets no stop, while
    // "timeout" gets one.
    if (!text.isEmpty() && text.back() > QChar('.')) text += '.';
    hooks::ShowErrorBox(text);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Our handlers guard themselves; this only catches what a stray one lets out.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        HandleException(error);
    }
    return false;
}
