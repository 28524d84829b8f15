// The window, headless, through its real handlers: start-up and the port selector, the error
// box, the console buttons, a load and a receive on worker threads, Abort, closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "serial/exceptions.h"
#include "serial/port.h"
#include "support/files.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "transfer/load_command.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/platform_hooks.h"
#include "ui/workers.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

TApplication& App() {
    static int argc = 1;
    static char name[] = "trovelin";
    static char* argv[] = {name, nullptr};
    static TApplication* app = new TApplication(argc, argv);
    return *app;
}

// Keeps the window's events going until done() holds or the time is up.
template <typename Done>
bool ProcessUntil(Done done, std::chrono::milliseconds timeout = 30s) {
    const auto end = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        hooks::Reset();
        hooks::ShowErrorBox = [this](const QString& text) { boxes.push_back(text.toStdString()); };
        hooks::Beep = [this] { ++beeps; };
        hooks::RunFileDialog = [this](QFileDialog&) { return QString::fromStdString(chosenFile); };
        hooks::ListPorts = [this](std::vector<std::string>& list) {
            if (listFails) throw EIntError("Error get com port list");
            list.insert(list.end(), ports.begin(), ports.end());
        };
        SaveFileName.clear();
        form = std::make_unique<TForm1>();
    }
    void TearDown() override {
        form.reset();
        ClosePort(PortHandle);
        PortHandle = InvalidHandle;
        App().OnException = nullptr;
        hooks::Reset();
    }

    // Start-up as the program does it: errors go to the box.
    void Start(const QString& argument = QString()) {
        App().Guard([&] { form->FormCreate(argument); });
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const QString& line : form->Log->toPlainText().split('\n')) {
            lines.push_back(line.toStdString());
        }
        return lines;
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : LogLines()) {
            if (l == line) return true;
        }
        return false;
    }
    // Waits for a line of the virtual receiver while the window goes on, so that a worker
    // waiting for the window to show a report is not held up.
    bool AwaitSim(const SimProcess& sim, const std::string& line) {
        return ProcessUntil([&] {
            for (const auto& l : sim.Lines()) {
                if (l == line) return true;
            }
            return false;
        });
    }
    bool Green() const {
        return form->PCon->palette().color(QPalette::Window) == QColor(0, 128, 0);
    }
    bool Red() const { return form->PCon->palette().color(QPalette::Window) == QColor(255, 0, 0); }
    bool Idle() const { return form->BLoad->isEnabled() && form->BDl->isEnabled(); }

    std::unique_ptr<TForm1> form;
    std::vector<std::string> boxes;
    int beeps = 0;
    std::string chosenFile;
    std::vector<std::string> ports;
    bool listFails = false;
    TempDir dir;
};

}  // namespace

TEST_F(WindowTest, StartUpWithoutAPortShowsOneBoxAndARedIndicator) {
    Start();
    EXPECT_EQ(boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());
    EXPECT_EQ(form->ComBox->count(), 0);
    EXPECT_EQ(form->ComBox->currentText(), "");
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Cannot open port \"\": no port name given"});
}

TEST_F(WindowTest, StartUpWhenThePortListCannotBeRead) {
    listFails = true;
    Start();
    EXPECT_EQ(boxes, std::vector<std::string>{"Error get com port list."});
    EXPECT_EQ(form->ComBox->currentText(), "ComBox");
    EXPECT_TRUE(Green());  // nothing was tried, so nothing turned it red
    EXPECT_EQ(PortHandle, InvalidHandle);
}

TEST_F(WindowTest, PortsGivenAsArgumentsAreOfferedAndTheFirstOpens) {
    PtyPair line;
    ports = {"/dev/trovelin-listed"};
    const QStringList given{QString::fromStdString(line.SlavePath()), "/dev/trovelin-listed",
                            "/tmp/trovelin-other"};
    App().Guard([&] { form->FormCreate(given); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Green());
    EXPECT_EQ(form->ComBox->count(), 3);  // a listed name is not added twice
    EXPECT_EQ(form->ComBox->currentText().toStdString(), line.SlavePath());
    EXPECT_NE(PortHandle, InvalidHandle);
}

TEST_F(WindowTest, PickingAndTypingPortNames) {
    PtyPair held, free;
    int other = InvalidHandle;
    CommTimeouts t{};
    LineSettings s{};
    ASSERT_TRUE(OpenPort(other, held.SlavePath(), t, s));  // the first port is taken
    ports = {held.SlavePath(), free.SlavePath()};
    Start();
    EXPECT_EQ(boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_TRUE(Red());
    EXPECT_NE(LogLines().back().find("in use by another program"), std::string::npos);

    // A pick from the list opens at once.
    form->ComBox->setCurrentIndex(1);
    emit form->ComBox->activated(1);
    EXPECT_TRUE(Green());
    EXPECT_EQ(boxes.size(), 1u);

    // A typed name opens only when it is confirmed.
    QLineEdit* edit = form->ComBox->lineEdit();
    edit->selectAll();
    for (QChar c : QString("/dev/nope")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(form->ComBox->currentText(), "/dev/nope");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Green());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Red());
    EXPECT_NE(LogLines().back().find("\"/dev/nope\": No such file or directory"),
              std::string::npos);
    ClosePort(other);
}

TEST_F(WindowTest, TheErrorBoxAddsAFullStopAndNeverShowsAnAbort) {
    struct Case {
        std::string message, shown;
    };
    for (const Case& c : {Case{"Port not open!", "Port not open!"},
                          Case{"Error get com port list", "Error get com port list."},
                          Case{"ends.", "ends."}, Case{"(x)", "(x)"}, Case{"code 9", "code 9."}}) {
        boxes.clear();
        App().HandleException(Exception(c.message));
        EXPECT_EQ(boxes, std::vector<std::string>{c.shown});
    }
    boxes.clear();
    App().HandleException(EAbort("Abort Async"));
    // Abort with no port open raises a silent error: no box, no log line.
    form->Babort->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->Log->toPlainText(), "");
}

