/*
 * Builds a received line byte by byte. The first DialogueLineKept bytes are kept and a window of
 * the last 16 bytes is always maintained. Past the cut, only keyword hits are recorded, as bits,
 * which Contains consults.
 */
#include "transfer/dialogue_line.h"

#include <algorithm>
#include <iterator>

#include "text/translate.h"

namespace {

constexpr size_t LastKept = 16;
constexpr std::string_view Keywords[] = {"IDENT", "VER", "UPDATE", "UPDB", "CHDATAIMG"};

bool HasTail(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

void DialogueLine::Add(char c) {
    last_ += c;
    // Slides the window so that last_ holds at most LastKept bytes.
    if (last_.size() > LastKept) last_.erase(0, 1);
    if (kept_.size() < DialogueLineKept) {
        kept_ += c;
        return;
    }
    // Keywords are checked only past the cut; before it, Contains finds them in kept_.
    ++leftOut_;
    // The last bytes overlap the kept part, so a keyword across the cut is found too.
    for (size_t i = 0; i < std::size(Keywords); ++i) {
        if (HasTail(last_, Keywords[i])) seen_ |= 1u << i;
    }
}

bool DialogueLine::EndsWith(std::string_view tail) const {
    return HasTail(last_, tail);
}

bool DialogueLine::Contains(std::string_view text) const {
    if (kept_.find(text) != std::string::npos) return true;
    for (size_t i = 0; i < std::size(Keywords); ++i) {
        if (Keywords[i] == text) return seen_ & (1u << i);
    }
    return false;
}

std::string DialogueLine::Shown() const {
    if (!Cut()) return kept_;
    // The tail shown never exceeds the bytes left out, so no kept byte is shown twice: a 4100-byte
    // line leaves 4 out, shows those 4 and "0 more bytes".
    const size_t last = std::min(leftOut_, last_.size());
    const long long between = static_cast<long long>(leftOut_ - last);
    return kept_ + TrN("Transfer", "[... %n more bytes ...]", nullptr, between) +
           last_.substr(last_.size() - last);
}
