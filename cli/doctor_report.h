// "trovelin-cli doctor": the adapters and the findings of a look at the machine's serial side,
// as text for a technician or as JSON for a script; and the adapters without a port that
// "ports" lists after the ports.
#pragma once

#include <string>
#include <vector>

#include "doctor/doctor.h"

// Findings that warn of what may go wrong later, or mark a port, rather than say that something
// is wrong now: ModemManager and brltty set to touch adapters plugged in later, the console.
bool IsWarning(Problem problem);
// Something is wrong: a finding that is no warning. The doctor's exit status is 1 then.
bool SomethingWrong(const Diagnosis& diagnosis);

std::string DiagnosisText(const Diagnosis& diagnosis);
// An object: "adapters" (chip, usb_id, maker, model, serial_number, place, ports, driver,
// driver_version, problem_code), "findings" (problem, warning, port, adapter, what, mend),
// "unseen", and "something_wrong".
std::string DiagnosisJson(const Diagnosis& diagnosis);

// The adapters that gave no port, each with why: "no port: WHAT Mend: MEND" lines for "ports",
// and the objects that "ports --json" adds to its array (path null, the reason as "problem" and
// "finding").
std::string PortlessAdaptersText(const Diagnosis& diagnosis);
std::vector<std::string> PortlessAdaptersJson(const Diagnosis& diagnosis);

// Why an adapter in USB port place has no port now, when the doctor knows: its finding as one
// line (in English for --json), or empty.
std::string PortlessReason(const Diagnosis& diagnosis, const std::string& place, bool english = false);
