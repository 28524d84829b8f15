// "trovelin-cli ports --watch": the ports, then one line for each port that appears or goes,
// written out at once (a script reading a pipe sees it as it comes), until stopped.
//
// As text: the list as "ports" prints it, then "+ PATH  WHAT" or "- PATH  WHAT". As JSON: one
// object a line, the event ("present" for the list at the start, then "added" or "removed")
// and the fields of "ports --json".
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "serial/port_info.h"
#include "serial/port_watch.h"

// The line for one port that appeared or went, its line break included; why it went, when known,
// on an indented line below (text) or as "why" (JSON).
std::string PortChangeLine(const PortChange& change, bool json, const std::string& why = "");

class PortWatching {
  public:
    using Print = std::function<void(const std::string& text)>;
    using List = std::function<std::vector<PortInfo>()>;
    using Watch = std::function<std::unique_ptr<PortWatch>(std::function<void()> changed)>;
    // Why the adapter in USB port place has no port now (a program took it over), or empty
    // when it is not known or the adapter is gone.
    using Explain = std::function<std::string(const std::string& place)>;

    // The machine's ports, their watch and the doctor's reason, unless a test gives its own (a
    // test's watch may be none: the test calls changed itself).
    PortWatching(bool json, Print print, Print error, List list = {}, Watch watch = {},
                 Explain explain = {});

    // Lists, then follows the ports until Stop: the exit status (130 after Stop, as after
    // Ctrl-C); 1 when the list cannot be read or not followed here.
    int Run();
    // Any thread: Run ends.
    void Stop();

  private:
    // Sleeps until the watch has said something or Stop was called; false on Stop.
    bool AwaitChange();

    bool json_;
    Print print_, error_;
    List list_;
    Watch watch_;
    Explain explain_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool changed_ = false;
    bool stopped_ = false;
};
