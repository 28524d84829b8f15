/*
 * Converts between UTF-8 names and filesystem paths. On Windows it goes through wide strings,
 * sizing the buffer with a first call that only measures. Elsewhere the native string is used as
 * it is. FolderOf gives a name's parent folder.
 */
#include "transfer/file_names.h"

#ifdef _WIN32
#include "serial/windows_api.h"
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
fs::path PathOf(const std::string& name) {
    const int size = static_cast<int>(name.size());
    // With a null buffer the call returns the length needed, which sizes the string the second
    // call fills.
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, name.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), size, wide.data(), static_cast<int>(wide.size()));
    return fs::path(wide);
}

std::string NameOf(const fs::path& path) {
    const std::wstring& wide = path.native();
    const int size = static_cast<int>(wide.size());
    std::string name(
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, name.data(), static_cast<int>(name.size()),
                        nullptr, nullptr);
    return name;
}
#else
fs::path PathOf(const std::string& name) {
    return fs::path(name);
}

std::string NameOf(const fs::path& path) {
    return path.native();
}
#endif

std::string FolderOf(const std::string& name) {
    const fs::path folder = PathOf(name).parent_path();
    // A bare file name has an empty parent, so "log.txt" gives "." and "a/b.txt" gives "a".
    return folder.empty() ? "." : NameOf(folder);
}
