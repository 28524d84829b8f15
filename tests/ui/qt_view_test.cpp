// The Qt window as a view of the logic, headless: its controls reach the logic's handlers, and
// it shows what the logic asks. The behaviour itself is tested on the logic (window_test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <chrono>

#include "listed_ports.h"
#include "serial/port.h"
#include "support/files.h"
#include "support/fingerprint.h"
#include "support/pty_pair.h"
#include "support/sim_process.h"
#include "ui/qt/application.h"
#include "ui/qt/form1.h"
#include "qt_window.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Each test gets a new Window whose logic lists the fixture's ports on every call, gets nullptr
// from WatchPorts and finds nothing. TearDown destroys the window first, then closes the global
// PortHandle and marks it invalid, so the next test starts with no port open.
class QtViewTest : public ::testing::Test {
  protected:
    // App() builds the one test application on first use, so it exists before any widget is made.
    QtViewTest() { App(); }
    void SetUp() override {
        form = std::make_unique<Window>();
        // ports is read at call time, so a test that sets it before FormCreate decides what is
        // listed.
        form->Logic().ListPorts = [this] { return Listed(ports); };
        form->Logic().WatchPorts = [](auto) { return nullptr; };
        // The doctor's findings are this machine's: the log shows the window's lines alone.
        form->Logic().FindingLines = [](auto) { return std::vector<std::string>{}; };
    }
    void TearDown() override {
        form.reset();
        ClosePort(PortHandle);
        PortHandle = InvalidHandle;
    }

    // An empty log still gives one empty line, because QString::split keeps empty parts.
    QStringList LogLines() const { return form->Log->toPlainText().split('\n'); }
    // The colours are compared exactly, so a palette that is neither pure green nor pure red makes
    // both Green() and Red() false.
    bool Green() const {
        return form->PCon->palette().color(QPalette::Window) == QColor(0, 128, 0);
    }
    bool Red() const { return form->PCon->palette().color(QPalette::Window) == QColor(255, 0, 0); }

    std::unique_ptr<Window> form;
    std::vector<std::string> ports;
    TempDir dir;
};

// One port is listed and the pty is named at start-up, so the selector holds two entries and shows
// the named one, which opened green.
TEST_F(QtViewTest, ClicksReachTheLogicAndTheWindowShowsWhatItAsks) {
    PtyPair line;
    ports = {"/dev/trovelin-listed"};
    form->FormCreate({QString::fromStdString(line.SlavePath())});
    EXPECT_TRUE(Green());
    EXPECT_EQ(form->ComBox->count(), 2);
    EXPECT_EQ(form->ComBox->currentText().toStdString(), line.SlavePath());
    EXPECT_TRUE(form->Timer1->isActive());

    form->BRestart->click();
    // "RESTART\r\n" is nine bytes, so waiting for 9 gets the whole command.
    EXPECT_EQ(line.Receive(9, 5s), "RESTART\r\n");
    form->Babort->click();
    EXPECT_EQ(LogLines(), (QStringList{"Restarting..", "Aborting operation"}));

    WindowLogic& logic = form->Logic();
    logic.SetGaugeMaximum(100000);
    logic.TransferProgress = 65536;
    logic.ShowTransferProgress();
    // The label shows the progress in hex: 65536 is 0x10000, so "10000".
    EXPECT_EQ(form->Label1->text(), "10000");
    EXPECT_EQ(form->Gauge1->value(), 65536);
    // A smaller maximum: the bar shows it full, not blank.
    logic.SetGaugeMaximum(1000);
    EXPECT_EQ(form->Gauge1->value(), 1000);
    EXPECT_EQ(form->Gauge1->text(), "100%");

    // Setting the edit text only changes the text, so the change is handed to the logic by hand.
    form->ComBox->setEditText("/dev/nope");
    form->Logic().Changed(Control::ComBox);
    EXPECT_TRUE(Red());
    EXPECT_EQ(form->boxes, std::vector<std::string>{"Port not open!"});
}

