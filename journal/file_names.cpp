/*
 * Converts between the program's UTF-8 names and filesystem paths: through UTF-16 on Windows,
 * unchanged elsewhere. FolderOf builds on both.
 */
#include "journal/file_names.h"

#ifdef _WIN32
#include "journal/wide_text_win32.h"
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
fs::path PathOf(const std::string& name) {
    return fs::path(Utf16(name));
}

std::string TextOf(const fs::path& path) {
    return Utf8(path.c_str());
}
#else
fs::path PathOf(const std::string& name) {
    return fs::path(name);
}

std::string TextOf(const fs::path& path) {
    return path.native();
}
#endif

std::string FolderOf(const std::string& name) {
    const fs::path folder = PathOf(name).parent_path();
    // parent_path of a bare name is empty, so "image.bin" gives ".".
    return folder.empty() ? "." : TextOf(folder);
}
