// The application object: what escapes a handler of the window's thread ends here, never
// inside Qt's frames, and goes to the window's error box.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    // Where errors go; the window assigns the logic's AppException.
    std::function<void(const std::exception&)> OnException;

    bool notify(QObject* receiver, QEvent* event) override;
};

// The application object, or null before it exists.
TApplication* Application();
