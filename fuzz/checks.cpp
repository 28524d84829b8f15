/*
 * Supplies the checks the fuzz targets share. FuzzFailure prints where and why a property failed,
 * then aborts. ValidUtf8 walks the text one decoded sequence at a time. ValidJson runs a
 * recursive-descent reader that moves one cursor through the text and uses the same sequence
 * decoder for string contents. Pieces splits raw input at NUL bytes, and SilenceStreams points the
 * C++ standard streams at a buffer that throws everything away.
 */
#include "fuzz/checks.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

void FuzzFailure(const char* condition, const char* what, const char* file, int line) {
    // This writes through C stdio, not std::cerr, so the message still appears after
    // SilenceStreams has redirected the C++ streams.
    std::fprintf(stderr, "%s:%d: %s (%s does not hold)\n", file, line, what, condition);
    std::abort();
}

namespace {

// The length of the UTF-8 sequence at text[i], or 0 when none starts there.
size_t SequenceAt(std::string_view text, size_t i) {
    // The caller must keep i below text.size(). The lead byte alone sets the length. Bytes 0x80 to
    // 0xBF (stray continuations), 0xC0, 0xC1 and 0xF5 and above all fall to the final else and
    // give 0.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    size_t length;
    unsigned code;
    unsigned least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected.
    if (text.size() - i < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For example, E2 82 AC gives ((0x2 << 6 | 0x02) <<
        // 6) | 0x2C = 0x20AC.
        code = code << 6 | (c & 0x3F);
    }
    // The least bound rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. UTF-16
    // surrogates and anything past U+10FFFF, such as F4 90 80 80, are rejected too.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// A recursive-descent reader that only says whether the text is JSON.
class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The text must hold exactly one value with only blanks around it. Any text left after the
    // value makes the result false.
    bool Whole() {
        Blanks();
        if (!Value(0)) return false;
        Blanks();
        return at_ == text_.size();
    }

  private:
    bool Value(int depth) {
        // Nesting is capped at 64 levels, so deeply nested input fails instead of using up the
        // stack. An exhausted text is not a value.
        if (depth > 64 || at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{': return Container(depth, '}', true);
            case '[': return Container(depth, ']', false);
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            // Any other first character is tried as a number, and Number fails unless it is '-' or
            // a digit.
            default: return Number();
        }
    }

    bool Container(int depth, char close, bool object) {
        // This skips the bracket Value already saw. An immediate close accepts an empty container.
        // A close right after a comma fails, because a value is required after each comma.
        ++at_;
        Blanks();
        if (Take(close)) return true;
        for (;;) {
            if (object) {
                // Object keys go through String, so a key that is not a string fails.
                if (!String()) return false;
                Blanks();
                if (!Take(':')) return false;
                Blanks();
            }
            if (!Value(depth + 1)) return false;
            Blanks();
            if (Take(close)) return true;
            if (!Take(',')) return false;
            Blanks();
        }
    }

    bool String() {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            // Raw control characters below 0x20 must be escaped to appear in a string.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (++at_ >= text_.size()) return false;
                const char e = text_[at_++];
                if (e == 'u') {
                    for (int k = 0; k < 4; ++k, ++at_) {
                        if (at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_])))
                            return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
                continue;
            }
            // Any other byte must start a valid UTF-8 sequence, and the cursor skips the whole
            // sequence.
            const size_t length = SequenceAt(text_, at_);
            if (length == 0) return false;
            at_ += length;
        }
        // Reaching the end of the text without a closing quote fails.
        return false;
    }

    bool Number() {
        // A leading zero is taken alone, so in "[01]" the reader stops after 0 and then fails on
        // the leftover 1.
        Take('-');
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        // A dot needs at least one digit after it. After e or E, one optional sign comes before
        // the required digits.
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    bool Digits() {
        const size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            ++at_;
        return at_ > start;
    }

    bool Word(std::string_view word) {
        // substr stops at the end of the text, so a short tail such as "tru" compares unequal and
        // fails.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Blanks() {
        // Only the four JSON whitespace characters count as blanks.
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }

    std::string_view text_;
    size_t at_ = 0;
};

class NowhereBuffer : public std::streambuf {
  protected:
    // overflow reports success for every character, returning 0 for EOF, and xsputn claims all n
    // bytes were written. The streams therefore never enter a failed state while their output is
    // dropped.
    int overflow(int c) override { return c == EOF ? 0 : c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

bool ValidUtf8(std::string_view text) {
    // Each step advances by a whole sequence. Empty text is valid.
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool ValidJson(std::string_view text) {
    return JsonReader(text).Whole();
}

std::vector<std::string> Pieces(const uint8_t* data, size_t size, size_t count) {
    // Pieces starts with one empty piece, so empty input gives one empty string, and a count of 0
    // or 1 always gives one piece. Once count pieces exist, any further NUL is kept as a byte in
    // the last piece. For example, "a\0b\0c" with count 2 gives "a" and "b\0c".
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && pieces.size() < count) {
            pieces.emplace_back();
        } else {
            pieces.back() += static_cast<char>(data[i]);
        }
    }
    return pieces;
}

void SilenceStreams() {
    // Never destroyed: the streams are flushed at exit, after static objects are gone.
    static NowhereBuffer* const nowhere = new NowhereBuffer;
    // The previous buffers are not kept, so the streams stay silenced for the rest of the process.
    std::cout.rdbuf(nowhere);
    std::cerr.rdbuf(nowhere);
}
