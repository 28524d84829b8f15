/*
 * Turns what the system reports about ports into text a terminal can show and JSON a script can
 * read. PortsText builds its lines from PortDescription, which passes device-chosen text through
 * TerminalText. PortsJson joins PortJsonFields objects whose values go through JsonString, where
 * Utf8Length decides which bytes are copied as UTF-8 and which are re-encoded.
 */
#include "cli/port_listing.h"

#include <algorithm>
#include <cstdio>

#include "text/translate.h"

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when none does.
size_t Utf8Length(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned min = 0;
    // The lead ranges leave out C0, C1 and F5 to FF, which can only start overlong or out-of-range
    // sequences; min catches the overlong three- and four-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. E2 82 AC builds 0x20AC, at least
    // 0x800, so the length is 3, while E0 80 80 builds 0, so it gets 0.
    unsigned code = lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string JsonValue(const std::string& text) {
    // An empty field becomes null rather than an empty string.
    return text.empty() ? "null" : JsonString(text);
}

}  // namespace

std::string TerminalText(const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            // Each control byte becomes its three-byte picture: ESC, 0x1B, becomes U+241B, written
            // E2 90 9B, and DEL becomes U+2421.
            const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
            shown += static_cast<char>(0xE0 | picture >> 12);
            shown += static_cast<char>(0x80 | (picture >> 6 & 0x3F));
            shown += static_cast<char>(0x80 | (picture & 0x3F));
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // C2 followed by 80 to 9F is a C1 control in UTF-8, so both bytes become one U+FFFD
            // and i skips the second.
            shown += "\xEF\xBF\xBD";
            ++i;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::string PortDescription(const PortInfo& port) {
    std::string text = port.description;
    std::string product = port.maker;
    // With only a model there is no leading space, so the text reads "kind: model".
    if (!port.model.empty()) product += (product.empty() ? "" : " ") + port.model;
    if (!product.empty()) text += ": " + product;
    if (!port.serialNumber.empty()) text += Fill(Tr("Cli", ", serial number %1"), {port.serialNumber});
    if (!port.usbId.empty()) text += Fill(Tr("Cli", ", USB id %1"), {port.usbId});
    return TerminalText(text);
}

std::string PortsText(const std::vector<PortInfo>& ports) {
    size_t width = 0;
    for (const auto& port : ports)
        width = std::max(width, port.path.size());
    std::string text;
    for (const auto& port : ports) {
        // Descriptions start at column width + 2. With paths of 12 and 4 bytes, the shorter is
        // padded with 10 spaces, and indent lines the extra lines up under the descriptions.
        const std::string indent(width + 2, ' ');
        text += port.path + std::string(width + 2 - port.path.size(), ' ') + PortDescription(port) + "\n";
        if (!port.stableName.empty()) {
            text += indent + Fill(Tr("Cli", "stable name: %1"), {port.stableName}) + "\n";
        }
        if (port.console) {
            text += indent + Tr("Cli", "the system's console: the kernel writes its messages here") + "\n";
        }
    }
    return text;
}

std::string PortsJson(const std::vector<PortInfo>& ports, const std::vector<std::string>& more) {
    std::vector<std::string> objects;
    for (const PortInfo& port : ports)
        objects.push_back(PortJsonFields(port));
    objects.insert(objects.end(), more.begin(), more.end());
    std::string text = "[";
    for (size_t i = 0; i < objects.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += "  {" + objects[i] + "}";
    }
    // No objects give "[]\n"; otherwise each object sits on its own line between the brackets.
    return text + (objects.empty() ? "]\n" : "\n]\n");
}

std::string PortJsonFields(const PortInfo& p) {
    return "\"path\": " + JsonValue(p.path) + ", \"description\": " + JsonValue(p.description) +
           ", \"maker\": " + JsonValue(p.maker) + ", \"model\": " + JsonValue(p.model) +
           ", \"serial_number\": " + JsonValue(p.serialNumber) +
           ", \"usb_id\": " + JsonValue(p.usbId) + ", \"stable_name\": " + JsonValue(p.stableName) +
           ", \"console\": " + (p.console ? "true" : "false");
}

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else if (c < 0x80) {
            json += static_cast<char>(c);
        } else if (const size_t length = Utf8Length(text, i)) {
            json.append(text, i, length);
            i += length - 1;
        } else {
            // Latin-1: the byte is the code point, U+0080 to U+00FF, two bytes in UTF-8.
            json += static_cast<char>(0xC0 | c >> 6);
            json += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return json + "\"";
}
