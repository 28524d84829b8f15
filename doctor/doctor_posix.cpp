// Filled in by the Linux reading of sysfs, /proc and /dev.
#include "doctor/doctor.h"

Diagnosis Diagnose() {
    return {};
}

Diagnosis DiagnosePort(const std::string&) {
    return {};
}
