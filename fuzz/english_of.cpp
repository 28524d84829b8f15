// A shown line brought back to English for the record of jobs: the line may hold anything the
// receiver sent, so whatever it holds, the bringing back ends (its tries are bounded) and
// crashes on nothing; in English a line is kept as it is.
#include <string>

#include "fuzz/checks.h"
#include "text/language.h"
#include "text/translate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* const languages[] = {"en", "ru", "uk"};
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    SetLanguage(languages[data[0] % 3]);
    const std::string english = EnglishOf(line);
    if (CurrentLanguage() == "en") FUZZ_CHECK(english == line, "an English line changed");
    return 0;
}
