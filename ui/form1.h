// The one window: the log, the three button panels and the status strip, with a handler for
// every control. The console operations run on the window's thread; a transfer runs in a worker
// thread (DLThread, RDThread) that reaches the window only through Synchronize.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "ui/velt_status_bar.h"

class DLThread;
class RDThread;
class FileOfBytes;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The components, in the order the window holds them.
    QPlainTextEdit* Log;
    TVeltStatusBar* VeltStatusBar1;
    QFrame* Panel1;
    QPushButton* BInit;
    QPushButton* BLoad;
    QPushButton* BErase;
    QPushButton* BRestart;
    QFrame* Panel2;
    QComboBox* ComBox;
    QCheckBox* CSVEC;
    QComboBox* CHBox;
    QCheckBox* CCHang;
    QFrame* Panel3;
    QPushButton* BSave;
    QPushButton* BDl;
    QPushButton* Babort;
    QProgressBar* Gauge1;
    QLabel* Label1;
    QLabel* PCon;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;
    QTimer* Timer1;

    // Start-up: lists the ports and opens the first one, or the first of portNames when names
    // are given (each added to the selector when it is not listed). Raises "Port not open!"
    // when the open fails.
    void FormCreate(const QStringList& portNames);
    void FormCreate(const QString& portName = QString());
    void ComBoxChange();
    void BInitClick();
    void BEraseClick();
    void BRestartClick();
    void BLoadClick();
    void BSaveClick();
    void BDlClick();
    void BabortClick();
    void AppException(const std::exception& error);
    void Timer1Timer();

    // The busy state and what the workers have the window do for them.
    void SetBusy();
    void SetIdle();
    void LogWorkerMessage();
    void ShowTransferProgress();
    void SendFinished();
    void ReceiveFinished();
    // The progress bar's maximum: the size of the file being transferred.
    void SetGaugeMaximum(uint32_t size);

    // Adds one line (bytes from the line included) to the log and keeps the end in view.
    void AddLogLine(const std::string& text);

    // Ends a running worker and a waiting console operation, so that the program can exit
    // without a hang: called when the window closes.
    void StopEverything();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    class ConsoleHostImpl;
    void BuildControls();
    void ConnectHandlers();
    std::array<QWidget*, 7> BusySet() const;
    void ShowPortState(bool open);
    // Disables the controls that would start another port operation while a console
    // operation waits; the destructor of the returned guard restores them.
    class ConsoleBusy;

    // Stops a running worker and waits for it, the window's events going on meanwhile.
    template <typename Worker>
    void StopWorker(Worker* worker);

    // Shows the worker's progress count when it has changed; run by progressTimer_ while busy.
    void ShowNewProgress();

    bool closing_ = false;
    QTimer* progressTimer_;
    uint32_t shownProgress_ = 0;
    std::unique_ptr<DLThread> sendWorker_;
    std::unique_ptr<RDThread> receiveWorker_;
};

// The window, once created.
extern TForm1* Form1;
