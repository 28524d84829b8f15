// The files a receive meets at a bench, for the command line's and the window's tests alike:
// each made in a scratch folder, with what a receive into it must do. It stores the image byte
// for byte (a file it replaces keeps its mode, owner and group), or stops with a line that says
// why, or refuses before the transfer; and it changes nothing else in the folder.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/files.h"

// What the receive is pointed at, once made.
struct MadeTarget {
    std::string chosen;             // the name given to the receive
    std::string final;              // the file the image lands in (a link followed); none for a pipe
    std::vector<std::string> gone;  // what the receive must remove: names in the folder
    int pipe = -1;                  // a reader held open on a pipe chosen: it must get the image
};

struct ReceiveTarget {
    enum class Outcome {
        Stored,   // "Done"; the image is at final
        Stopped,  // the transfer stops with the line why
        Refused,  // before the transfer, with the reason why
    };

    const char* name;
    Outcome outcome;
    std::function<MadeTarget(const TempDir& folder)> make;
    // The line that says why it stops or is refused, for the name chosen.
    std::function<std::string(const std::string& chosen)> why;
    bool needsRoot = false;  // to make it (a device node, another user's file)
    bool asNobody = false;   // the receive runs as the user nobody
};

void PrintTo(const ReceiveTarget& target, std::ostream* os);

const std::vector<ReceiveTarget>& ReceiveTargets();

// The uid and gid that asNobody receives run as.
constexpr uid_t NobodyId = 65534;

// The image that receives into the targets take: the sim's --in file.
std::string TargetImage();

// A target made in a scratch folder, with everything under that folder as it was; Check
// compares it with everything after the receive.
class TargetScene {
  public:
    explicit TargetScene(const ReceiveTarget& target);
    ~TargetScene();
    TargetScene(const TargetScene&) = delete;
    TargetScene& operator=(const TargetScene&) = delete;

    const ReceiveTarget& target;
    TempDir folder;
    MadeTarget made;

    // GoogleTest failures for every difference from what the target's outcome allows.
    void Check() const;

  private:
    // A name under the folder as the disk has it: what it is, its rights, and what it holds.
    struct Entry {
        char type = '?';  // f file, d folder, l link, c/b device, p pipe, s socket
        unsigned mode = 0;
        uid_t owner = 0;
        gid_t group = 0;
        unsigned long device = 0;
        std::string bytes;  // a file's content, a link's target

        bool operator==(const Entry&) const = default;
    };
    using Tree = std::map<std::string, Entry>;

    Tree Read() const;

    Tree before_;
};

// Runs the code as the user nobody (effective ids), and back as root after it.
void AsNobody(const std::function<void()>& code);
