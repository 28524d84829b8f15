// The language the user chose in the window, kept per user for the next start: in the settings
// on Linux, in the registry on Windows, in memory in the tests. The window's menu offers
// Languages(); a choice takes effect at the next start, since Tr's language is set once.
#pragma once

#include <string>

class RememberedLanguage {
  public:
    virtual ~RememberedLanguage() = default;
    // The code remembered ("ru"); empty when none is.
    virtual std::string Read() = 0;
    // Throws when it cannot be kept.
    virtual void Write(const std::string& code) = 0;
};

// The language to start in: --lang (option), TROVELIN_LANG, the remembered choice, the
// machine's. A store that cannot be read counts as none remembered.
std::string StartLanguage(const std::string& option, RememberedLanguage& remembered);

// The folders the window's file dialogs last worked in, kept per user beside the language:
// "Load to IRD" opens where the last file loaded was, "Save as..." where the last image saved
// went.
enum class DialogFolder { Load, Save };

class RememberedFolders {
  public:
    virtual ~RememberedFolders() = default;
    // The folder remembered; empty when none is.
    virtual std::string Read(DialogFolder which) = 0;
    // Throws when it cannot be kept.
    virtual void Write(DialogFolder which, const std::string& folder) = 0;
};

// "--lang CODE" or "--lang=CODE" among the arguments; empty when there is none.
std::string LanguageOption(int argc, const char* const* argv);
