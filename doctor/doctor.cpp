/*
 * Holds the parts of the doctor that are the same on every platform: stable problem codes, texts
 * in two languages, and the short summary shown after a failed open. Say fills the same values
 * into the English source and into its translation, so each Finding carries both: --json uses the
 * English and a person sees the shown text. AdapterSaid builds adapter names through Say.
 * PortFindingLines runs DiagnosePort and formats its first findings.
 */
#include "doctor/doctor.h"

#include <string_view>

#include "text/translate.h"

const char* ProblemCode(Problem problem) {
    switch (problem) {
        case Problem::ClaimedByProgram: return "claimed-by-program";
        case Problem::NoDriver: return "no-driver";
        case Problem::DisabledFtdi: return "ftdi-product-id-0000";
        case Problem::NoAccess: return "no-access";
        case Problem::LogInAgain: return "log-in-again";
        case Problem::Held: return "held";
        case Problem::NoDevice: return "no-device";
        case Problem::Console: return "console";
        case Problem::ModemManager: return "modemmanager";
        case Problem::Brltty: return "brltty";
        case Problem::DriverProblem: return "driver-problem";
        case Problem::KnownBadDriver: return "known-bad-driver";
    }
    // This is reached only for a value outside the listed cases, such as one made by a cast.
    return "unknown";
}

Said Say(const char* source, std::initializer_list<Said> values) {
    // Fill takes exactly nine values. Values past the ninth are dropped, and unused slots stay
    // empty views.
    std::string_view english[9], shown[9];
    size_t i = 0;
    for (const Said& value : values) {
        if (i == 9) break;
        english[i] = value.english;
        shown[i++] = value.shown;
    }
    const auto fill = [](const std::string& text, const std::string_view* v) {
        return Fill(text, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
    };
    Said said;
    said.english = fill(source, english);
    // The source is translated in the "Doctor" context, the one TrNoop marks it with, and the
    // translation gets the shown values.
    said.shown = fill(Tr("Doctor", source), shown);
    return said;
}

Finding MakeFinding(Problem problem, const std::string& port, const std::string& adapter,
                    const Said& what, const Said& mend) {
    return {problem, port, adapter, what.english, mend.english, what.shown, mend.shown};
}

std::string AdapterName(const UsbAdapter& adapter) {
    return AdapterSaid(adapter).english;
}

Said AdapterSaid(const UsbAdapter& adapter) {
    // A chip the table does not name gets a general, translated phrase. A known chip name is used
    // unchanged in both languages.
    const Said chip = adapter.chip.empty() ? Say(TrNoop("Doctor", "USB serial adapter")) : Said(adapter.chip);
    if (adapter.place.empty()) return Say(TrNoop("Doctor", "%1 (USB id %2)"), {chip, adapter.usbId});
    return Say(TrNoop("Doctor", "%1 (USB id %2) in USB port %3"), {chip, adapter.usbId, adapter.place});
}

std::vector<std::string> PortFindingLines(const std::string& port) {
    std::vector<std::string> lines;
    for (const Finding& finding : DiagnosePort(port).findings) {
        // Keeps at most the first two findings, in DiagnosePort's order. A finding with no mend
        // contributes its shown text alone.
        if (lines.size() == 2) break;
        lines.push_back(finding.mend.empty()
                            ? finding.WhatShown()
                            : Fill(Tr("Doctor", "%1 Mend: %2"), {finding.WhatShown(), finding.MendShown()}));
    }
    return lines;
}
