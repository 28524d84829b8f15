// One line of the source receiver's dialogue, as the receiving side reads it, byte by byte.
//
// A line that never ends (a source sending noise without CR LF, a wrong baud rate) must not
// fill the memory, so only the line's first DialogueLineKept bytes are kept. What the tests of
// a line need survives the cut:
//   - whether each keyword (IDENT, VER, UPDATE, UPDB, CHDATAIMG) came anywhere in the line;
//   - the line's last bytes, for its end (CR LF, ESC CR LF).
// A load command on a cut line cannot be taken: its command text is not whole. A cut line is
// shown with its first bytes, the number left out, and its last bytes.
//
// The send keeps the boot loader's text before its start request the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t DialogueLineKept = 4096;

class DialogueLine {
  public:
    void Add(char c);

    // The line is complete: it ends with CR LF.
    bool Ended() const { return EndsWith("\r\n"); }
    // For tails of up to 16 bytes.
    bool EndsWith(std::string_view tail) const;
    // Whether text came anywhere in the line; past the cut only the keywords are looked for.
    bool Contains(std::string_view text) const;

    bool Cut() const { return leftOut_ > 0; }
    // The line as received; only its first bytes when it was cut.
    const std::string& Kept() const { return kept_; }
    // The line for a log: whole, or cut as described above.
    std::string Shown() const;

  private:
    std::string kept_;
    std::string last_;  // the line's last bytes, at most 16
    size_t leftOut_ = 0;
    unsigned seen_ = 0;  // one bit for each keyword found past the cut
};
