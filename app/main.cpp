// trovelin: the window. Optional arguments: ports to offer in the selector besides the
// machine's own (a pseudo-terminal, a symlink); the first is opened instead of the first listed.
#include <QCommandLineParser>
#include <QIcon>

#include "ui/qt/application.h"
#include "ui/qt/form1.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TApplication::setApplicationName("trovelin");
    TApplication::setApplicationVersion(TROVELIN_VERSION);
    TApplication::setDesktopFileName("trovelin");
    TApplication::setWindowIcon(QIcon::fromTheme("trovelin"));

    QCommandLineParser parser;
    parser.setApplicationDescription("Service utility for satellite receivers on a serial port.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption stateDir(
        "state-dir", "Keep the log and the record of jobs in <dir>.", "dir");
    parser.addOption(stateDir);
    parser.addPositionalArgument("port",
                                 "The serial port to open, e.g. /dev/ttyUSB0; further ports "
                                 "are offered in the port selector.",
                                 "[port...]");
    parser.process(app);

    TForm1 form(nullptr, parser.value(stateDir).toStdString());
    form.FormCreate(parser.positionalArguments());
    form.show();
    return app.exec();
}
