/*
 * Renders a Diagnosis of USB serial adapters and findings as terminal text or as JSON, and
 * supplies lines and JSON members for adapters that have no port, shown with the list of ports.
 * IsWarning splits the findings: ModemManager, Brltty and Console are warnings, and any other
 * problem counts. SomethingWrong is true only when a finding that counts exists. Text uses the
 * translated WhatShown and MendShown through TerminalText; JSON uses the English what and mend and
 * writes empty fields as null.
 */
#include "cli/doctor_report.h"

#include <algorithm>

#include "cli/port_listing.h"
#include "cli/text_table.h"
#include "text/translate.h"

namespace {

std::string JsonValue(const std::string& text) {
    // A field held as an empty string is written as JSON null, not "".
    return text.empty() ? "null" : JsonString(text);
}

std::string AdapterLine(const UsbAdapter& adapter) {
    // An adapter with two ports and a versioned driver reads like "NAME: COM3, COM4, driver X 1.2
    // (MAKER MODEL)". The version appears only with a driver, since an empty driver gives ", no
    // driver". The problem code appears only when it is not 0, and the product only when a maker
    // or model is known.
    std::string line = AdapterSaid(adapter).shown + ": ";
    if (adapter.ports.empty()) line += Tr("Doctor", "no port");
    for (size_t i = 0; i < adapter.ports.size(); ++i)
        line += (i ? ", " : "") + adapter.ports[i];
    std::string driver = adapter.driver;
    if (!adapter.driverVersion.empty()) driver += " " + adapter.driverVersion;
    line += adapter.driver.empty() ? Tr("Doctor", ", no driver") : Fill(Tr("Doctor", ", driver %1"), {driver});
    if (adapter.problemCode) {
        line += Fill(Tr("Doctor", ", problem code %1"), {std::to_string(adapter.problemCode)});
    }
    std::string product = adapter.maker;
    if (!adapter.model.empty()) product += (product.empty() ? "" : " ") + adapter.model;
    if (!product.empty()) line += " (" + product + ")";
    return TerminalText(line);
}

// The finding about the adapter in place, if it has one.
const Finding* FindingOf(const Diagnosis& diagnosis, const UsbAdapter& adapter) {
    // Findings tied to a port are skipped; the first finding naming the adapter by AdapterName
    // with no port is returned.
    const std::string name = AdapterName(adapter);
    for (const Finding& finding : diagnosis.findings)
        if (finding.adapter == name && finding.port.empty()) return &finding;
    return nullptr;
}

// "WHAT Mend: MEND"; in English for --json, else in the language.
std::string OneLine(const Finding& finding, bool english = false) {
    const std::string& what = english ? finding.what : finding.WhatShown();
    // Without a mend, the line is the finding's text alone, with no "Mend:" part.
    if (finding.mend.empty()) return TerminalText(what);
    const std::string mend = english ? "%1 Mend: %2" : Tr("Doctor", "%1 Mend: %2");
    return TerminalText(Fill(mend, {what, english ? finding.mend : finding.MendShown()}));
}

}  // namespace

bool IsWarning(Problem problem) {
    return problem == Problem::ModemManager || problem == Problem::Brltty ||
           problem == Problem::Console;
}

bool SomethingWrong(const Diagnosis& diagnosis) {
    // An empty list, or a list of warnings only, gives false.
    return std::any_of(diagnosis.findings.begin(), diagnosis.findings.end(),
                       [](const Finding& f) { return !IsWarning(f.problem); });
}

std::string DiagnosisText(const Diagnosis& d) {
    std::string text;
    if (d.adapters.empty()) {
        text += Tr("Doctor", "No USB serial adapter found.") + "\n";
    } else {
        text += Tr("Doctor", "USB serial adapters:") + "\n";
        for (const UsbAdapter& adapter : d.adapters)
            text += "  " + AdapterLine(adapter) + "\n";
    }
    text += "\n";
    // This line appears only when no finding counts as a problem; when warnings follow, it says
    // so.
    if (!SomethingWrong(d)) {
        text += (d.findings.empty() ? Tr("Doctor", "No problem found.")
                                    : Tr("Doctor", "No problem found; only the warnings below.")) +
                "\n";
    }
    for (const Finding& finding : d.findings) {
        text += Fill(IsWarning(finding.problem) ? Tr("Doctor", "Warning (%1): %2") : Tr("Doctor", "Problem (%1): %2"),
                     {ProblemCode(finding.problem), TerminalText(finding.WhatShown())}) +
                "\n";
        if (!finding.mend.empty()) text += "  " + Fill(Tr("Doctor", "Mend: %1"), {TerminalText(finding.MendShown())}) + "\n";
    }
    // The translated list is used only when it has one entry for each raw entry; otherwise the raw
    // entries are printed.
    const std::vector<std::string>& unseen = d.unseenShown.size() == d.unseen.size() ? d.unseenShown : d.unseen;
    for (const std::string& what : unseen)
        text += Fill(Tr("Doctor", "Not seen here: %1"), {what}) + "\n";
    return text;
}

