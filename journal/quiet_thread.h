// A thread of the journal's own that takes no signals: which thread handles Ctrl-C is the
// program's choice (trovelin-cli blocks it in its threads and waits for it in one), and a
// thread started before that choice must not take the signal's default end in its place. A
// write into a pipe whose reader has gone then fails with EPIPE instead of ending the program.
#pragma once

#include <functional>
#include <thread>

std::thread QuietThread(std::function<void()> body);
