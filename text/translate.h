// Translated text. English is the source language: every text a person reads is written in
// English where it is produced, wrapped in Tr() (or TrN() when it counts something), and looked
// up in the catalogue of the language chosen at start. The catalogue is built from the Qt
// Linguist files translations/trovelin_LANG.ts, the same files the Qt window reads as .qm, so
// the window, the command line and the layers below them share one set of translations.
//
// Tr's and TrN's first two arguments must be string literals: lupdate (./trovelin.sh
// translations) finds the texts by them. A text kept in a table is marked with TrNoop and passed
// through Tr(context, text) where it is shown. lupdate's parser loses a call whose arguments hold
// angle brackets: give TrN a plain count (a variable), not a static_cast<...>.
//
// A text takes its values through numbered places, %1 to %9, filled by Fill in one pass (a value
// that itself holds "%2" is not filled again). TrN's %n is the count, and picks the plural form
// of the language (1 байт, 2 байта, 5 байт).
//
// What machines read (--json, records.csv, exit codes, option names) is never translated.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The text in the current language; the source itself when the catalogue has none for it.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr);

// The plural form for n, with %n replaced by n. English has its forms in the catalogue too
// (trovelin_en.ts holds only these).
std::string TrN(const char* context, const char* source, const char* disambiguation, long long n);

// Marks a text for the catalogue where it is kept (a table) rather than shown.
#define TrNoop(context, source) source

// %1..%9 in text replaced by values[0..8], left to right in one pass.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

// A line in the current language back in English (the catalogue's translation it fits best, its
// values brought back too); the line itself when none fits. For what programs read, such as the
// record of jobs, which stays English whatever the window or command line speaks.
std::string EnglishOf(const std::string& text);
