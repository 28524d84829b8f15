// The application object: routes every error that escapes a handler of the window's thread to
// one error box.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    // Where errors go; the window assigns its AppException at start-up.
    std::function<void(const std::exception&)> OnException;

    // Passes an error to OnException, or shows it when none is assigned.
    void HandleException(const std::exception& error);
    // The box for one error: its message, with a full stop added when the last character sorts
    // after "."; EAbort is never shown.
    static void ShowException(const std::exception& error);

    // Runs one of our handlers; what escapes it ends here, never inside Qt's frames.
    template <typename Handler>
    void Guard(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    }

    bool notify(QObject* receiver, QEvent* event) override;
};

// The application object, or null before it exists.
TApplication* Application();
