// trovelin: the window. Optional arguments: ports to offer in the selector besides the
// machine's own (a pseudo-terminal, a symlink); the first is opened instead of the first listed.
// --lang en|ru|uk chooses the language (before TROVELIN_LANG, the one chosen in the window and
// the machine's).
#include <QCommandLineParser>
#include <QIcon>

#include "ui/logic/language_choice.h"
#include "ui/qt/application.h"
#include "ui/qt/form1.h"
#include "ui/qt/language.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TApplication::setOrganizationName("trovelin");
    TApplication::setApplicationName("trovelin");
    TApplication::setApplicationVersion(TROVELIN_VERSION);
    TApplication::setDesktopFileName("trovelin");
    TApplication::setWindowIcon(QIcon::fromTheme("trovelin"));
    // Before any text is shown, --help's included, and before any thread.
    StartInLanguage(LanguageOption(argc, argv));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Window", "Service utility for satellite receivers on a serial port."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption stateDir(
        "state-dir",
        QCoreApplication::translate("Window", "Keep the log and the record of jobs in <dir>."),
        "dir");
    parser.addOption(stateDir);
    const QCommandLineOption language(
        "lang", QCoreApplication::translate("Window", "Speak <language>: en, ru or uk."),
        "language");
    parser.addOption(language);
    parser.addPositionalArgument(
        "port",
        QCoreApplication::translate("Window",
                                    "The serial port to open, e.g. /dev/ttyUSB0; further ports "
                                    "are offered in the port selector."),
        "[port...]");
    parser.process(app);

    TForm1 form(nullptr, parser.value(stateDir).toStdString());
    form.FormCreate(parser.positionalArguments());
    form.show();
    return app.exec();
}
