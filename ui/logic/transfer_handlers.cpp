// Load to IRD, Save as..., Load from IRD: the start of a transfer, the busy state, what the
// workers have the window show, and their finished handlers.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "console/log_text.h"
#include "journal/image_history.h"
#include "journal/sha256.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "journal/file_names.h"
#include "transfer/image_check.h"
#include "transfer/load_command.h"
#include "text/translate.h"
#include "transfer/replacing_file.h"
#include "ui/logic/window_logic.h"
#include "ui/logic/window_report.h"

namespace {

// The controls a running worker keeps off, in the order they are switched.
constexpr Control BusySet[] = {Control::BInit, Control::BRestart, Control::BLoad, Control::BErase,
                               Control::BSave, Control::ComBox,   Control::BDl};

// Something is there under the name, a link to nothing included.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(path), error));
}

// The file a dialog's answer names. A name without an extension gets the default one, except
// that what exists under the name as typed is taken as it is: firmware images often have no
// extension, and a device never has one. A file to open is also taken as typed when the
// extended name does not exist either, so that the error names what was typed.
std::string ChosenFile(const std::string& answer, const FileDialogSettings& dialog) {
    if (PathOf(answer).has_extension() || Exists(answer)) return answer;
    const std::string extended = answer + "." + dialog.defaultExtension;
    const bool opening = dialog.kind == FileDialogSettings::Kind::Open;
    return opening && !Exists(extended) ? answer : extended;
}

}  // namespace

void WindowLogic::BLoadClick() {
    LoadFileName.clear();
    const std::string answer = view_.ChooseFile(OpenDialog1, DialogFolderOf(DialogFolder::Load));
    if (answer.empty()) return;
    LoadChosen(ChosenFile(answer, OpenDialog1));
}

void WindowLogic::FileDropped(const std::vector<std::string>& paths) {
    if (portInUse_) {
        AddLogLine(Tr("Window", "Drop refused: the window is busy; wait until it is done or abort"));
        return;
    }
    if (paths.size() != 1) {
        AddLogLine(Tr("Window", "Drop refused: drop one file, the image to load"));
        return;
    }
    std::error_code error;
    if (std::filesystem::is_directory(PathOf(paths[0]), error)) {
        AddLogLine(Fill(Tr("Window", "Drop refused: \"%1\" is a folder; drop the image file itself"),
                        {paths[0]}));
        return;
    }
    LoadChosen(paths[0]);
}

void WindowLogic::LoadChosen(const std::string& file) {
    LoadFileName = file;
    const std::string base = view_.BaseText();
    const LoadMode mode =
        LoadModeFor(view_.Checked(Control::CSVEC), view_.Checked(Control::CCHang));
    transferRecord_ = BeginJob("Load to IRD", portName_);
    transferRecord_.mode = LoadModeText(mode, base);
    transferRecord_.file = LoadFileName;
    try {
        if (!StartLoad(mode, base)) return;  // the operator kept the file back: no job
    } catch (const std::exception& error) {
        // The load ends before its worker: recorded here, since no finished handler will run.
        EndJob(transferRecord_, false, dynamic_cast<const EAbort*>(&error), error.what());
        journal_.Record(transferRecord_);
        throw;
    }
    RememberFolderOf(DialogFolder::Load, LoadFileName);
}

bool WindowLogic::StartLoad(LoadMode mode, const std::string& base) {
    LoadFile.Assign(LoadFileName);
    if (!LoadFile.OpenForReading()) throw Exception(LoadFile.Error());
    const int64_t size = LoadFile.Size();
    if (size < 0) {
        const std::string why = LoadFile.Error();
        LoadFile.Close();
        throw Exception(why);
    }
    // Nothing goes to the line before the file is known to be worth sending. An empty or too
    // large file is refused outright; one that looks like something else than an image is
    // loaded only at the operator's word, since a real image may start like one.
    const ImageCheck check = CheckImageFile(LoadFileName, static_cast<uint64_t>(size));
    if (!check.Ok()) {
        if (!check.overridable) {
            LoadFile.Close();
            throw Exception(check.line);
        }
        AddLogLine(check.line);
        const bool anyway =
            view_.Ask(Fill(Tr("Dialogs", "%1.\n\nLoad this file into the receiver anyway?"),
                           {check.line}),
                      Tr("Dialogs", "Do not load"), Tr("Dialogs", "Load anyway"));
        if (!anyway) {
            LoadFile.Close();
            AddLogLine(Tr("Window", "The load was not started: nothing was sent to the receiver"));
            return false;
        }
        AddLogLine(Tr("Window", "Loading it anyway, as the operator chose"));
    }
    SetGaugeMaximum(static_cast<uint32_t>(size));

    // The image's fingerprint, before the boot loader is told of it, and what the record of
    // jobs knows of it; a file that cannot be hashed still loads.
    AddLogLine(FingerprintOfFile(LoadFileName, transferRecord_.sha256));
    const std::string before = LoadHistoryLineFrom(journal_.Folder(), transferRecord_.sha256);
    if (!before.empty()) AddLogLine(before);

    const std::string line = LoadCommandLine(mode, base, static_cast<uint32_t>(size));
    try {
        if (mode == LoadMode::Chdataimg) AddLogLine(LoadCommandLogEntry(mode, line));
        PortWriteText(PortHandle, line);
        if (mode != LoadMode::Chdataimg) AddLogLine(line);
    } catch (...) {
        LoadFile.Close();
        throw;
    }

    SetBusy();
    SendWorker = std::make_unique<DLThread>(handOver_, LoadFile, static_cast<uint32_t>(size));
    SendWorker->OnTerminate = [this] { SendFinished(); };
    SendWorker->Start(std::make_unique<WindowReport>(*this, *SendWorker));
    return true;
}

