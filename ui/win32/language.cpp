/*
 * Keeps the chosen language code and the load and save dialogs' folders as REG_SZ values under one
 * per-user registry key. Reads give an empty string when a value is missing or cannot be read, and
 * writes throw std::runtime_error with a translated message on failure. Both classes use the same
 * key.
 */
#include "ui/win32/language.h"

#include <cwchar>
#include <stdexcept>

#include "text/translate.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_api.h"

namespace {
constexpr wchar_t Key[] = L"Software\\Trovelin";
constexpr wchar_t Value[] = L"Language";

// Load maps to "LoadFolder"; any other value maps to "SaveFolder".
const wchar_t* FolderValue(DialogFolder which) {
    return which == DialogFolder::Load ? L"LoadFolder" : L"SaveFolder";
}
}  // namespace

std::string RegistryLanguage::Read() {
    wchar_t code[32] = L"";
    // A stored code too long for this buffer makes RegGetValueW fail, and Read then returns empty.
    DWORD size = sizeof code - sizeof code[0];  // room for the terminator RegGetValue adds
    if (RegGetValueW(HKEY_CURRENT_USER, Key, Value, RRF_RT_REG_SZ, nullptr, code, &size) !=
        ERROR_SUCCESS)
        return {};
    return Narrow(code);
}

void RegistryLanguage::Write(const std::string& code) {
    const std::wstring text = Widen(code);
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, Key, Value, REG_SZ, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS)
        throw std::runtime_error(Fill(Tr("Dialogs", "Cannot keep the language in \"%1\""),
                                      {"HKEY_CURRENT_USER\\Software\\Trovelin"}));
}

std::string RegistryFolders::Read(DialogFolder which) {
    DWORD size = 0;
    // With no buffer, this call only reports the value's size in bytes.
    if (RegGetValueW(HKEY_CURRENT_USER, Key, FolderValue(which), RRF_RT_REG_SZ, nullptr, nullptr,
                     &size) != ERROR_SUCCESS)
        return {};
    // The size is turned into characters, plus one spare: 20 bytes gives 11.
    std::wstring folder(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(folder.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, Key, FolderValue(which), RRF_RT_REG_SZ, nullptr,
                     folder.data(), &size) != ERROR_SUCCESS)
        return {};
    // This cuts the text at the first null, because the buffer can be longer than what was read.
    folder.resize(wcsnlen(folder.c_str(), folder.size()));
    return Narrow(folder);
}

void RegistryFolders::Write(DialogFolder which, const std::string& folder) {
    const std::wstring text = Widen(folder);
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CURRENT_USER, Key, FolderValue(which), REG_SZ, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    if (status != ERROR_SUCCESS)
        throw std::runtime_error(Fill(Tr("Dialogs", "Cannot keep the dialog's folder in \"%1\""),
                                      {"HKEY_CURRENT_USER\\Software\\Trovelin"}));
}
