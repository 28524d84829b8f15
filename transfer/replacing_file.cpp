#include "transfer/replacing_file.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "journal/file_names.h"
#include "text/translate.h"
#include "transfer/transfer_steps.h"

namespace fs = std::filesystem;
using Kind = replacing::Found::Kind;

namespace {

// Tries at most this many names; only the part files of killed receives can be in the way.
constexpr int NameAttempts = 100;

// Counts the names this process makes, so that no two are alike.
std::atomic<unsigned> made{0};

const std::string PartPrefix = ".trovelin-";
const std::string PartSuffix = ".part";

std::string CannotReceiveInto() {
    return Tr("Receive", "Cannot receive into \"%1\": %2; nothing is stored");
}

// This machine, in eight hexadecimal digits: a folder on a network drive may hold the part files
// of receives on other machines, whose processes cannot be asked after from here.
std::string MachineTag() {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : replacing::MachineName()) {
        hash ^= c;
        hash *= 16777619u;
    }
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(hash));
    return tag;
}

// This process's count-th name in folder that starts with prefix and ends with suffix.
std::string OwnName(const std::string& folder, const std::string& prefix, unsigned count,
                    const std::string& suffix) {
    const std::string name = prefix + MachineTag() + "-" + std::to_string(replacing::ProcessId()) +
                             "-" + std::to_string(count) + suffix;
    return TextOf(PathOf(folder) / PathOf(name));
}

// The count-th part file of this process in folder. Hidden where a leading dot hides, and
// plainly not an image.
std::string PartName(const std::string& folder, unsigned count) {
    return OwnName(folder, PartPrefix, count, PartSuffix);
}

// Where a whole image that could not take the chosen name stays: in plain sight, with the
// chosen name's extension, and never taken for the part file of a killed receive.
std::string KeptName(const std::string& folder, const std::string& chosen, unsigned count) {
    std::string extension = TextOf(PathOf(chosen).extension());
    if (extension.size() > 10) extension.clear();
    return OwnName(folder, "trovelin-received-", count, extension);
}

bool Digits(const std::string& text) {
    if (text.empty() || text.size() > 10) return false;
    for (const unsigned char c : text) {
        if (!std::isdigit(c)) return false;
    }
    return true;
}

// The process that made the part file named entry on the machine with tag; 0 for any other name.
unsigned long PartMaker(const std::string& entry, const std::string& tag) {
    const std::string head = PartPrefix + tag + "-";
    if (entry.rfind(head, 0) != 0 || !EndsWith(entry, PartSuffix)) return 0;
    const std::string numbers =
        entry.substr(head.size(), entry.size() - head.size() - PartSuffix.size());
    const size_t dash = numbers.find('-');
    if (dash == std::string::npos || !Digits(numbers.substr(0, dash)) ||
        !Digits(numbers.substr(dash + 1))) {
        return 0;
    }
    return std::stoul(numbers.substr(0, dash));
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& target) : shown_(target), target_(target) {}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Fail(const std::string& error) {
    error_ = error;
    saysNothingStored_ = false;
    return false;
}

bool ReplacingFile::Refuse(const std::string& error) {
    error_ = error;
    saysNothingStored_ = true;
    return false;
}

bool ReplacingFile::NothingStored() {
    if (!saysNothingStored_) Refuse(Fill(Tr("Receive", "%1; nothing is stored"), {error_}));
    return false;
}

bool ReplacingFile::Check() {
    return Examine(true);
}

bool ReplacingFile::Examine(bool probe) {
    std::string why;
    if (!replacing::FinalName(shown_, target_, why)) {
        return Refuse(Fill(CannotReceiveInto(), {shown_, why}));
    }
    folder_ = FolderOf(target_);
    found_ = replacing::Look(target_);
    switch (found_.kind) {
        case Kind::Folder:
            return Refuse(
                Fill(Tr("Receive", "Cannot receive into \"%1\": it is a folder; nothing is stored"),
                     {shown_}));
        case Kind::Unusable:
            return Refuse(Fill(CannotReceiveInto(), {shown_, found_.why}));
        case Kind::InPlace:
            why = replacing::WhyNotWritable(target_, found_);
            return why.empty() ||
                   Fail(Fill(Tr("Receive", "Cannot write \"%1\": %2"), {shown_, why}));
        case Kind::File:
            why = replacing::WhyNotWritable(target_, found_);
            if (!why.empty())
                return Fail(Fill(Tr("Receive", "Cannot replace \"%1\": %2"), {shown_, why}));
            break;
        case Kind::Nothing:
            break;
    }
    return !probe || (CreatePart(0600) && Discard());
}

