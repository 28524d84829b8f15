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
