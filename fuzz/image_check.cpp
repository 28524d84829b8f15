// The check of a file's first bytes before a load: whatever the bytes, it ends, reads nothing
// past them (the sanitizer sees to that: the input is exactly the bytes given), and a refusal
// always says why. The first byte chooses the size the file is said to have; the rest is its
// first bytes.
#include "fuzz/checks.h"
#include "transfer/image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view head(reinterpret_cast<const char*>(data) + 1, size - 1);
    const uint64_t sizes[] = {head.size(), 0, LargestImage, LargestImage + 1};
    const uint64_t fileSize = sizes[data[0] & 3];
    const ImageCheck check = CheckImage("image.img", fileSize, head);

    using Kind = ImageCheck::Kind;
    FUZZ_CHECK(check.Ok() == check.line.empty(), "a refusal without a line, or a line for an image");
    FUZZ_CHECK(check.Ok() == check.what.empty(), "a refusal that does not say what the file is");
    FUZZ_CHECK(check.overridable == (check.kind == Kind::Content),
               "only a content refusal may be passed");
    FUZZ_CHECK((check.kind == Kind::Empty) == (fileSize == 0), "an empty file not told as empty");
    FUZZ_CHECK((check.kind == Kind::TooLarge) == (fileSize > LargestImage),
               "the size limit is not the load command's");
    FUZZ_CHECK(check.line.find("\"image.img\"") != std::string::npos || check.Ok(),
               "a refusal that does not name the file");
    // Only the first bytes matter.
    if (head.size() > ImageHeadSize) {
        FUZZ_CHECK(CheckImage("image.img", fileSize, head.substr(0, ImageHeadSize)).what == check.what,
                   "a byte past the first ones changed the check");
    }
    return 0;
}
