// The catalogue built from translations/trovelin_LANG.ts (translations/ts_table.py writes
// catalogue_data.cpp at build time). Only finished translations are in it.
#pragma once

#include <cstddef>

struct CatalogueEntry {
    const char* context;
    const char* source;
    const char* disambiguation;  // "" when the text has none
    const char* const* forms;    // one, or the plural forms in the language's order
    unsigned formCount;
};

struct CatalogueLanguage {
    const char* code;
    const CatalogueEntry* entries;
    std::size_t count;
};

extern const CatalogueLanguage CatalogueLanguages[];
extern const std::size_t CatalogueLanguageCount;
