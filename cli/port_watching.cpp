#include "cli/port_watching.h"

#include "cli/command_line.h"
#include "cli/port_listing.h"
#include "serial/exceptions.h"

namespace {

// What a shell reports for a program that Ctrl-C ended.
constexpr int ExitInterrupted = 130;

}  // namespace

std::string PortChangeLine(const PortChange& change, bool json) {
    const PortInfo& port = change.port;
    if (json) {
        return std::string("{\"event\": ") + (change.appeared ? "\"added\"" : "\"removed\"") +
               ", " + PortJsonFields(port) + "}\n";
    }
    std::string line = (change.appeared ? "+ " : "- ") + port.path + "  " + PortDescription(port);
    if (!port.stableName.empty()) line += ", stable name " + port.stableName;
    return line + "\n";
}

PortWatching::PortWatching(bool json, Print print, Print error, List list, Watch watch)
    : json_(json),
      print_(std::move(print)),
      error_(std::move(error)),
      list_(list ? std::move(list) : List([] { return ListPortInfo(); })),
      watch_(watch ? std::move(watch) : Watch([](std::function<void()> changed) {
          return std::make_unique<PortWatch>(std::move(changed));
      })) {}

int PortWatching::Run() {
    // The watch first: a port that comes while the list is read is not missed.
    const std::unique_ptr<PortWatch> watch = watch_([this] {
        std::lock_guard lock(mutex_);
        changed_ = true;
        woken_.notify_all();
    });
    std::vector<PortInfo> ports;
    try {
        ports = list_();
    } catch (const Exception& e) {
        error_(std::string("trovelin-cli: ") + e.what());
        return ExitFailed;
    }
    if (!json_) {
        print_(PortsText(ports));
    } else {
        for (const PortInfo& port : ports)
            print_("{\"event\": \"present\", " + PortJsonFields(port) + "}\n");
    }
    if (watch && !watch->Watching()) {
        error_("trovelin-cli: " + watch->Why());
        return ExitFailed;
    }
    while (AwaitChange()) {
        std::vector<PortInfo> now;
        try {
            now = list_();
        } catch (const Exception&) {
            continue;  // unreadable for the moment: the next event reads it again
        }
        for (const PortChange& change : ComparePorts(ports, now))
            print_(PortChangeLine(change, json_));
        ports = std::move(now);
    }
    return ExitInterrupted;
}

bool PortWatching::AwaitChange() {
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [this] { return changed_ || stopped_; });
    changed_ = false;
    return !stopped_;
}

void PortWatching::Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    woken_.notify_all();
}
