#include "transfer/replacing_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#include <process.h>

#include "serial/windows_api.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Tries at most this many names; only files left by receives that were killed can be in the way.
constexpr int NameAttempts = 100;

int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// The name for the count-th file of this process beside target: hidden where a leading dot
// hides, and plainly not the image itself.
std::string TemporaryName(const std::string& target, unsigned count) {
    const fs::path path(target);
    const std::string name = "." + path.filename().string() + "." + std::to_string(ProcessId()) +
                             "-" + std::to_string(count) + ".part";
    return (path.parent_path() / name).string();
}

#ifdef _WIN32
// The names are in the code page that the narrow file calls take, as the file was made with them.
std::wstring Wide(const std::string& name) {
    const int size = static_cast<int>(name.size());
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, name.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string SystemMessage(DWORD code) {
    char text[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             code, 0, text, sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == '.')) --n;
    return n > 0 ? std::string(text, n) : "system error " + std::to_string(code);
}

// Write-through: the move is on the disk when the call returns.
bool Rename(const std::string& from, const std::string& to, std::string& why) {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    why = SystemMessage(GetLastError());
    return false;
}
#else
// The rename itself is made durable by flushing the folder; a folder that cannot be flushed
// still holds the new name, so that is no failure.
void FlushFolder(const std::string& file) {
    std::string folder = fs::path(file).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool Rename(const std::string& from, const std::string& to, std::string& why) {
    if (rename(from.c_str(), to.c_str()) == 0) {
        FlushFolder(to);
        return true;
    }
    why = std::strerror(errno);
    return false;
}
#endif

}  // namespace

ReplacingFile::ReplacingFile(const std::string& target) : shown_(target), target_(target) {
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path real = fs::canonical(target, error);
        if (!error) target_ = real.string();
    }
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Fail(const std::string& error) {
    error_ = error;
    return false;
}

bool ReplacingFile::Create() {
    std::error_code error;
    if (fs::is_directory(target_, error)) {
        return Fail("Cannot receive into \"" + shown_ + "\": it is a folder");
    }
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string name = TemporaryName(target_, ++made);
        file_.Assign(name);
        if (file_.CreateNew()) {
            temporary_ = name;
            return true;
        }
        const int why = errno;
        if (!fs::exists(name, error)) {  // a failure of its own, not a name in use
            return Fail("Cannot create a file in the folder of \"" + shown_ +
                        "\": " + std::strerror(why));
        }
    }
    return Fail(file_.Error());
}

bool ReplacingFile::PutInPlace() {
    if (!file_.Commit()) return Fail(file_.Error());
    std::string why;
    if (!Rename(temporary_, target_, why)) {
        return Fail("Cannot put the received image in place as \"" + shown_ + "\": " + why);
    }
    temporary_.clear();
    return true;
}

bool ReplacingFile::Discard() {
    file_.Close();
    if (temporary_.empty()) return true;
    const std::string name = std::move(temporary_);
    temporary_.clear();
    std::error_code error;
    if (fs::remove(name, error) || !error) return true;
    return Fail("Cannot remove \"" + name + "\": " + error.message());
}

bool CanReceiveInto(const std::string& target, std::string& why) {
    ReplacingFile file(target);
    if (file.Create() && file.Discard()) return true;
    why = file.Error();
    return false;
}
