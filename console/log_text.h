// How bytes from the line are shown in a log: one character per byte, line breaks as line
// breaks, and control characters as visible symbols, never as commands to the display.
#pragma once

#include <string>

// UTF-8 text for the log: CR LF and lone CR become LF; tab and LF stay; other control bytes
// become their Unicode control pictures (ESC shows as U+241B); UTF-8 of a character from U+00A0
// on (a translated text) stays; other bytes 0xA0 to 0xFF are read as Latin-1, and 0x80 to 0x9F,
// Latin-1's control codes, become U+FFFD.
std::string DisplayText(const std::string& bytes);

// The last line that a log entry shows (a boot loader's text may span several), before the
// boot loader's prompt ">" that may close it: the one that says why an operation ended as it
// did.
std::string LastShownLine(const std::string& entry);