void WindowLogic::BSaveClick() {
    // The file chosen keeps what it holds until a whole image replaces it: choosing only asks
    // whether a receive may write it. A cancel, or a file that cannot be written, keeps the
    // earlier choice.
    const std::string answer = view_.ChooseFile(SaveDialog1, DialogFolderOf(DialogFolder::Save));
    if (answer.empty()) return;
    const std::string chosen = ChosenFile(answer, SaveDialog1);
    std::string why;
    if (!CanReceiveInto(chosen, why)) throw Exception(why);
    SaveFileName = chosen;
    SaveFile.Assign(SaveFileName);
    RememberFolderOf(DialogFolder::Save, SaveFileName);
}

std::string WindowLogic::DialogFolderOf(DialogFolder which) {
    if (!Folders) return {};
    std::string folder;
    try {
        folder = Folders->Read(which);
    } catch (const std::exception&) {
        return {};
    }
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(PathOf(folder), error)) return {};
    return folder;
}

void WindowLogic::RememberFolderOf(DialogFolder which, const std::string& file) {
    if (!Folders) return;
    std::error_code error;
    const auto path = std::filesystem::absolute(PathOf(file), error);
    if (error) return;
    try {
        Folders->Write(which, TextOf(path.parent_path()));
    } catch (const std::exception&) {
        // Only where the next dialog opens is lost: the load or the choice stands.
    }
}

void WindowLogic::BDlClick() {
    if (SaveFileName.empty()) return;
    transferRecord_ = BeginJob("Load from IRD", portName_);
    transferRecord_.file = SaveFileName;
    // Asked again: the file or its folder may have changed since it was chosen. Refused before
    // the source receiver is asked to start.
    std::string why;
    if (!CanReceiveInto(SaveFileName, why)) {
        EndJob(transferRecord_, false, false, why);
        journal_.Record(transferRecord_);
        throw Exception(why);
    }
    AddLogLine(Tr("Window", "Select in reciever menu \"Transfer programm\""));
    SetBusy();
    ReceiveWorker = std::make_unique<RDThread>(handOver_, SaveFileName);
    ReceiveWorker->OnTerminate = [this] { ReceiveFinished(); };
    ReceiveWorker->Start(std::make_unique<WindowReport>(*this, *ReceiveWorker));
}

void WindowLogic::EnableBusySet(bool enabled) {
    for (Control control : BusySet)
        view_.SetEnabled(control, enabled);
    portInUse_ = !enabled;
    if (enabled) PortFree();
}

void WindowLogic::SetBusy() {
    EnableBusySet(false);
    // The new transfer starts from nothing, not from where the last one ended. No worker runs
    // yet, so the count is the window's to set.
    TransferProgress = 0;
    shownProgress_ = 0;
    ShowTransferProgress();
    view_.StartTimer(Timer::ProgressPoll, 50);  // smooth to the eye, no round trip per block
}

void WindowLogic::SetIdle() {
    EnableBusySet(true);
    view_.StopTimer(Timer::ProgressPoll);
    ShowNewProgress();  // the last count of the transfer
}

void WindowLogic::ShowNewProgress() {
    if (TransferProgress == shownProgress_) return;
    shownProgress_ = TransferProgress;
    ShowTransferProgress();
}

void WindowLogic::LogWorkerMessage(const std::string& line) {
    AddLogLine(line);
}

void WindowLogic::ShowTransferProgress() {
    const uint32_t count = TransferProgress;
    view_.SetProgressText(HexText(count));
    ShowGauge(count, gaugeMaximum_);
}

void WindowLogic::SetGaugeMaximum(uint32_t size) {
    // A maximum of 0 would turn a bar into a busy indicator: an empty file shows 0 % instead.
    ShowGauge(gaugePosition_, std::clamp<uint32_t>(size, 1, INT_MAX));
}

void WindowLogic::ShowGauge(uint32_t position, uint32_t maximum) {
    // The bar keeps its position within its range, also when a smaller maximum comes.
    gaugeMaximum_ = maximum;
    gaugePosition_ = std::min(position, maximum);
    view_.SetGauge(static_cast<int>(gaugePosition_), static_cast<int>(gaugeMaximum_));
}

// A finished handler closes its worker's file before it gives the window back: whatever the
// idle window lets the operator start next finds its own file open.
void WindowLogic::SendFinished() {
    SendWorker->Join();
    LoadFile.Close();
    SetIdle();
    view_.Beep();
    RecordTransfer(*SendWorker, transferRecord_.sha256);
}

void WindowLogic::ReceiveFinished() {
    ReceiveWorker->Join();
    SetIdle();
    view_.Beep();
    // Asked before this receive is recorded, or the image would find itself.
    if (ReceiveWorker->Completed() && !ReceiveWorker->Sha256().empty()) {
        const std::string known =
            ReceivedImageLineFrom(journal_.Folder(), ReceiveWorker->Sha256());
        if (!known.empty()) AddLogLine(known);
    }
    RecordTransfer(*ReceiveWorker, ReceiveWorker->Sha256());
}

// After the window is given back: the record's write is no part of the transfer.
void WindowLogic::RecordTransfer(const TransferWorker& worker, const std::string& sha256) {
    JobRecord& record = transferRecord_;
    record.bytes = tally_.bytes;
    record.retries = tally_.retries;
    record.sha256 = sha256;
    const double seconds = std::chrono::duration<double>(tally_.lastBlock - tally_.started).count();
    record.rate = tally_.bytes > 0 && seconds > 0 ? tally_.bytes / seconds : 0;
    EndJob(record, worker.Completed(), worker.Terminated(), LastShownLine(tally_.lastLine));
    journal_.Record(record);
}
