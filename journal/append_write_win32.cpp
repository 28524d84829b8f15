#include <windows.h>

#include <string>

#include "journal/append_write.h"
#include "journal/wide_text_win32.h"
#include "text/translate.h"

namespace {

// what: a text of the catalogue with the file's name (%1) and the system's reason (%2).
bool Fail(const char* what, const std::string& path, DWORD code, std::string& why) {
    wchar_t text[512] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                   text, sizeof text / sizeof text[0], nullptr);
    std::string reason = Utf8(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    why = Fill(Tr("Journal", what), {path, reason});
    return false;
}

class Win32File : public FileAtHand {
  public:
    Win32File(HANDLE file, bool regular, uint64_t size)
        : file_(file), regular_(regular), size_(size) {}

    bool Regular() const override { return regular_; }
    uint64_t Size() const override { return size_; }
    bool EndsLine() const override { return size_ == 0 || Read(size_ - 1, 1) == "\n"; }
    std::string Read(uint64_t at, size_t count) const override {
        if (!regular_) return {};
        std::string bytes(count, '\0');
        size_t got = 0;
        while (got < count) {
            OVERLAPPED where{};
            where.Offset = static_cast<DWORD>(at + got);
            where.OffsetHigh = static_cast<DWORD>((at + got) >> 32);
            DWORD n = 0;
            if (!ReadFile(file_, bytes.data() + got, static_cast<DWORD>(count - got), &n, &where) ||
                n == 0)
                break;
            got += n;
        }
        bytes.resize(got);
        return bytes;
    }

  private:
    const HANDLE file_;
    const bool regular_;
    const uint64_t size_;
};

// The lock every writer of ours takes: one byte far beyond any end of file, since a lock on
// Windows keeps other handles from reading and writing the bytes it covers.
OVERLAPPED LockPlace() {
    OVERLAPPED place{};
    place.Offset = 0xFFFFFFFE;
    place.OffsetHigh = 0x7FFFFFFF;
    return place;
}

// All of text at the file's end; false, the last error set, when the system would not take it
// all.
bool WriteAll(HANDLE file, const std::string& text, bool regular) {
    for (size_t done = 0; done < text.size();) {
        // Both offsets all ones: at the end of the file, wherever that is now.
        OVERLAPPED end{};
        end.Offset = 0xFFFFFFFF;
        end.OffsetHigh = 0xFFFFFFFF;
        DWORD n = 0;
        if (!WriteFile(file, text.data() + done, static_cast<DWORD>(text.size() - done), &n,
                       regular ? &end : nullptr))
            return false;
        if (n == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

bool AppendWhole(const std::string& path, const ComposeText& compose, std::string& why) {
    HANDLE file = CreateFileW(Utf16(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(TrNoop("Journal", "cannot open \"%1\": %2"), path, GetLastError(), why);

    const bool regular = GetFileType(file) == FILE_TYPE_DISK;
    OVERLAPPED place = LockPlace();
    // A file system without locks (some shares) still takes the text, but without the cut.
    const bool locked = regular && LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place);
    LARGE_INTEGER size{};
    if (regular && !GetFileSizeEx(file, &size)) {
        Fail(TrNoop("Journal", "cannot open \"%1\": %2"), path, GetLastError(), why);
        CloseHandle(file);
        return false;
    }

    const Win32File found(file, regular, static_cast<uint64_t>(size.QuadPart));
    const std::string text = compose(found);
    const bool written = WriteAll(file, text, regular);
    if (!written) {
        Fail(TrNoop("Journal", "cannot write to \"%1\": %2"), path, GetLastError(), why);
        // The text's beginning, cut off again, while the lock still keeps other writers out.
        if (locked && SetFilePointerEx(file, size, nullptr, FILE_BEGIN)) SetEndOfFile(file);
    }
    if (locked) {
        place = LockPlace();
        UnlockFileEx(file, 0, 1, 0, &place);
    }
    CloseHandle(file);
    return written;
}
