// The language the user chose in the window, kept per user in the registry:
// HKEY_CURRENT_USER\Software\Trovelin, value "Language".
#pragma once

#include <string>

#include "ui/logic/language_choice.h"

class RegistryLanguage : public RememberedLanguage {
  public:
    std::string Read() override;
    void Write(const std::string& code) override;
};

// The file dialogs' folders, beside it: values "LoadFolder" and "SaveFolder".
class RegistryFolders : public RememberedFolders {
  public:
    std::string Read(DialogFolder which) override;
    void Write(DialogFolder which, const std::string& folder) override;
};
