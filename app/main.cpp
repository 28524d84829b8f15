// trovelin: the window. Optional arguments: ports to offer in the selector besides the
// machine's own (a pseudo-terminal, a symlink); the first is opened instead of the first listed.
// --lang en|ru|uk chooses the language (before TROVELIN_LANG, the one chosen in the window and
// the machine's).
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>

#include "ui/logic/language_choice.h"
#include "ui/qt/application.h"
#include "ui/qt/form1.h"
#include "ui/qt/language.h"

#include <string_view>

namespace {

// Names, language and the options; --help and --version print and end the program here.
QCommandLineParser& Arguments(QCoreApplication& app, int argc, char** argv) {
    QCoreApplication::setOrganizationName("trovelin");
    QCoreApplication::setApplicationName("trovelin");
    QCoreApplication::setApplicationVersion(TROVELIN_VERSION);
    // Before any text is shown, --help's included, and before any thread.
    StartInLanguage(LanguageOption(argc, argv));

    static QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Window", "Service utility for satellite receivers on a serial port."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"state-dir",
                      QCoreApplication::translate("Window", "Keep the log and the record of jobs in <dir>."),
                      "dir"});
    parser.addOption(
        {"lang", QCoreApplication::translate("Window", "Speak <language>: en, ru or uk."), "language"});
    parser.addPositionalArgument(
        "port",
        QCoreApplication::translate("Window",
                                    "The serial port to open, e.g. /dev/ttyUSB0; further ports "
                                    "are offered in the port selector."),
        "[port...]");
    parser.process(app);
    return parser;
}

// --help and --version need no display: a machine without one (a shell over ssh) still gets them.
bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" ||
            arg == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication console(argc, argv);
        Arguments(console, argc, argv);  // prints and exits
        return 0;
    }
    TApplication app(argc, argv);
    TApplication::setDesktopFileName("trovelin");
    TApplication::setWindowIcon(QIcon::fromTheme("trovelin"));
    const QCommandLineParser& parser = Arguments(app, argc, argv);

    TForm1 form(nullptr, parser.value("state-dir").toStdString());
    form.FormCreate(parser.positionalArguments());
    form.show();
    return app.exec();
}