TEST_F(QtViewTest, ATypedPortNameOpensOnceWhenConfirmed) {
    PtyPair line;
    ports = {"/dev/trovelin-listed"};  // listed, but there is no such device
    form->FormCreate({QString::fromStdString(line.SlavePath())});
    // This counts the log lines that name the typed port; a failed open writes one such line.
    const auto opens = [&] { return LogLines().filter("/dev/trovelin-listed").size(); };
    QLineEdit* edit = form->ComBox->lineEdit();
    edit->selectAll();
    // Each character is a key press on the line edit, as if typed, so no change of the selector is
    // reported while typing.
    for (QChar c : QString("/dev/trovelin-listed")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->boxes.empty()) << "nothing opens while the name is typed";
    EXPECT_TRUE(Green());

    // An adapter plugged in meanwhile: a new entry, and the name being typed stays as it is.
    edit->setCursorPosition(5);
    form->Logic().PortsNow(Listed({"/dev/trovelin-listed", "/dev/trovelin-plugged"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ComBox->count(), 3);
    EXPECT_EQ(form->ComBox->itemText(1), "/dev/trovelin-plugged");
    EXPECT_EQ(edit->text(), "/dev/trovelin-listed");
    EXPECT_EQ(edit->cursorPosition(), 5);
    EXPECT_TRUE(form->boxes.empty()) << "a new list is no operator change";

    // Return confirms the typed name; only then does the logic try it, fail, and show one box.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    ProcessUntil([&] { return !form->boxes.empty(); }, 5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->boxes, std::vector<std::string>{"Port not open!"});
    EXPECT_EQ(opens(), 1);
    EXPECT_TRUE(Red());

    // A pick from the list opens at once, once.
    emit form->ComBox->activated(0);
    ProcessUntil([&] { return form->boxes.size() == 2; }, 5s);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->boxes.size(), 2u);
}

// The system's console is marked in the selector, is not what start-up opens, and opens when it
// is picked.
TEST_F(QtViewTest, TheConsoleIsMarkedInTheSelectorAndOpensWhenPicked) {
    PtyPair console, adapter;
    form->Logic().ListPorts = [&] {
        std::vector<PortInfo> listed = Listed({console.SlavePath(), adapter.SlavePath()});
        // Only the first port is the console; the adapter after it is what start-up should open.
        listed[0].console = true;
        return listed;
    };
    form->FormCreate();
    const QString marked = QString::fromStdString(console.SlavePath()) + " (system console)";
    ASSERT_EQ(form->ComBox->count(), 2);
    EXPECT_EQ(form->ComBox->itemText(0), marked);
    EXPECT_EQ(form->ComBox->currentText().toStdString(), adapter.SlavePath());
    EXPECT_TRUE(Green());

    // Qt's setCurrentIndex does not emit activated, so both are done to act as an operator's pick.
    form->ComBox->setCurrentIndex(0);
    emit form->ComBox->activated(0);
    QCoreApplication::processEvents();  // the pick reaches the logic
    EXPECT_EQ(form->ComBox->currentText(), marked);
    EXPECT_TRUE(Green());
    // Writing through the global handle proves that the open port is now the console.
    PortWriteText(PortHandle, "x");
    EXPECT_EQ(console.Receive(1, 5s), "x");
    EXPECT_TRUE(form->boxes.empty());
}

TEST_F(QtViewTest, ALoadRunsThroughTheWindow) {
    SimProcess sim({"--esc", "0", "--out", dir.File("stored.img")});
    // 3000 bytes is 0x0BB8, which is why "UPDATE 0BB8" and the label "0BB8" appear below.
    form->FormCreate({QString::fromStdString(sim.PtyPath())});
    const std::string bytes = PatternBytes(3000);
    form->chosenFile = dir.File("in.img");
    WriteWholeFile(form->chosenFile, bytes);

    form->BLoad->click();
    // During the load every control that could start something else is disabled, while abort and
    // the three check boxes stay enabled.
    for (QWidget* w : {static_cast<QWidget*>(form->BInit), static_cast<QWidget*>(form->BRestart),
                       static_cast<QWidget*>(form->BLoad), static_cast<QWidget*>(form->BErase),
                       static_cast<QWidget*>(form->BSave), static_cast<QWidget*>(form->ComBox),
                       static_cast<QWidget*>(form->BDl)}) {
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_TRUE(form->Babort->isEnabled() && form->CSVEC->isEnabled() &&
                form->CCHang->isEnabled() && form->CHBox->isEnabled());
    ASSERT_TRUE(ProcessUntil([&] { return form->BLoad->isEnabled(); }));
    EXPECT_EQ(sim.WaitForLine("stored", 10s), "stored " + dir.File("stored.img") + " 3000");
    EXPECT_EQ(ReadWholeFile(dir.File("stored.img")), bytes);
    // A finished load beeps exactly once.
    EXPECT_EQ(form->beeps, 1);
    EXPECT_EQ(form->Label1->text(), "0BB8");
    EXPECT_EQ(form->Gauge1->maximum(), 3000);
    EXPECT_EQ(form->Gauge1->value(), 3000);
    EXPECT_EQ(LogLines().mid(0, 5),
              (QStringList{QString::fromStdString(FingerprintOf(form->chosenFile)), "UPDATE 0BB8",
                           "", "START", "Wait until flash write"}));
}

// Files dropped as a file manager drops them: on the window or on the log, which would
// otherwise take the path as text.
void Drop(QWidget* target, const std::vector<std::string>& paths) {
    // A drag-enter has to be accepted before the drop is sent. The ASSERTs here only leave Drop,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    ASSERT_TRUE(drop.isAccepted());
}

TEST_F(QtViewTest, AFileDroppedIsLoadedAsIfChosenAndOtherDropsAreRefusedWithALine) {
    PtyPair line;
    form->FormCreate({QString::fromStdString(line.SlavePath())});
    form->Log->clear();
    const QString last = "The load was not started: nothing was sent to the receiver";
    auto logged = [&](const QString& text) {
        return ProcessUntil([&] { return LogLines().contains(text); });
    };

    // A web page dropped on the log: the question, "Do not load", nothing on the line.
    WriteWholeFile(dir.File("page.img"), "<html><body>Firmware download</body></html>");
    // The log's viewport is where a scroll area receives drag events, so the drop goes there and
    // not to the log widget itself.
    ASSERT_NO_FATAL_FAILURE(Drop(form->Log->viewport(), {dir.File("page.img")}));
    ASSERT_TRUE(logged(last));
    EXPECT_EQ(form->questions.size(), 1u);
    // Two lines and no more: had the log taken the drop as text, the path would be in it too.
    EXPECT_EQ(LogLines().size(), 2) << "the log took the drop as text";
    EXPECT_EQ(line.ReceiveUntilQuiet(200ms), "");

    // Two files, a folder: refused.
    std::filesystem::create_directory(dir.File("images"));
    // in.img does not exist yet; two paths are refused before either is looked at.
    ASSERT_NO_FATAL_FAILURE(Drop(form.get(), {dir.File("page.img"), dir.File("in.img")}));
    ASSERT_TRUE(logged("Drop refused: drop one file, the image to load"));
    ASSERT_NO_FATAL_FAILURE(Drop(form.get(), {dir.File("images")}));
    ASSERT_TRUE(logged(QString::fromStdString("Drop refused: \"" + dir.File("images") +
                                              "\" is a folder; drop the image file itself")));
    EXPECT_EQ(line.ReceiveUntilQuiet(200ms), "");

    // An image: loaded as "Load to IRD" loads it; another drop while it runs is refused.
    WriteWholeFile(dir.File("in.img"), PatternBytes(3000));
    ASSERT_NO_FATAL_FAILURE(Drop(form.get(), {dir.File("in.img")}));
    ASSERT_TRUE(ProcessUntil([&] { return !form->BLoad->isEnabled(); }));
    // "UPDATE 0BB8\r\n" is 13 bytes, the first thing the load sends for a 3000-byte image.
    EXPECT_EQ(line.Receive(13, 5s), "UPDATE 0BB8\r\n");
    ASSERT_NO_FATAL_FAILURE(Drop(form.get(), {dir.File("in.img")}));
    ASSERT_TRUE(logged("Drop refused: the window is busy; wait until it is done or abort"));
    EXPECT_EQ(line.ReceiveUntilQuiet(200ms), "");
    // The image brought no question; the only one is still the page's.
    EXPECT_EQ(form->questions.size(), 1u);
    form->Babort->click();
    ASSERT_TRUE(ProcessUntil([&] { return form->BLoad->isEnabled(); }));
    EXPECT_TRUE(form->boxes.empty());
}

// The settings are the user's: a new window, as at the next start, reads them.
TEST_F(QtViewTest, TheDialogsFoldersAreTheNextStartsToo) {
    const std::string saved = dir.File("saved");
    std::filesystem::create_directory(saved);
    // The save dialog remembers saved as its folder in the settings kept by App() for the whole
    // test program.
    form->chosenFile = saved + "/taken.img";
    form->BSave->click();
    // The new window has its own state directory but shares those settings, so its first dialog
    // opens in saved.
    form = std::make_unique<Window>();
    form->BSave->click();
    EXPECT_EQ(form->dialogFolders, std::vector<std::string>{saved});
}

TEST_F(QtViewTest, ClosingTheWindowEndsAWaitingInitBoot) {
    SimProcess sim({"--silent"});
    form->FormCreate({QString::fromStdString(sim.PtyPath())});
    form->show();
    // The close has to fire while the click is still waiting, so the wait must keep processing Qt
    // events.
    QTimer::singleShot(500, [&] { form->close(); });
    auto start = Clock::now();
    form->BInit->click();
    // click() returns only when the init is over, so this measures how long the init waited.
    EXPECT_LT(Clock::now() - start, 5s);  // not Timer1's 10 s
    EXPECT_FALSE(form->isVisible());
}

TEST_F(QtViewTest, ClosingTheWindowDuringATransferStopsTheWorker) {
    SimProcess sim({"--esc", "0", "--stall-block", "1"});
    form->FormCreate({QString::fromStdString(sim.PtyPath())});
    form->chosenFile = dir.File("in.img");
    WriteWholeFile(form->chosenFile, PatternBytes(5000));
    form->show();
    form->BLoad->click();
    // Closing only once the simulator reports the stalled block makes sure the close falls in the
    // middle of the transfer.
    ASSERT_TRUE(ProcessUntil([&] {
        for (const auto& l : sim.Lines()) {
            if (l == "block 1 stalled") return true;
        }
        return false;
    }));
    auto start = Clock::now();
    form->close();
    EXPECT_LT(Clock::now() - start, 5s);
    // With zero wait the worker must already have ended by the time close returned.
    EXPECT_TRUE(form->Logic().SendWorker->WaitForEnd(0ms));
    QCoreApplication::processEvents();
    // A transfer cut short by closing does not beep.
    EXPECT_EQ(form->beeps, 0);
}

}  // namespace
