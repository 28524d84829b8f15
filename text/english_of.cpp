// A line shown in the language back in English, for what programs read (records.csv's "why"):
// the catalogue's translation that the line fits best gives its English source, filled with the
// values the line holds, each of them brought back too (a reason inside a reason).
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/catalogue.h"
#include "text/language.h"
#include "text/plural.h"
#include "text/translate.h"

namespace {

constexpr int Count = 9;  // %n's place among %1..%9
using Values = std::array<std::optional<std::string>, 10>;

struct Piece {
    std::string literal;
    int place = -1;  // -1: literal; 0..8: %1..%9; Count: %n
};

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    std::string literal;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && ((next >= '1' && next <= '9') || next == 'n')) {
            if (!literal.empty()) pieces.push_back({std::move(literal), -1});
            literal.clear();
            pieces.push_back({{}, next == 'n' ? Count : next - '1'});
            ++i;
        } else {
            literal.push_back(text[i]);
        }
    }
    if (!literal.empty()) pieces.push_back({std::move(literal), -1});
    return pieces;
}

bool Take(Values& values, int place, std::string_view value) {
    // A count is digits that a long long holds (a longer run from the line is no count of ours).
    if (place == Count && (value.empty() || value.size() > 18 ||
                           value.find_first_not_of("0123456789") != std::string_view::npos))
        return false;
    if (values[place]) return *values[place] == value;
    values[place] = std::string(value);
    return true;
}

// Whether text from at on fits pieces from p on; the values taken as short as they can be.
// Steps is a budget: a line from the receiver with thousands of a text's separators could
// otherwise take its tries to the power of the places; past it the line stays as it is.
bool Fits(const std::vector<Piece>& pieces, std::size_t p, std::string_view text, std::size_t at,
          Values& values, long& steps) {
    if (--steps < 0) return false;
    if (p == pieces.size()) return at == text.size();
    const Piece& piece = pieces[p];
    if (piece.place < 0) {
        return text.compare(at, piece.literal.size(), piece.literal) == 0 &&
               Fits(pieces, p + 1, text, at + piece.literal.size(), values, steps);
    }
    if (p + 1 == pieces.size()) {
        Values tried = values;
        if (!Take(tried, piece.place, text.substr(at))) return false;
        values = tried;
        return true;
    }
    const std::string& after = pieces[p + 1].literal;  // empty when two places meet
    for (std::size_t end = at; end <= text.size(); ++end) {
        if (!after.empty()) {
            end = text.find(after, end);
            if (end == std::string_view::npos) return false;
        }
        Values tried = values;
        if (Take(tried, piece.place, text.substr(at, end - at)) && Fits(pieces, p + 1, text, end, tried, steps)) {
            values = tried;
            return true;
        }
    }
    return false;
}

std::size_t LiteralLength(const std::vector<Piece>& pieces) {
    std::size_t length = 0;
    for (const Piece& piece : pieces) length += piece.literal.size();
    return length;
}

const CatalogueLanguage* LanguageOf(const std::string& code) {
    for (std::size_t l = 0; l < CatalogueLanguageCount; ++l)
        if (code == CatalogueLanguages[l].code) return &CatalogueLanguages[l];
    return nullptr;
}

std::string English(const CatalogueEntry& entry, const Values& values) {
    std::string source = entry.source;
    if (values[Count]) {
        const long long n = std::stoll(*values[Count]);
        // TrN speaks the current language: the English forms are looked up here.
        if (const CatalogueLanguage* english = LanguageOf("en")) {
            for (std::size_t i = 0; i < english->count; ++i) {
                const CatalogueEntry& e = english->entries[i];
                if (std::string_view(e.context) == entry.context && std::string_view(e.source) == entry.source &&
                    std::string_view(e.disambiguation) == entry.disambiguation) {
                    const unsigned form = PluralForm("en", n);
                    if (form < e.formCount) source = e.forms[form];
                }
            }
        }
        for (std::size_t at = source.find("%n"); at != std::string::npos; at = source.find("%n", at + 1))
            source.replace(at, 2, *values[Count]);
    }
    return source;
}

// A quick no: a form's text before its first place must start the line, and its text after its
// last place end it.
bool Ends(const std::vector<Piece>& pieces, std::string_view text) {
    if (pieces.empty()) return text.empty();
    const Piece& first = pieces.front();
    const Piece& last = pieces.back();
    return (first.place >= 0 || text.starts_with(first.literal)) &&
           (last.place >= 0 || text.ends_with(last.literal));
}

// Each form of a language cut into its pieces once.
struct Form {
    const CatalogueEntry* entry;
    std::vector<Piece> pieces;
    std::size_t literalLength;
};

const std::vector<Form>& FormsOf(const CatalogueLanguage& language) {
    static std::mutex guard;
    static std::map<const CatalogueLanguage*, std::vector<Form>> cut;
    std::lock_guard<std::mutex> lock(guard);
    auto [at, added] = cut.try_emplace(&language);
    if (added) {
        for (std::size_t i = 0; i < language.count; ++i) {
            const CatalogueEntry& entry = language.entries[i];
            for (unsigned f = 0; f < entry.formCount; ++f) {
                std::vector<Piece> pieces = Pieces(entry.forms[f]);
                const std::size_t length = LiteralLength(pieces);
                at->second.push_back({&entry, std::move(pieces), length});
            }
        }
    }
    return at->second;
}

std::string Back(const std::string& text, int depth) {
    const CatalogueLanguage* language = LanguageOf(CurrentLanguage());
    if (!language || CurrentLanguage() == "en" || depth > 3 || text.empty()) return text;
    const CatalogueEntry* best = nullptr;
    Values bestValues;
    std::size_t bestLength = 0;
    for (const Form& form : FormsOf(*language)) {
        Values values;
        long steps = 5000;
        if (form.literalLength > bestLength && Ends(form.pieces, text) &&
            Fits(form.pieces, 0, text, 0, values, steps)) {
            best = form.entry;
            bestValues = values;
            bestLength = form.literalLength;
        }
    }
    if (!best) return text;
    std::string english = English(*best, bestValues);
    std::vector<std::string> filled;
    for (int place = 0; place < Count; ++place)
        filled.push_back(bestValues[place] ? Back(*bestValues[place], depth + 1) : "%" + std::to_string(place + 1));
    return Fill(english, {filled[0], filled[1], filled[2], filled[3], filled[4], filled[5], filled[6],
                          filled[7], filled[8]});
}

}  // namespace

std::string EnglishOf(const std::string& text) { return Back(text, 0); }
