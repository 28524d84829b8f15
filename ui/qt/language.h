// The language on Linux: the user's choice kept in the settings (QSettings, per user), and Qt's
// own translators for the language chosen, so that the standard dialogs speak it too.
#pragma once

#include <QCoreApplication>
#include <string>

#include "ui/logic/language_choice.h"

class SettingsLanguage : public RememberedLanguage {
  public:
    std::string Read() override;
    void Write(const std::string& code) override;
};

// The file dialogs' folders, in the same settings.
class SettingsFolders : public RememberedFolders {
  public:
    std::string Read(DialogFolder which) override;
    void Write(DialogFolder which, const std::string& folder) override;
};

// Sets Tr's language (option: --lang's value, or empty) and installs the translators of the
// window's .qm (built into the program) and of Qt's own dialogs. Once, at start, after the
// application object exists and before any thread; the organisation and application names
// must be set (they name the settings).
void StartInLanguage(const std::string& option);
