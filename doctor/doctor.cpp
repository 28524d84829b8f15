#include "doctor/doctor.h"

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
    return "unknown";
}

std::string AdapterName(const UsbAdapter& adapter) {
    const std::string where = adapter.place.empty() ? "" : " in USB port " + adapter.place;
    return (adapter.chip.empty() ? "USB serial adapter" : adapter.chip) + " (USB id " +
           adapter.usbId + ")" + where;
}

std::vector<std::string> PortFindingLines(const std::string& port) {
    std::vector<std::string> lines;
    for (const Finding& finding : DiagnosePort(port).findings) {
        if (lines.size() == 2) break;
        lines.push_back(finding.mend.empty() ? finding.what
                                             : Fill(Tr("Doctor", "%1 Mend: %2"), {finding.what, finding.mend}));
    }
    return lines;
}
