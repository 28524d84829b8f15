#include "transfer/image_check.h"

#include <algorithm>

#include "text/translate.h"
#include "transfer/file_of_bytes.h"

namespace {

bool StartsWith(std::string_view head, std::string_view prefix) {
    return head.substr(0, prefix.size()) == prefix;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// head starts with word, whatever its case, and word ends there: a blank, ">" or the end of
// what was read follows it ("<html>" and "<html lang=...>", not "<htmlx").
bool StartsWithWord(std::string_view head, std::string_view word) {
    if (head.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(head[i]) != word[i]) return false;
    }
    return head.size() == word.size() || Blank(head[word.size()]) || head[word.size()] == '>' ||
           head[word.size()] == '/';
}

// Past a UTF-8 byte order mark and the blanks that a page or a document may start with.
std::string_view Markup(std::string_view head) {
    if (StartsWith(head, "\xEF\xBB\xBF")) head.remove_prefix(3);
    while (!head.empty() && Blank(head.front()))
        head.remove_prefix(1);
    return head;
}

// Past the XML declaration, comments and blanks; empty when one of them does not end within
// what was read.
std::string_view PastProlog(std::string_view markup) {
    for (;;) {
        std::string_view end;
        if (StartsWith(markup, "<?")) {
            end = "?>";
        } else if (StartsWith(markup, "<!--")) {
            end = "-->";
        } else {
            return markup;
        }
        const size_t at = markup.find(end);
        if (at == std::string_view::npos) return {};
        markup = Markup(markup.substr(at + end.size()));
    }
}

bool HtmlStart(std::string_view markup) {
    return StartsWithWord(markup, "<!doctype html") || StartsWithWord(markup, "<html") ||
           StartsWithWord(markup, "<head") || StartsWithWord(markup, "<body");
}

// A page saved by a browser or a server's answer in place of the file: markup, not text in
// general, since an image may well start with bytes that happen to be printable. An XHTML page
// starts as an XML document does, and a page a browser saved may start with a comment: past
// them, it is a page all the same.
bool HtmlPage(std::string_view head) {
    const std::string_view markup = Markup(head);
    if (HtmlStart(markup)) return true;
    return (StartsWith(markup, "<!--") || StartsWithWord(markup, "<?xml")) &&
           HtmlStart(PastProlog(markup));
}

bool XmlDocument(std::string_view head) {
    return StartsWithWord(Markup(head), "<?xml") && !HtmlPage(head);
}

// A Windows program: "MZ", and the PE header where the DOS header says it is. A bare "MZ" is two
// bytes that an image may start with.
bool WindowsProgram(std::string_view head) {
    if (!StartsWith(head, "MZ") || head.size() < 0x40) return false;
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(head[at])); };
    const uint32_t pe = byte(0x3C) | byte(0x3D) << 8 | byte(0x3E) << 16 | byte(0x3F) << 24;
    return pe >= 0x40 && pe <= head.size() - 4 && head.substr(pe, 4) == std::string_view("PE\0\0", 4);
}

// ELF: the magic, a class (32 or 64 bits), a byte order and version 1.
bool LinuxProgram(std::string_view head) {
    return head.size() >= 7 && StartsWith(head, "\x7F" "ELF") && (head[4] == 1 || head[4] == 2) &&
           (head[5] == 1 || head[5] == 2) && head[6] == 1;
}

// bzip2: "BZh", the block size 1 to 9, then a block's magic or, for an empty stream, the end's.
bool Bzip2(std::string_view head) {
    return head.size() >= 10 && StartsWith(head, "BZh") && head[3] >= '1' && head[3] <= '9' &&
           (head.substr(4, 6) == "\x31\x41\x59\x26\x53\x59" ||
            head.substr(4, 6) == "\x17\x72\x45\x38\x50\x90");
}

struct Signature {
    const char* what;  // for a machine
    bool (*matches)(std::string_view head);
    const char* line;  // %1 is the file's name
};

// A signature that is the file's first bytes, as the table's function of the head.
#define PREFIX(bytes) [](std::string_view head) { return StartsWith(head, std::string_view(bytes, sizeof bytes - 1)); }

