// Filled in by the Windows reading of the device manager's records.
#include "doctor/doctor.h"

Diagnosis Diagnose() {
    return {};
}

Diagnosis DiagnosePort(const std::string&) {
    return {};
}
