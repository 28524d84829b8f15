// Load to IRD, Save as..., Load from IRD: the start of a transfer, the busy state, and what the
// workers have the window show.
#include <QCoreApplication>
#include <QScrollBar>
#include <climits>

#include "console/log_text.h"
#include "serial/exceptions.h"
#include "serial/port.h"
#include "transfer/load_command.h"
#include "ui/form1.h"
#include "ui/platform_hooks.h"
#include "ui/workers.h"

void TForm1::BLoadClick() {
    LoadFileName.clear();
    QString chosen = hooks::RunFileDialog(*OpenDialog1);
    if (chosen.isEmpty()) return;
    LoadFileName = chosen.toStdString();
    const std::string base = CHBox->currentText().toStdString();

    LoadFile.Assign(LoadFileName);
    if (!LoadFile.OpenForReading()) throw Exception(LoadFile.Error());
    const int64_t size = LoadFile.Size();
    if (size < 0 || size > UINT32_MAX) {
        std::string why = size < 0 ? LoadFile.Error()
                                   : "\"" + LoadFileName +
                                         "\" is too large to load: " + std::to_string(size) +
                                         " bytes, at most 4 GiB - 1";
        LoadFile.Close();
        throw Exception(why);
    }
    SetGaugeMaximum(static_cast<uint32_t>(size));

    const LoadMode mode = LoadModeFor(CSVEC->isChecked(), CCHang->isChecked());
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
    sendWorker_ = std::make_unique<DLThread>(static_cast<uint32_t>(size));
    SendWorker = sendWorker_.get();
    connect(SendWorker, &QThread::finished, this, &TForm1::SendFinished);
    SendWorker->start(QThread::HighestPriority);
}

void TForm1::BSaveClick() {
    // A cancel keeps the earlier choice, and its file, as they are.
    QString chosen = hooks::RunFileDialog(*SaveDialog1);
    if (chosen.isEmpty()) return;
    SaveFileName = chosen.toStdString();
    SaveFile.Assign(SaveFileName);
    if (!SaveFile.CreateEmpty()) throw Exception(SaveFile.Error());
}

void TForm1::BDlClick() {
    if (SaveFileName.empty()) return;
    AddLogLine("Select in reciever menu \"Transfer programm\"");
    SetBusy();
    receiveWorker_ = std::make_unique<RDThread>();
    ReceiveWorker = receiveWorker_.get();
    connect(ReceiveWorker, &QThread::finished, this, &TForm1::ReceiveFinished);
    ReceiveWorker->start(QThread::HighestPriority);
}

// The controls a running worker keeps off, in the order they are switched.
std::array<QWidget*, 7> TForm1::BusySet() const {
    return {BInit, BRestart, BLoad, BErase, BSave, ComBox, BDl};
}

void TForm1::SetBusy() {
    for (QWidget* control : BusySet())
        control->setEnabled(false);
    shownProgress_ = TransferProgress;
    progressTimer_->start();
}

void TForm1::SetIdle() {
    for (QWidget* control : BusySet())
        control->setEnabled(true);
    progressTimer_->stop();
    ShowNewProgress();  // the last count of the transfer
}

void TForm1::ShowNewProgress() {
    if (TransferProgress == shownProgress_) return;
    shownProgress_ = TransferProgress;
    ShowTransferProgress();
}

void TForm1::LogWorkerMessage() {
    AddLogLine(WorkerMessage);
    QCoreApplication::processEvents();
}

void TForm1::ShowTransferProgress() {
    Label1->setText(QString::fromStdString(HexText(TransferProgress)));
    Gauge1->setValue(static_cast<int>(std::min<uint32_t>(TransferProgress, Gauge1->maximum())));
    QCoreApplication::processEvents();
}

void TForm1::SetGaugeMaximum(uint32_t size) {
    // A maximum of 0 would turn the bar into a busy indicator: an empty file shows 0 % instead.
    Gauge1->setMaximum(static_cast<int>(std::clamp<uint32_t>(size, 1, INT_MAX)));
}

void TForm1::SendFinished() {
    SetIdle();
    LoadFile.Close();
    if (!closing_) hooks::Beep();
}

void TForm1::ReceiveFinished() {
    SetIdle();
    SaveFile.Close();
    if (!closing_) hooks::Beep();
}

void TForm1::AddLogLine(const std::string& text) {
    Log->appendPlainText(QString::fromStdString(DisplayText(text)));
    Log->verticalScrollBar()->setValue(Log->verticalScrollBar()->maximum());
}

template <typename Worker>
void TForm1::StopWorker(Worker* worker) {
    if (!worker || worker->isFinished()) return;
    try {
        AbortPortIo(PortHandle);
    } catch (const Exception&) {
    }
    worker->requestInterruption();
    // The worker may be waiting for the window to show a report: keep the events going.
    while (!worker->wait(10))
        QCoreApplication::processEvents();
}

void TForm1::StopEverything() {
    closing_ = true;
    StopWorker(SendWorker);
    StopWorker(ReceiveWorker);
}
