#include "cli/port_watching.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "cli/command_line.h"
#include "cli/doctor_report.h"
#include "cli/port_listing.h"
#include "doctor/doctor.h"
#include "serial/exceptions.h"
#include "text/translate.h"

namespace {

// What a shell reports for a program that Ctrl-C ended.
constexpr int ExitInterrupted = 130;

// Why the adapter in place has no port: the doctor's finding once a program holds it. A program
// that takes an adapter over unbinds its driver first and claims it a moment later, and an
// adapter being pulled out loses its driver before it goes: one seen without a driver is looked
// at again, briefly.
std::string DoctorsReason(const std::string& place, bool english) {
    for (int look = 0; look < 3; ++look) {
        if (look > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Diagnosis diagnosis = Diagnose();
        const auto adapter = std::find_if(
            diagnosis.adapters.begin(), diagnosis.adapters.end(),
            [&](const UsbAdapter& a) { return a.place == place && a.ports.empty(); });
        if (adapter == diagnosis.adapters.end()) return "";  // pulled out, or a port again
        if (adapter->driver == "usbfs") return PortlessReason(diagnosis, place, english);
        if (!adapter->driver.empty()) return "";  // its driver, on its way out
    }
    return "";
}

}  // namespace

std::string PortChangeLine(const PortChange& change, bool json, const std::string& why) {
    const PortInfo& port = change.port;
    if (json) {
        return std::string("{\"event\": ") + (change.appeared ? "\"added\"" : "\"removed\"") +
               ", " + PortJsonFields(port) + (why.empty() ? "" : ", \"why\": " + JsonString(why)) +
               "}\n";
    }
    std::string line = (change.appeared ? "+ " : "- ") + port.path + "  " + PortDescription(port);
    if (!port.stableName.empty()) line += Fill(Tr("Cli", ", stable name %1"), {port.stableName});
    if (!why.empty()) line += "\n    " + why;
    return line + "\n";
}

PortWatching::PortWatching(bool json, Print print, Print error, List list, Watch watch,
                           Explain explain)
    : json_(json),
      print_(std::move(print)),
      error_(std::move(error)),
      list_(list ? std::move(list) : List([] { return ListPortInfo(); })),
      watch_(watch ? std::move(watch) : Watch([](std::function<void()> changed) {
          return std::make_unique<PortWatch>(std::move(changed));
      })),
      explain_(explain ? std::move(explain)
                       : Explain([json](const std::string& place) { return DoctorsReason(place, json); })) {}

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
        for (const PortChange& change : ComparePorts(ports, now)) {
            // An adapter whose port went while it stays plugged in: a program took it over.
            const bool stays = !change.appeared && !change.port.place.empty();
            print_(PortChangeLine(change, json_, stays ? explain_(change.port.place) : ""));
        }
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
