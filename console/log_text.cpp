#include "console/log_text.h"

namespace {

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of a well-formed UTF-8 sequence of a character from U+00A0 on at text[i], or 0:
// the program's own texts in a language other than English come so, where the line's bytes are
// shown one a character.
size_t Utf8Letter(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    const size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    unsigned code = c & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    // Characters that change how the text around them is shown (bidirectional overrides, line
    // and paragraph separators, invisible marks) are no letter either.
    const bool format = code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
                        (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) ||
                        code == 0xFEFF || (code >= 0xFFF9 && code <= 0xFFFB);
    return code >= 0xA0 && !format ? length : 0;
}

}  // namespace

std::string DisplayText(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            out += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (c == '\n' || c == '\t') {
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            AppendUtf8(out, 0x2400 + c);
        } else if (c == 0x7F) {
            AppendUtf8(out, 0x2421);
        } else if (const size_t length = c >= 0xC2 ? Utf8Letter(bytes, i) : 0) {
            out.append(bytes, i, length);
            i += length - 1;
        } else if (c >= 0x80 && c < 0xA0) {
            // Latin-1's own control codes (C1), which a terminal may take for commands (0x9B
            // is CSI) and which have no pictures: shown as a byte that is no character.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string LastShownLine(const std::string& entry) {
    std::string text = DisplayText(entry);
    const auto lastLine = [&text] {
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    };
    const std::string line = lastLine();
    if (line != ">") return line;
    // The boot loader's prompt after its text says nothing of its own: the line before it does.
    text.pop_back();
    const std::string before = lastLine();
    return before.empty() ? line : before;
}
