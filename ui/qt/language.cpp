#include "ui/qt/language.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <stdexcept>

#include "text/language.h"
#include "text/translate.h"

namespace {
constexpr char Key[] = "language";
}

std::string SettingsLanguage::Read() {
    return QSettings().value(Key).toString().toStdString();
}

void SettingsLanguage::Write(const std::string& code) {
    QSettings settings;
    settings.setValue(Key, QString::fromStdString(code));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(Fill(Tr("Dialogs", "Cannot keep the language in \"%1\""),
                                      {settings.fileName().toStdString()}));
}

void StartInLanguage(const std::string& option) {
    SettingsLanguage remembered;
    SetLanguage(StartLanguage(option, remembered));
    const QString code = QString::fromStdString(CurrentLanguage());
    if (code == "en") return;
    Q_INIT_RESOURCE(translations);  // the .qm files, in this static library
    // The application keeps them: they live as long as it does.
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(":/translations/trovelin_" + code + ".qm")) QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