std::string DiagnosisJson(const Diagnosis& d) {
    std::string text = "{\n  \"adapters\": [";
    // Each element after the first is preceded by a comma. The closing bracket gets its own
    // indented line only when the array has elements, so an empty array prints as [].
    for (size_t i = 0; i < d.adapters.size(); ++i) {
        const UsbAdapter& a = d.adapters[i];
        std::string ports;
        for (size_t k = 0; k < a.ports.size(); ++k)
            ports += (k ? ", " : "") + JsonString(a.ports[k]);
        // problem_code is always written as a number, 0 when there is none, while empty string
        // fields become null.
        text += std::string(i ? "," : "") + "\n    {\"chip\": " + JsonValue(a.chip) +
                ", \"usb_id\": " + JsonValue(a.usbId) + ", \"maker\": " + JsonValue(a.maker) +
                ", \"model\": " + JsonValue(a.model) +
                ", \"serial_number\": " + JsonValue(a.serialNumber) +
                ", \"place\": " + JsonValue(a.place) + ", \"ports\": [" + ports +
                "], \"driver\": " + JsonValue(a.driver) +
                ", \"driver_version\": " + JsonValue(a.driverVersion) +
                ", \"problem_code\": " + std::to_string(a.problemCode) + "}";
    }
    text += std::string(d.adapters.empty() ? "" : "\n  ") + "],\n  \"findings\": [";
    for (size_t i = 0; i < d.findings.size(); ++i) {
        const Finding& f = d.findings[i];
        text += std::string(i ? "," : "") + "\n    {\"problem\": " +
                JsonString(ProblemCode(f.problem)) +
                ", \"warning\": " + (IsWarning(f.problem) ? "true" : "false") +
                ", \"port\": " + JsonValue(f.port) + ", \"adapter\": " + JsonValue(f.adapter) +
                ", \"what\": " + JsonValue(f.what) + ", \"mend\": " + JsonValue(f.mend) + "}";
    }
    text += std::string(d.findings.empty() ? "" : "\n  ") + "],\n  \"unseen\": [";
    for (size_t i = 0; i < d.unseen.size(); ++i)
        text += (i ? ", " : "") + JsonString(d.unseen[i]);
    // something_wrong is the same test the text uses for its "No problem found" line.
    return text + "],\n  \"something_wrong\": " + (SomethingWrong(d) ? "true" : "false") + "\n}\n";
}

std::string PortlessAdaptersText(const Diagnosis& d) {
    std::string text;
    for (const UsbAdapter& adapter : d.adapters) {
        if (!adapter.ports.empty()) continue;
        // The adapter's line under the paths of the ports, its finding below it.
        const std::string noPort = Tr("Doctor", "no port");
        // The adapter's line follows the translated "no port" and two spaces. Its finding, if any,
        // is indented by that prefix's width so it starts under the adapter's name.
        text += noPort + "  " + AdapterLine(adapter) + "\n";
        if (const Finding* finding = FindingOf(d, adapter)) {
            text += std::string(Width(noPort) + 2, ' ') + OneLine(*finding) + "\n";
        }
    }
    return text;
}

std::vector<std::string> PortlessAdaptersJson(const Diagnosis& d) {
    std::vector<std::string> objects;
    for (const UsbAdapter& a : d.adapters) {
        if (!a.ports.empty()) continue;
        const Finding* finding = FindingOf(d, a);
        // Each string holds the members of one object without its braces, in the shape of a port's
        // object: path and stable_name are null and the description is fixed English text.
        objects.push_back(
            "\"path\": null, \"description\": " + JsonValue("USB serial adapter without a port") +
            ", \"maker\": " + JsonValue(a.maker) + ", \"model\": " + JsonValue(a.model) +
            ", \"serial_number\": " + JsonValue(a.serialNumber) + ", \"usb_id\": " + JsonValue(a.usbId) +
            ", \"stable_name\": null, \"chip\": " + JsonValue(a.chip) + ", \"place\": " + JsonValue(a.place) +
            ", \"driver\": " + JsonValue(a.driver) + ", \"problem\": " +
            (finding ? JsonString(ProblemCode(finding->problem)) : "null") +
            ", \"finding\": " + (finding ? JsonString(OneLine(*finding, true)) : "null"));
    }
    return objects;
}

std::string PortlessReason(const Diagnosis& d, const std::string& place, bool english) {
    // Only an adapter at exactly that place and with no ports is considered. The first one with a
    // finding gives the reason, in English when english is set; if none has one, the result is an
    // empty string.
    for (const UsbAdapter& adapter : d.adapters) {
        if (adapter.place != place || !adapter.ports.empty()) continue;
        if (const Finding* finding = FindingOf(d, adapter)) return OneLine(*finding, english);
    }
    return "";
}
