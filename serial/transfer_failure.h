// How a blocking transfer fails, the same on every platform; not for callers.
#pragma once

#include "serial/exceptions.h"
#include "text/translate.h"

enum class Direction { Write, Read };

inline std::string RefusalText(Direction direction) {
    return direction == Direction::Write ? Tr("Port", "Error write to com port")
                                         : Tr("Port", "ReadFailed");
}

// The port refused the transfer (the handle is not an open port).
[[noreturn]] inline void Refuse(Direction direction) {
    throw Exception(RefusalText(direction));
}

// The device went away under the request (an adapter pulled out).
[[noreturn]] inline void Gone(Direction direction) {
    throw EPortGone(RefusalText(direction));
}
