/*
 * Builds the line that announces a file to a boot loader and reads the size back from a received
 * one. LoadModeFor picks the mode, LoadCommandLine writes the size through HexText,
 * LoadCommandLogEntry drops the Changhong line's two leading bytes for the log, and TakeLoadSize
 * parses the size, throwing EConvertError on bad text.
 */
#include "transfer/load_command.h"

#include <cstdio>

#include "serial/exceptions.h"

LoadMode LoadModeFor(bool svecTicked, bool changhongTicked) {
    if (changhongTicked) return LoadMode::Chdataimg;
    return svecTicked ? LoadMode::Updb : LoadMode::Update;
}

std::string HexText(uint32_t value) {
    char text[16];
    // Sixteen chars hold any 32-bit value: at most eight digits plus the terminator.
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

std::string LoadCommandLine(LoadMode mode, const std::string& base, uint32_t size) {
    switch (mode) {
        case LoadMode::Chdataimg:
            // The explicit length keeps the 0x00 byte, which a plain literal would end the string
            // at.
            return std::string("\x0F\x00", 2) + "CHDATAIMG " + base + " " + HexText(size) + "\r\n";
        case LoadMode::Updb:
            return "UPDB " + HexText(size) + "\r\n";
        case LoadMode::Update:
            break;
    }
    return "UPDATE " + HexText(size) + "\r\n";
}

std::string LoadCommandLogEntry(LoadMode mode, const std::string& line) {
    // Assumes a Changhong line starts with the two bytes that LoadCommandLine adds.
    return mode == LoadMode::Chdataimg ? line.substr(2) : line;
}

uint32_t TakeLoadSize(const std::string& line, const std::string& key, std::string& commandText) {
    size_t start = line.find(key);
    if (start == std::string::npos) throw EConvertError("'' is not a valid integer value");
    size_t end = line.find("\r\n", start);
    commandText = line.substr(start, end == std::string::npos ? std::string::npos : end - start);

    size_t blank = commandText.find(' ');
    std::string sizeText = blank == std::string::npos ? commandText : commandText.substr(blank + 1);
    auto invalid = [&] {
        return EConvertError("'$" + sizeText + "' is not a valid integer value");
    };

    // Leading zeros do not count towards the eight digits a 32-bit size can have.
    size_t first = sizeText.find_first_not_of('0');
    // "0001A2B3C4D" gives first 3 and significant 8, so it is accepted; "000" gives 0 significant
    // digits and the value 0.
    size_t significant = first == std::string::npos ? 0 : sizeText.size() - first;
    if (sizeText.empty() || significant > 8 ||
        sizeText.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw invalid();
    }
    // With at most eight significant hex digits, the value fits 32 bits, so the cast loses
    // nothing.
    return static_cast<uint32_t>(std::stoul(sizeText, nullptr, 16));
}

std::string LoadModeText(LoadMode mode, const std::string& base) {
    switch (mode) {
        case LoadMode::Update:
            return "UPDATE";
        case LoadMode::Updb:
            return "UPDB";
        case LoadMode::Chdataimg:
            break;
    }
    return "CHDATAIMG " + base;
}
