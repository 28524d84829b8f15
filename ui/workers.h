// The two worker threads and the values they share with the window.
//
// A worker does all the port input and output of one transfer. It reaches the window only
// through its thread: each log line is handed over with Synchronize, and the worker waits until
// the window has shown it. A progress count is only stored: the window looks at it several
// times a second while it is busy and once more when it turns idle, so that neither a paint nor
// a wake-up of the window's thread falls into the line's turn-round after each block. Its end
// reaches the window through QThread::finished (SendFinished, ReceiveFinished).
#pragma once

#include <QThread>
#include <atomic>
#include <cstdint>
#include <string>

#include "transfer/file_of_bytes.h"

// The last log line and progress count a worker handed over.
extern std::string WorkerMessage;
extern std::atomic<uint32_t> TransferProgress;

// The file being sent, opened by "Load to IRD", closed by SendFinished.
extern std::string LoadFileName;
extern FileOfBytes LoadFile;
// The file to receive into, chosen and emptied by "Save as...", closed by ReceiveFinished.
extern std::string SaveFileName;
extern FileOfBytes SaveFile;

// Sends LoadFile to the boot loader.
class DLThread : public QThread {
    Q_OBJECT
  public:
    explicit DLThread(uint32_t size) : size_(size) {}
    // True when the boot loader acknowledged the end and showed its prompt.
    bool Completed() const { return completed_; }

  protected:
    void run() override;

  private:
    uint32_t size_;
    bool completed_ = false;
};

// Receives a source receiver's image into SaveFile.
class RDThread : public QThread {
    Q_OBJECT
  public:
    // True when SaveFile holds the whole announced image.
    bool Completed() const { return completed_; }

  protected:
    void run() override;

  private:
    bool completed_ = false;
};

// The last worker of each kind started; they stay after they end, for "Abort".
extern DLThread* SendWorker;
extern RDThread* ReceiveWorker;
