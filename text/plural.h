// Which plural form a count takes, in the order Qt Linguist gives a language's forms.
#pragma once

#include <string>

unsigned PluralForm(const std::string& language, long long n);

// Used by SetLanguage; Tr reads what it set.
void SetCatalogue(const std::string& code);