// The signatures, in the order they are tried.
const Signature Signatures[] = {
    {"zip", PREFIX("PK\x03\x04"),
     TrNoop("ImageCheck", "\"%1\" is a ZIP archive: unpack it and choose the image inside")},
    {"zip-empty", PREFIX("PK\x05\x06"),
     TrNoop("ImageCheck", "\"%1\" is an empty ZIP archive: it holds no image; download the "
                          "firmware again")},
    {"zip-split", PREFIX("PK\x07\x08"),
     TrNoop("ImageCheck", "\"%1\" is the first part of a split ZIP archive: put the parts "
                          "together, unpack them and choose the image inside")},
    {"rar", PREFIX("Rar!\x1A\x07\x00"),
     TrNoop("ImageCheck", "\"%1\" is a RAR archive: unpack it and choose the image inside")},
    {"rar5", PREFIX("Rar!\x1A\x07\x01\x00"),
     TrNoop("ImageCheck", "\"%1\" is a RAR archive: unpack it and choose the image inside")},
    {"7z", PREFIX("7z\xBC\xAF\x27\x1C"),
     TrNoop("ImageCheck", "\"%1\" is a 7-Zip archive: unpack it and choose the image inside")},
    {"gzip", PREFIX("\x1F\x8B\x08"),
     TrNoop("ImageCheck", "\"%1\" is compressed with gzip: unpack it and choose the image "
                          "inside")},
    {"xz", PREFIX("\xFD" "7zXZ\x00"),
     TrNoop("ImageCheck", "\"%1\" is compressed with xz: unpack it and choose the image inside")},
    {"bzip2", Bzip2,
     TrNoop("ImageCheck", "\"%1\" is compressed with bzip2: unpack it and choose the image "
                          "inside")},
    {"html", HtmlPage,
     TrNoop("ImageCheck", "\"%1\" is a web page, not an image: the browser saved the page "
                          "instead of the file; download the image itself")},
    {"xml", XmlDocument,
     TrNoop("ImageCheck", "\"%1\" is an XML document, not an image: choose the image file "
                          "itself")},
    {"pdf", PREFIX("%PDF-"),
     TrNoop("ImageCheck", "\"%1\" is a PDF document, not an image: choose the image file "
                          "itself")},
    {"windows-program", WindowsProgram,
     TrNoop("ImageCheck", "\"%1\" is a Windows program, not an image: if it unpacks the "
                          "firmware, run it and choose the image it gives")},
    {"linux-program", LinuxProgram,
     TrNoop("ImageCheck", "\"%1\" is a Linux program, not an image: choose the image file "
                          "itself")},
};

#undef PREFIX

}  // namespace

ImageCheck CheckImage(const std::string& name, uint64_t size, std::string_view head) {
    ImageCheck check;
    if (size == 0) {
        check.kind = ImageCheck::Kind::Empty;
        check.what = "empty";
        check.line = Fill(Tr("ImageCheck", "\"%1\" is empty: there is nothing to load"), {name});
        return check;
    }
    if (size > LargestImage) {
        check.kind = ImageCheck::Kind::TooLarge;
        check.what = "too-large";
        const long long bytes = static_cast<long long>(std::min<uint64_t>(size, INT64_MAX));
        check.line = Fill(TrN("ImageCheck", "\"%1\" is too large to load: %n byte(s), at most "
                                            "4 GiB - 1", nullptr, bytes),
                          {name});
        return check;
    }
    head = head.substr(0, std::min(head.size(), ImageHeadSize));
    for (const Signature& signature : Signatures) {
        if (!signature.matches(head)) continue;
        check.kind = ImageCheck::Kind::Content;
        check.what = signature.what;
        check.line = Fill(Tr("ImageCheck", signature.line), {name});
        check.overridable = true;
        return check;
    }
    return check;
}

ImageCheck CheckImageFile(const std::string& path, uint64_t size) {
    std::string head;
    if (size > 0 && size <= LargestImage) {
        FileOfBytes file;
        file.Assign(path);
        if (file.OpenForReading()) {
            head.resize(ImageHeadSize);
            head.resize(file.Read(head.data(), head.size()));
        }
    }
    return CheckImage(path, size, head);
}
