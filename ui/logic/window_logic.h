// The window's behaviour, once for every view: start-up and the port selector, the console
// buttons, the transfers with their worker threads, the busy state, what the workers hand over,
// the error box. It knows no toolkit: it asks its WindowView to draw and to wait, and the view
// routes the operator's events here.
//
// Everything here runs on the window's thread, except what the workers do (workers.h). The
// window's events are processed only inside the waits of "Init boot" and "ERASE", never inside
// a hand-over, a finished handler, or anything that starts or stops a transfer.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "serial/port_info.h"
#include "serial/port_watch.h"
#include "transfer/file_of_bytes.h"
#include "transfer/load_command.h"
#include "ui/logic/hand_over.h"
#include "ui/logic/language_choice.h"
#include "ui/logic/window_view.h"
#include "ui/logic/workers.h"

class WindowLogic {
  public:
    // stateFolder: where the log and the record of jobs are kept, as the command line chose it;
    // empty for the usual place (journal/state_folder.h).
    explicit WindowLogic(WindowView& view, const std::string& stateFolder = {});
    // Closes as FormClose does.
    ~WindowLogic();
    WindowLogic(const WindowLogic&) = delete;
    WindowLogic& operator=(const WindowLogic&) = delete;

    // What a view routes here. None of them throws: an error that escapes the handler goes to
    // AppException.
    void Created(const std::vector<std::string>& portNames);  // FormCreate
    void Clicked(Control control);                            // a button's handler
    void Changed(Control control);                            // ComBoxChange
    void TimerFired(Timer timer);
    void LogMenuChosen(LogMenu item);
    void LanguageMenuChosen(const std::string& code);  // a language of the log's menu
    void FilesDropped(const std::vector<std::string>& paths);  // onto the window
    void Closing();  // FormClose

    // The handlers. Errors escape them.
    //
    // Start-up: starts Timer1, lists the ports and opens the first one that is not the system's
    // console, or the first of portNames when names are given (each added to the selector when
    // it is not listed). "Port not open!" when the open fails, or when every port listed is the
    // console.
    void FormCreate(const std::vector<std::string>& portNames = {});
    // Closes the port and opens the one the selector names.
    void ComBoxChange();
    void BInitClick();
    void BEraseClick();
    void BRestartClick();
    void BabortClick();
    void BLoadClick();
    // Files dropped onto the window: one file is loaded as if "Load to IRD"'s dialog had
    // chosen it, while the window is idle. Refused with a log line while a transfer or a
    // console operation runs, and for more than one file or a folder.
    void FileDropped(const std::vector<std::string>& paths);
    void BSaveClick();
    void BDlClick();
    void Timer1Timer();
    // The log's menu: the log's lines into a file the operator chooses (UTF-8, LF); the folder
    // of the daily log files opened in the file manager (made first if it is not there yet).
    void SaveLogClick();
    void OpenLogFolderClick();
    // The language menu beside them: the choice is remembered for the next start, and the log
    // says so. ShownLanguage is the one the menu marks: the remembered choice, else the one
    // spoken now.
    void LanguageChosen(const std::string& code);
    std::string ShownLanguage();
    // The error box for an error that escaped a handler: its message, with a full stop added
    // when the last character sorts after "."; EAbort is never shown.
    void AppException(const std::exception& error);
    // The window closes: a waiting console operation ends, a running worker is stopped and
    // waited for (its port request aborted, its hand-overs cancelled), without processing
    // events. Nothing of the window is used afterwards.
    void FormClose();

    // The busy state and what the workers have the window do for them.
    void SetBusy();
    void SetIdle();
    // A line a worker handed over, added to the log.
    void LogWorkerMessage(const std::string& line);
    void ShowTransferProgress();
    void SendFinished();
    void ReceiveFinished();
    // The progress bar's maximum: the size of the file being transferred.
    void SetGaugeMaximum(uint32_t size);
    // A transfer found the open port's device gone: the port is closed (once no operation
    // uses it) and the window waits for the same adapter (port_follow.cpp).
    void ShowPortGone();

    // The port list follows the machine. PortsChanged reads the list again; the watch (or, on
    // Windows, the view on WM_DEVICECHANGE) calls it. PortsNow takes the list as it is now:
    // the selector's entries follow it, the open port's device that left it has gone, and the
    // adapter waited for that is back is opened again.
    void PortsChanged();
    void PortsNow(const std::vector<PortInfo>& ports);

    // Adds a line to the log: UTF-8 text, with bytes from the line in it shown as display text.
    void AddLogLine(const std::string& bytes);

    // The machine's serial ports, and the watch that says when they may have changed; tests
    // choose their own, and a view that hears of device changes itself has no watch.
    std::function<std::vector<PortInfo>()> ListPorts;
    std::function<std::unique_ptr<PortWatch>(std::function<void()> changed)> WatchPorts;
    // Why a port would not open or went away, as one or two log lines (the doctor's finding;
    // none when nothing is known). Reads the system, opens nothing; tests choose their own.
    std::function<std::vector<std::string>(const std::string& port)> FindingLines;
    // How long a returned adapter's port is tried before the window says why it fails: udev
    // may give its node its group a moment after the node appeared.
    std::chrono::milliseconds ReopenSpan{3000};
    // How long a port whose transfer found its device gone may stay listed before it is tried
    // again: a pulled adapter leaves the list well within it, a device whose driver merely
    // ended the transfer does not.
    std::chrono::milliseconds StillListedWait{2000};

