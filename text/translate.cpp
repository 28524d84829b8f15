/*
 * Looks up texts in the current language's catalogue and fills in their places. Load indexes one
 * language's entries by a key made of context, source and disambiguation. Current holds that
 * index; SetCatalogue replaces it whole, and Find, Tr and TrN read it. Tr uses a translation that
 * has a single form and otherwise the source. TrN picks a plural form by count and writes the
 * count in for %n. Fill puts values in for %1..%9 in one pass.
 */
#include "text/translate.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "text/catalogue.h"
#include "text/language.h"
#include "text/plural.h"

namespace {

// The \x04 separators keep the fields apart, so ("ab","c") and ("a","bc") give different keys.
std::string Key(std::string_view context, std::string_view source, std::string_view disambiguation) {
    std::string key;
    key.reserve(context.size() + source.size() + disambiguation.size() + 2);
    key.append(context).push_back('\x04');
    key.append(source).push_back('\x04');
    key.append(disambiguation);
    return key;
}

struct Catalogue {
    std::string code = "en";
    std::unordered_map<std::string, const CatalogueEntry*> entries;
};

Catalogue Load(const std::string& code) {
    Catalogue catalogue;
    catalogue.code = code;
    // A code with no catalogue leaves the map empty, so every lookup falls back to the source; for
    // a duplicate key, emplace keeps the first entry.
    for (std::size_t l = 0; l < CatalogueLanguageCount; ++l) {
        const CatalogueLanguage& language = CatalogueLanguages[l];
        if (code != language.code) continue;
        for (std::size_t i = 0; i < language.count; ++i) {
            const CatalogueEntry& entry = language.entries[i];
            catalogue.entries.emplace(Key(entry.context, entry.source, entry.disambiguation), &entry);
        }
    }
    return catalogue;
}

// Set once at start, before any thread; read-only after that. English until then, with its
// plural forms: a program or a test that never chooses still counts "1 retry, 2 retries".
Catalogue& Current() {
    static Catalogue catalogue = Load("en");
    return catalogue;
}

const CatalogueEntry* Find(const char* context, const char* source, const char* disambiguation) {
    const Catalogue& catalogue = Current();
    if (catalogue.entries.empty()) return nullptr;
    // A null disambiguation is looked up as "", which is how the catalogue marks a text with none.
    const auto found = catalogue.entries.find(Key(context, source, disambiguation ? disambiguation : ""));
    return found == catalogue.entries.end() ? nullptr : found->second;
}

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search resumes after the inserted value, so a value that itself holds the placeholder is
    // not replaced again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void SetCatalogue(const std::string& code) {
    Current() = Load(code);
}

std::string Tr(const char* context, const char* source, const char* disambiguation) {
    const CatalogueEntry* entry = Find(context, source, disambiguation);
    // An entry with several plural forms is not used here; the source is returned instead.
    return entry && entry->formCount == 1 ? entry->forms[0] : source;
}

std::string TrN(const char* context, const char* source, const char* disambiguation, long long n) {
    const CatalogueEntry* entry = Find(context, source, disambiguation);
    std::string text = source;
    if (entry) {
        const unsigned form = PluralForm(Current().code, n);
        // A form index beyond the forms the entry holds keeps the source; %n is replaced either
        // way.
        if (form < entry->formCount) text = entry->forms[form];
    }
    Replace(text, "%n", std::to_string(n));
    return text;
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "%" followed by 1..9 with a value at that index is replaced: Fill("%3", {"a"})
        // keeps "%3", and "%0", "%n" and a trailing "%" are copied as they are.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out.append(*(values.begin() + index));
                // Skips the digit; the inserted value is not scanned, so a "%2" inside it stays.
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}
