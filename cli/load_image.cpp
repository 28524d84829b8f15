/*
 * Prepares and runs a load on one port. OpenImage opens and checks the file once, then reads its
 * size, fingerprint and what the record knows of it, returning an exit status instead when it
 * cannot. LoadInto optionally runs a recorded init, logs those lines, writes the load command and
 * sends the file's blocks. Attempt turns the port's exceptions into a false result.
 */
#include "cli/load_image.h"

#include "cli/interrupt.h"
#include "console/boot_console.h"
#include "console/log_text.h"
#include "console/plain_host.h"
#include "journal/image_history.h"
#include "journal/sha256.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "transfer/image_check.h"
#include "transfer/load_command.h"
#include "transfer/send_file.h"
#include "text/translate.h"

std::variant<Image, int> OpenImage(const Arguments& a, const std::string& stateFolder,
                                   Output& out) {
    Image image;
    image.file = std::make_unique<FileOfBytes>();
    image.file->Assign(a.file);
    if (!image.file->OpenForReading()) {
        out.Fail(image.file->Error());
        return ExitCannotOpen;
    }
    const int64_t size = image.file->Size();
    if (size < 0) {
        out.Fail(image.file->Error());
        return ExitFailed;
    }
    const ImageCheck check = CheckImageFile(a.file, static_cast<uint64_t>(size));
    if (!check.Ok()) {
        // A refusal that --force cannot override always fails. An overridable one fails unless
        // --force was given; then its line is kept in forced, to be logged.
        if (!check.overridable || !a.force) {
            out.Fail(check.line);
            if (check.overridable)
                out.Fail(Tr("Cli", "if it is the image all the same, load it with --force"));
            return ExitCannotOpen;
        }
        image.forced = Fill(Tr("Cli", "%1; --force loads it all the same"), {check.line});
    }
    // Narrowed to 32 bits only after the check, which refuses a size too large to announce.
    image.size = static_cast<uint32_t>(size);
    image.fingerprint = FingerprintOfFile(a.file, image.sha256);
    // Read once, before this run records anything: each port of a parallel load tells the same.
    image.history = LoadHistoryLineFrom(stateFolder, image.sha256);
    return image;
}

namespace {

// "init" before a load, recorded as the window's Init boot is. An error of the port ends it as
// a failure (or as aborted, after Ctrl-C) and passes.
bool RecordedInit(int port, const std::string& portName, CliReport& report, Journal& journal) {
    PlainConsoleHost host([&report](const std::string& line) { report.Log(line); }, Interrupted);
    JobRecord record = BeginJob("Init boot", portName);
    // Ends and journals the init's record whether InitBoot returns or throws.
    const auto end = [&](bool ok, const std::string& why) {
        EndJob(record, ok, Interrupted(), why);
        journal.Record(record);
    };
    try {
        const bool ok = InitBoot(port, host);
        end(ok, LastShownLine(report.LastLine()));
        return ok;
    } catch (const Exception& error) {
        end(false, error.what());
        // Rethrown, so the caller's Attempt reports the error; the init's record is already
        // written.
        throw;
    }
}

}  // namespace

bool LoadInto(int port, const std::string& portName, const Arguments& a, FileOfBytes& file,
              const Image& image, CliReport& report, Journal& journal) {
    // A failed init ends the load before any of its lines is logged or its command written.
    if (a.init && !RecordedInit(port, portName, report, journal)) return false;

    const uint32_t size = image.size;
    if (!image.forced.empty()) report.Log(image.forced);
    report.Log(image.fingerprint);
    if (!image.history.empty()) report.Log(image.history);
    const LoadMode mode = LoadModeFor(a.svec, a.changhong.has_value());
    const std::string line = LoadCommandLine(mode, a.changhong.value_or(""), size);
    // Chdataimg logs its own entry before the write; the other modes log the exact line after it.
    if (mode == LoadMode::Chdataimg) report.Log(LoadCommandLogEntry(mode, line));
    PortWriteText(port, line);
    if (mode != LoadMode::Chdataimg) report.Log(line);

    report.AnnouncedSize(size);
    return SendFile(port, file, size, report, a.timeout);
}

bool Attempt(const std::function<bool()>& operation,
             const std::function<void(const std::string&)>& failed) {
    try {
        return operation();
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        failed(error.what());
    }
    return false;
}
