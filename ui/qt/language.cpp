/*
 * Keeps the chosen language and the file dialogs' load and save folders in per-user QSettings, and
 * installs translators at start. Each Read returns an empty string when its key has never been
 * written. Each Write goes through Keep, which syncs at once and throws a translated message
 * naming the settings file when writing fails. StartInLanguage settles the language from the
 * option and the remembered choice, then, for any language but English, loads the program's own
 * .qm from the built-in resources and Qt's qtbase translations.
 */
#include "ui/qt/language.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <stdexcept>

#include "text/language.h"
#include "text/translate.h"

namespace {
constexpr char Key[] = "language";

// Any DialogFolder other than Load maps to "saveFolder".
const char* FolderKey(DialogFolder which) {
    return which == DialogFolder::Load ? "loadFolder" : "saveFolder";
}

// A setting written and synced; throws with why when the settings cannot be written.
void Keep(const char* key, const std::string& value, const std::string& what) {
    QSettings settings;
    settings.setValue(key, QString::fromStdString(value));
    // Syncing here makes a write failure show in status() now, so the caller hears of it instead
    // of the value being lost later.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(Fill(what, {settings.fileName().toStdString()}));
}
}  // namespace

std::string SettingsLanguage::Read() {
    return QSettings().value(Key).toString().toStdString();
}

void SettingsLanguage::Write(const std::string& code) {
    Keep(Key, code, Tr("Dialogs", "Cannot keep the language in \"%1\""));
}

std::string SettingsFolders::Read(DialogFolder which) {
    return QSettings().value(FolderKey(which)).toString().toStdString();
}

void SettingsFolders::Write(DialogFolder which, const std::string& folder) {
    Keep(FolderKey(which), folder, Tr("Dialogs", "Cannot keep the dialog's folder in \"%1\""));
}

void StartInLanguage(const std::string& option) {
    SettingsLanguage remembered;
    SetLanguage(StartLanguage(option, remembered));
    const QString code = QString::fromStdString(CurrentLanguage());
    if (code == "en") return;
    Q_INIT_RESOURCE(translations);  // the .qm files, in this static library
    // The application keeps them: they live as long as it does.
    auto* own = new QTranslator(QCoreApplication::instance());
    // A file that fails to load is not installed; its translator still stays a child of the
    // application, and the language remains set for Tr.
    if (own->load(":/translations/trovelin_" + code + ".qm")) QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}