TEST_F(WindowTest, InitBootConnectsAndKeepsOtherPortOperationsOffMeanwhile) {
    SimProcess sim({"--esc", "3"});
    Start(QString::fromStdString(sim.PtyPath()));
    std::vector<bool> during;
    QTimer::singleShot(30, [&] {
        for (QWidget* w : {static_cast<QWidget*>(form->BInit), static_cast<QWidget*>(form->BLoad),
                           static_cast<QWidget*>(form->BErase), static_cast<QWidget*>(form->BDl),
                           static_cast<QWidget*>(form->ComBox), static_cast<QWidget*>(form->BSave),
                           static_cast<QWidget*>(form->Babort)}) {
            during.push_back(w->isEnabled());
        }
    });
    form->BInit->click();
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"PowerOn IRD", "Waiting 10sec to connect",
                                                    "Connect OK :)"}));
    EXPECT_EQ(during, (std::vector<bool>{false, false, false, false, false, false, true}));
    EXPECT_TRUE(form->BInit->isEnabled() && form->ComBox->isEnabled());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, AbortWithNothingRunningOnlySaysSo) {
    PtyPair line;
    Start(QString::fromStdString(line.SlavePath()));
    form->Babort->click();
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Aborting operation"});
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");
}

TEST_F(WindowTest, EraseKeepsTheWindowAnsweringWhileTheReceiverErases) {
    SimProcess sim({"--esc", "0", "--erase-delay", "4000"});
    Start(QString::fromStdString(sim.PtyPath()));
    // A timer that is due inside the line-event wait (after the 2 s pause) still fires.
    bool answered = false;
    QTimer::singleShot(3000, [&] { answered = true; });
    form->BErase->click();
    EXPECT_TRUE(answered);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Wait max 30s..", "Erased"}));
}

TEST_F(WindowTest, ClosingTheWindowEndsAWaitingInitBoot) {
    SimProcess sim({"--silent"});
    Start(QString::fromStdString(sim.PtyPath()));
    form->show();
    QTimer::singleShot(500, [&] { form->close(); });
    auto start = Clock::now();
    form->BInit->click();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, LoadToIrdSendsTheFileOnAWorker) {
    SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
    Start(QString::fromStdString(sim.PtyPath()));
    const std::string bytes = PatternBytes(3000);
    chosenFile = dir.File("in.img");
    WriteWholeFile(chosenFile, bytes);

    form->BLoad->click();
    // Busy: the busy set is off; Abort and the mode controls stay usable.
    for (QWidget* w : {static_cast<QWidget*>(form->BInit), static_cast<QWidget*>(form->BRestart),
                       static_cast<QWidget*>(form->BLoad), static_cast<QWidget*>(form->BErase),
                       static_cast<QWidget*>(form->BSave), static_cast<QWidget*>(form->ComBox),
                       static_cast<QWidget*>(form->BDl)}) {
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_TRUE(form->Babort->isEnabled() && form->CSVEC->isEnabled() &&
                form->CCHang->isEnabled() && form->CHBox->isEnabled());
    ASSERT_TRUE(ProcessUntil([&] { return Idle(); }));
    ASSERT_TRUE(AwaitSim(sim, "stored " + dir.File("stored.img") + " 3000"));
    EXPECT_EQ(ReadWholeFile(dir.File("stored.img")), bytes);
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(SendWorker->Completed());
    EXPECT_EQ(form->Label1->text(), "0BB8");
    EXPECT_EQ(form->Gauge1->maximum(), 3000);
    EXPECT_EQ(form->Gauge1->value(), 3000);
    auto lines = LogLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "UPDATE 0BB8");
    EXPECT_EQ(lines[1], "");  // the command line's own CR LF
    EXPECT_EQ(lines[2], "START");
    EXPECT_EQ(lines[3], "Wait until flash write");
    EXPECT_FALSE(LoadFile.IsOpen());
}

