#include "cli/load_image.h"

#include "cli/interrupt.h"
#include "console/boot_console.h"
#include "console/plain_host.h"
#include "journal/sha256.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "transfer/load_command.h"
#include "transfer/send_file.h"

std::variant<Image, int> OpenImage(const std::string& path, Output& out) {
    Image image;
    image.file = std::make_unique<FileOfBytes>();
    image.file->Assign(path);
    if (!image.file->OpenForReading()) {
        out.Error("trovelin-cli: " + image.file->Error());
        return ExitCannotOpen;
    }
    const int64_t size = image.file->Size();
    if (size < 0 || size > UINT32_MAX) {
        out.Error("trovelin-cli: " +
                  (size < 0 ? image.file->Error() : "\"" + path + "\" is too large to load"));
        return ExitFailed;
    }
    image.size = static_cast<uint32_t>(size);
    image.fingerprint = FingerprintOfFile(path, image.sha256);
    return image;
}

bool LoadInto(int port, const Arguments& a, FileOfBytes& file, const Image& image,
              CliReport& report) {
    PlainConsoleHost host([&report](const std::string& line) { report.Log(line); }, Interrupted);
    if (a.init && !InitBoot(port, host)) return false;

    const uint32_t size = image.size;
    report.Log(image.fingerprint);
    const LoadMode mode = LoadModeFor(a.svec, a.changhong.has_value());
    const std::string line = LoadCommandLine(mode, a.changhong.value_or(""), size);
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
