#include "cli/doctor_report.h"

#include <algorithm>

#include "cli/port_listing.h"

namespace {

std::string JsonValue(const std::string& text) {
    return text.empty() ? "null" : JsonString(text);
}

std::string AdapterLine(const UsbAdapter& adapter) {
    std::string line = AdapterName(adapter) + ": ";
    if (adapter.ports.empty()) line += "no port";
    for (size_t i = 0; i < adapter.ports.size(); ++i)
        line += (i ? ", " : "") + adapter.ports[i];
    line += adapter.driver.empty() ? ", no driver" : ", driver " + adapter.driver;
    if (!adapter.driverVersion.empty()) line += " " + adapter.driverVersion;
    if (adapter.problemCode) line += ", problem code " + std::to_string(adapter.problemCode);
    std::string product = adapter.maker;
    if (!adapter.model.empty()) product += (product.empty() ? "" : " ") + adapter.model;
    if (!product.empty()) line += " (" + product + ")";
    return TerminalText(line);
}

// The finding about the adapter in place, if it has one.
const Finding* FindingOf(const Diagnosis& diagnosis, const UsbAdapter& adapter) {
    const std::string name = AdapterName(adapter);
    for (const Finding& finding : diagnosis.findings)
        if (finding.adapter == name && finding.port.empty()) return &finding;
    return nullptr;
}

std::string OneLine(const Finding& finding) {
    return TerminalText(finding.what + (finding.mend.empty() ? "" : " Mend: " + finding.mend));
}

}  // namespace

bool IsWarning(Problem problem) {
    return problem == Problem::ModemManager || problem == Problem::Brltty ||
           problem == Problem::Console;
}

bool SomethingWrong(const Diagnosis& diagnosis) {
    return std::any_of(diagnosis.findings.begin(), diagnosis.findings.end(),
                       [](const Finding& f) { return !IsWarning(f.problem); });
}

std::string DiagnosisText(const Diagnosis& d) {
    std::string text;
    if (d.adapters.empty()) {
        text += "No USB serial adapter found.\n";
    } else {
        text += "USB serial adapters:\n";
        for (const UsbAdapter& adapter : d.adapters)
            text += "  " + AdapterLine(adapter) + "\n";
    }
    text += "\n";
    if (!SomethingWrong(d))
        text += d.findings.empty() ? "No problem found.\n" : "No problem found; only the warnings below.\n";
    for (const Finding& finding : d.findings) {
        text += std::string(IsWarning(finding.problem) ? "Warning" : "Problem") + " (" +
                ProblemCode(finding.problem) + "): " + TerminalText(finding.what) + "\n";
        if (!finding.mend.empty()) text += "  Mend: " + TerminalText(finding.mend) + "\n";
    }
    for (const std::string& unseen : d.unseen)
        text += "Not seen here: " + unseen + "\n";
    return text;
}

std::string DiagnosisJson(const Diagnosis& d) {
    std::string text = "{\n  \"adapters\": [";
    for (size_t i = 0; i < d.adapters.size(); ++i) {
        const UsbAdapter& a = d.adapters[i];
        std::string ports;
        for (size_t k = 0; k < a.ports.size(); ++k)
            ports += (k ? ", " : "") + JsonString(a.ports[k]);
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
    return text + "],\n  \"something_wrong\": " + (SomethingWrong(d) ? "true" : "false") + "\n}\n";
}

std::string PortlessAdaptersText(const Diagnosis& d) {
    std::string text;
    for (const UsbAdapter& adapter : d.adapters) {
        if (!adapter.ports.empty()) continue;
        text += "no port  " + AdapterLine(adapter) + "\n";
        if (const Finding* finding = FindingOf(d, adapter)) text += "         " + OneLine(*finding) + "\n";
    }
    return text;
}

std::vector<std::string> PortlessAdaptersJson(const Diagnosis& d) {
    std::vector<std::string> objects;
    for (const UsbAdapter& a : d.adapters) {
        if (!a.ports.empty()) continue;
        const Finding* finding = FindingOf(d, a);
        objects.push_back(
            "\"path\": null, \"description\": " + JsonValue("USB serial adapter without a port") +
            ", \"maker\": " + JsonValue(a.maker) + ", \"model\": " + JsonValue(a.model) +
            ", \"serial_number\": " + JsonValue(a.serialNumber) + ", \"usb_id\": " + JsonValue(a.usbId) +
            ", \"stable_name\": null, \"chip\": " + JsonValue(a.chip) + ", \"place\": " + JsonValue(a.place) +
            ", \"driver\": " + JsonValue(a.driver) + ", \"problem\": " +
            (finding ? JsonString(ProblemCode(finding->problem)) : "null") +
            ", \"finding\": " + (finding ? JsonString(OneLine(*finding)) : "null"));
    }
    return objects;
}

std::string PortlessReason(const Diagnosis& d, const std::string& place) {
    for (const UsbAdapter& adapter : d.adapters) {
        if (adapter.place != place || !adapter.ports.empty()) continue;
        if (const Finding* finding = FindingOf(d, adapter)) return OneLine(*finding);
    }
    return "";
}