TEST_F(WindowTest, AbortStopsALoadAndHandsTheWindowBack) {
    SimProcess sim({"--esc", "0", "--stall-block", "2"});
    Start(QString::fromStdString(sim.PtyPath()));
    chosenFile = dir.File("in.img");
    WriteWholeFile(chosenFile, PatternBytes(10000));
    form->BLoad->click();
    ASSERT_TRUE(AwaitSim(sim, "block 2 stalled"));
    form->Babort->click();
    ASSERT_TRUE(ProcessUntil([&] { return Idle(); }));
    auto lines = LogLines();
    EXPECT_EQ(lines[lines.size() - 2], "Aborting operation");
    EXPECT_EQ(lines.back(), "Downloading Aborted");
    EXPECT_EQ(beeps, 1);
}

TEST_F(WindowTest, AFileThatCannotBeLoadedIsReportedBeforeAnythingIsSent) {
    PtyPair line;
    Start(QString::fromStdString(line.SlavePath()));
    chosenFile = dir.File("missing.img");
    form->BLoad->click();
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot open \"" + chosenFile +
                                              "\": No such file or directory."});
    EXPECT_TRUE(Idle());
    EXPECT_EQ(line.ReceiveUntilQuiet(100ms), "");
}

TEST_F(WindowTest, SaveAsThenLoadFromIrdTakesTheImage) {
    const std::string bytes = PatternBytes(6656);
    WriteWholeFile(dir.File("source.img"), bytes);
    SimProcess sim(
        {"--role", "source", "--once", "--command", "updb", "--in", dir.File("source.img")});
    Start(QString::fromStdString(sim.PtyPath()));

    form->BDl->click();  // no file chosen yet: nothing at all
    EXPECT_EQ(form->Log->toPlainText(), "");
    EXPECT_TRUE(Idle());

    chosenFile = dir.File("saved.img");
    form->BSave->click();
    form->BDl->click();
    EXPECT_FALSE(form->BSave->isEnabled());
    ASSERT_TRUE(ProcessUntil([&] { return Idle(); }));
    EXPECT_EQ(sim.WaitForLine("RESULT", 10s), "RESULT OK");
    EXPECT_EQ(ReadWholeFile(chosenFile), bytes);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(form->Label1->text(), "1A00");
    EXPECT_EQ(form->Gauge1->maximum(), 6656);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Select in reciever menu \"Transfer programm\"",
                                        "Ack Connect", "Ack IDENT", "Ack Version",
                                        "Ack Tranfer SVEC mode: UPDB 1A00", "START", "Done"}));
    EXPECT_FALSE(SaveFile.IsOpen());

    // A cancelled "Save as..." leaves the image that is there.
    chosenFile.clear();
    form->BSave->click();
    EXPECT_EQ(ReadWholeFile(dir.File("saved.img")), bytes);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, ASaveFileThatCannotBeCreatedIsReported) {
    PtyPair line;
    Start(QString::fromStdString(line.SlavePath()));
    chosenFile = dir.File("no-dir/saved.img");
    form->BSave->click();
    EXPECT_EQ(boxes, std::vector<std::string>{"Cannot create \"" + chosenFile +
                                              "\": No such file or directory."});
}

TEST_F(WindowTest, WorkerReportsAppearAsTheyAreToldToAppear) {
    struct Case {
        uint32_t count;
        const char* shown;
    };
    form->SetGaugeMaximum(100000);
    for (Case c :
         {Case{0, "0000"}, Case{1024, "0400"}, Case{65535, "FFFF"}, Case{65536, "10000"}}) {
        TransferProgress = c.count;
        form->ShowTransferProgress();
        EXPECT_EQ(form->Label1->text().toStdString(), c.shown);
        EXPECT_EQ(form->Gauge1->value(), static_cast<int>(c.count));
    }
    WorkerMessage = "Writing\r\nOK\r\n";
    form->LogWorkerMessage();
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Writing", "OK", ""}));
    WorkerMessage = std::string("esc\x1B", 4);
    form->LogWorkerMessage();
    EXPECT_EQ(LogLines().back(), "esc\u241B");  // shown, never acted upon
}

TEST_F(WindowTest, ClosingTheWindowDuringATransferStopsTheWorker) {
    SimProcess sim({"--esc", "0", "--stall-block", "1"});
    Start(QString::fromStdString(sim.PtyPath()));
    chosenFile = dir.File("in.img");
    WriteWholeFile(chosenFile, PatternBytes(5000));
    form->show();
    form->BLoad->click();
    ASSERT_TRUE(AwaitSim(sim, "block 1 stalled"));
    auto start = Clock::now();
    form->close();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(SendWorker->isFinished());
    EXPECT_EQ(beeps, 0);
}