    // Where the window's choice of language is kept; the view sets it (none: not kept).
    RememberedLanguage* Remembered = nullptr;
    // Where the dialogs' folders are kept; the view sets it (none: not kept).
    RememberedFolders* Folders = nullptr;

    // The settings of the file dialogs.
    const FileDialogSettings OpenDialog1;
    const FileDialogSettings SaveDialog1;
    const FileDialogSettings SaveLogDialog;

    // The running worker's count of bytes: written by it after each block and looked at by the
    // window.
    std::atomic<uint32_t> TransferProgress{0};
    // The file being sent: opened by "Load to IRD", closed by SendFinished.
    std::string LoadFileName;
    FileOfBytes LoadFile;
    // The file to receive into: chosen by "Save as...", which changes nothing. A receive puts
    // the whole image in its place (transfer/replacing_file.h); the file is never held open.
    std::string SaveFileName;
    FileOfBytes SaveFile;
    // The last worker of each kind started; kept after it ends, for "Abort".
    std::unique_ptr<DLThread> SendWorker;
    std::unique_ptr<RDThread> ReceiveWorker;

    // What the running worker has told of its transfer: written by the worker, read by the
    // window once it has joined the worker.
    struct TransferTally {
        uint64_t bytes = 0;
        unsigned retries = 0;
        std::string lastLine;
        std::chrono::steady_clock::time_point started{}, lastBlock{};
    };

  private:
    friend class WindowReport;
    class ConsoleHostImpl;
    class ConsoleBusy;

    // Runs a handler; what escapes it goes to the error box.
    template <typename Handler>
    void Guard(Handler&& handler);
    void ShowPortState(bool open);
    void OpenPortNamed(const std::string& name);
    void EnableBusySet(bool enabled);
    // Shows the worker's progress count when it has changed; run by the progress poll.
    void ShowNewProgress();
    void ShowGauge(uint32_t position, uint32_t maximum);
    void StopWorker(TransferWorker* worker);
    // Load to IRD once the file is chosen: open it, announce it, start the worker.
    // Load to IRD with its file named: record, checks, start.
    void LoadChosen(const std::string& file);
    // Load to IRD once the file is chosen: open it, check it (a content refusal asks whether
    // to load anyway), announce it, start the worker. False when the operator said no.
    bool StartLoad(LoadMode mode, const std::string& base);
    // The dialog's folder remembered, when it still is one; empty for the dialog's default.
    std::string DialogFolderOf(DialogFolder which);
    // The folder of file kept for the dialog's next opening; a store that fails is no error.
    void RememberFolderOf(DialogFolder which, const std::string& file);
    // Runs a console job and records it, however it ends.
    template <typename Job>
    void RecordedConsoleJob(const char* operation, Job&& job);
    // Ends the running transfer's record and appends it.
    void RecordTransfer(const TransferWorker& worker, const std::string& sha256);
    // The port selector's entries: the listed ports, then the names given at start-up.
    void ShowPortList();
    // A console's entry carries a mark, which the name it stands for does not: the selector's
    // text is mapped to the port's name before it is opened, and back when it is shown.
    std::string EntryOf(const std::string& name) const;
    static std::string NameOf(const std::string& entry);
    // What start-up opens when no name is given: the first port listed that is not the
    // console; null when there is none.
    const PortInfo* FirstToOpen() const;
    // The lines of the doctor's finding for port, after the line that says it failed.
    void LogFindings(const std::string& port);

    // Following the open port's adapter (port_follow.cpp, which tells the states).
    enum class Follow { Nothing, Present, Gone, Left, Reopening, Refused };
    void ReadPorts();
    // The port just opened is followed when the list shows its device.
    void FollowOpened(const std::string& name);
    void FollowOpenPort();
    void FollowReading(const std::vector<PortInfo>& before);
    void Went(Follow next);
    void AwaitAdapter(const std::vector<PortInfo>& before);
    // The port is no longer used by an operation: a gone one is closed.
    void PortFree();
    void CloseGonePort();
    void FollowTimer();
    void StartReopening();
    // Opens the returned adapter's port; never throws.
    void TryReopen();
    void StopFollowing();

    WindowView& view_;
    HandOver handOver_;
    bool closing_ = false;
    int timer1Interval_ = 10000;
    std::string portName_;  // the port last opened
    std::string lastLogLine_;
    Journal journal_;
    JobRecord transferRecord_;  // of the running or last transfer
    TransferTally tally_;
    std::vector<PortInfo> listed_;          // the ports as last read
    std::vector<std::string> givenNames_;   // named at start-up; kept in the selector
    std::vector<std::string> shownList_;    // the selector's entries
    std::unique_ptr<PortWatch> watch_;
    std::atomic<bool> changePosted_{false}; // one reading for a burst of notices
    bool portInUse_ = false;                // a transfer or a console wait has the port
    std::string openedDevice_;              // the device the last open reached
    Follow follow_ = Follow::Nothing;
    PortInfo adapter_;         // the followed adapter, as last listed
    AdapterFinder adapters_;   // what the readings taught of shared serial numbers
    std::chrono::steady_clock::time_point goneAt_, reopenUntil_;
    uint32_t shownProgress_ = 0;
    uint32_t gaugePosition_ = 0;
    uint32_t gaugeMaximum_ = 100;
};

// The text the error box shows for error; none for EAbort.
std::optional<std::string> ErrorBoxText(const std::exception& error);