bool ReplacingFile::CreatePart(int mode) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string name = PartName(folder_, ++made);
        file_.Assign(name);
        if (file_.CreateNew(mode)) {
            part_ = name;
            return true;
        }
        const int why = errno;
        if (why != EEXIST) {
            return Refuse(Fill(Tr("Receive",
                                  "Cannot create a file in the folder of \"%1\": %2; "
                                  "nothing is stored"),
                               {shown_, std::strerror(why)}));
        }
    }
    return Fail(file_.Error());
}

void ReplacingFile::RemoveStaleParts() {
    const std::string tag = MachineTag();
    std::error_code error;
    for (fs::directory_iterator entry(PathOf(folder_), error), end; !error && entry != end;
         entry.increment(error)) {
        const unsigned long maker = PartMaker(TextOf(entry->path().filename()), tag);
        if (maker == 0 || !replacing::ProcessGone(maker)) continue;
        std::error_code removeError;
        if (fs::remove(entry->path(), removeError)) removed_.push_back(TextOf(entry->path()));
    }
}

bool ReplacingFile::Create() {
    if (!Examine(false)) return NothingStored();
    written_ = 0;
    if (InPlace()) {
        file_.Assign(target_);
        if (!file_.OpenForWriting()) return Fail(file_.Error()) || NothingStored();
        created_ = true;
        return true;
    }
    RemoveStaleParts();
    // A file that is replaced keeps its own rights, given once the image is whole; until then no
    // one else reads it. A new file gets the usual rights.
    if (!CreatePart(found_.kind == Kind::File ? 0600 : 0666)) return NothingStored();
    created_ = true;
    return true;
}

bool ReplacingFile::Write(const void* data, size_t count) {
    if (!file_.Write(data, count)) return Fail(file_.Error());
    written_ += count;
    return true;
}

bool ReplacingFile::PutInPlace() {
    if (InPlace()) return file_.Commit() || Fail(file_.Error());
    // What is under the name now: it may have changed while the image came.
    const replacing::Found now = replacing::Look(target_);
    if (now.kind == Kind::File) replacing::TakeOver(file_, now);
    if (!file_.Commit()) return Fail(file_.Error());  // not surely on the disk: removed
    if (now.kind == Kind::File) replacing::TakeOverByName(part_, now);
    std::string why;
    if (now.kind == Kind::InPlace || now.kind == Kind::Unusable) {
        why = Tr("Receive", "something other than a file is there now");
    } else if (replacing::Rename(part_, target_, why)) {
        part_.clear();
        return true;
    }
    // The image is kept; under a name of its own when the system lets it, so that the next
    // receive into the folder does not take it for the part file of a killed one.
    kept_ = KeptName(folder_, target_, ++made);
    std::string ignored;
    if (!replacing::Rename(part_, kept_, ignored)) kept_ = part_;
    part_.clear();
    return Fail(
        Fill(Tr("Receive", "Cannot put the received image in place as \"%1\": %2"), {shown_, why}));
}

bool ReplacingFile::Discard() {
    file_.Close();
    if (part_.empty()) return true;
    const std::string name = std::move(part_);
    part_.clear();
    std::error_code error;
    if (fs::remove(PathOf(name), error) || !error) return true;
    return Fail(Fill(Tr("Receive", "Cannot remove \"%1\": %2"), {name, error.message()}));
}

bool WrittenInPlace(const std::string& target) {
    std::string final, why;
    return replacing::FinalName(target, final, why) &&
           replacing::Look(final).kind == Kind::InPlace;
}

bool CanReceiveInto(const std::string& target, std::string& why) {
    ReplacingFile file(target);
    if (file.Check()) return true;
    why = file.Error();
    return false;
}
