// Why a port is missing, vanishes or will not open, and what mends it: a look at the machine's
// serial side that opens no port and runs no program. On Linux it reads sysfs, /proc and the
// device nodes; on Windows the device manager's records (SetupAPI and the configuration
// manager). What it finds is a list of findings, each in plain words with the command or step
// that mends it, for `trovelin-cli doctor` and for the line after a failed open.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// A USB serial adapter the system shows, whether or not it made a port of it.
struct UsbAdapter {
    std::string usbId;  // vendor:product, lower-case hexadecimal
    std::string chip;   // what the id says it is ("WCH CH340"), or empty when the table has no name
    std::string maker;  // what the adapter reports of itself, when it does
    std::string model;
    std::string serialNumber;
    // Where it is plugged in: the sysfs USB port path on Linux (1-1.2), the device instance path
    // on Windows.
    std::string place;
    std::vector<std::string> ports;  // the ports it gave (/dev/ttyUSB0, COM5); empty when none
    // The driver bound to it: the kernel driver's name on Linux ("usbfs" when a program took
    // the adapter over, empty when none is bound); the installed driver's provider and version
    // on Windows.
    std::string driver;
    std::string driverVersion;  // Windows
    int problemCode = 0;        // Windows: the device manager's problem code; 0 when none
};

// What is wrong. The words of ProblemCode are stable: --json carries them.
enum class Problem {
    ClaimedByProgram,  // no port: a program took the adapter over through usbfs (brltty)
    NoDriver,          // no port: no driver bound to the adapter
    DisabledFtdi,      // an FTDI chip whose product id was set to 0000
    NoAccess,          // this user may not open the port
    LogInAgain,        // the user is in the port's group, but this login started before that
    Held,              // another program has the port open
    NoDevice,          // the name leads to no device (an absent UART, a pulled adapter)
    Console,           // the port is the system's console
    ModemManager,      // ModemManager runs, or will, and probes ports plugged in later
    Brltty,            // brltty is set to claim adapters plugged in later
    DriverProblem,     // Windows: the device manager reports a problem code
    KnownBadDriver,    // Windows: a driver version with a known fault for this chip
};

// A text of the doctor in English and in the language shown: what it finds goes to --json in
// English and to a person in the language. A name (a port, a program, a command) is the same in
// both.
struct Said {
    std::string english;
    std::string shown;

    Said() = default;
    Said(std::string text) : english(text), shown(std::move(text)) {}
    Said(const char* text) : Said(std::string(text)) {}
};

// source, marked with TrNoop("Doctor", ...) where it is written, with %1..%9 filled from values:
// the English ones into the English text, the shown ones into the translation.
Said Say(const char* source, std::initializer_list<Said> values = {});

struct Finding {
    Problem problem;
    std::string port;     // the port it is about, when there is one
    std::string adapter;  // the adapter it is about ("WCH CH340 in USB port 1-1.2"), or empty
    std::string what;     // what is wrong, in plain words: a sentence or two (English: --json)
    std::string mend;     // the command or step that mends it (English)
    std::string whatShown;  // the same in the language shown; empty when it is the English
    std::string mendShown;

    const std::string& WhatShown() const { return whatShown.empty() ? what : whatShown; }
    const std::string& MendShown() const { return mendShown.empty() ? mend : mendShown; }
};

Finding MakeFinding(Problem problem, const std::string& port, const std::string& adapter,
                    const Said& what, const Said& mend);

struct Diagnosis {
    std::vector<UsbAdapter> adapters;
    std::vector<Finding> findings;
    // What could not be looked at here and why ("driver versions: not recorded under Wine"),
    // in English (--json) and in the language shown.
    std::vector<std::string> unseen;
    std::vector<std::string> unseenShown;

    void Unseen(const Said& what) {
        unseen.push_back(what.english);
        unseenShown.push_back(what.shown);
    }
};

// "claimed-by-program", "no-driver", ...: the stable name of a problem.
const char* ProblemCode(Problem problem);

// "WCH CH340 (USB id 1a86:7523) in USB port 1-1.2": how findings name an adapter (their adapter
// field), and how the command line finds the finding of an adapter it lists.
std::string AdapterName(const UsbAdapter& adapter);
// The same, in English and in the language shown, for the texts that name the adapter.
Said AdapterSaid(const UsbAdapter& adapter);

// The whole machine: every adapter, and every finding.
Diagnosis Diagnose();
// One port as OpenPort takes it: the adapter behind it, and why it is missing or cannot be
// opened. Machine-wide findings that bear on it (ModemManager) are included.
Diagnosis DiagnosePort(const std::string& port);

// What to say after a failed open of port or when port vanished: the finding for it as one or
// two log lines ("WHAT Mend: MEND"), none when nothing is known. Opens nothing.
std::vector<std::string> PortFindingLines(const std::string& port);
