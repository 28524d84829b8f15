// The one window on Linux, drawn with Qt: the log, the three button panels and the status strip.
// It is a view of WindowLogic: it routes every click, change, timer and the close to the logic
// and carries out what the logic asks (WindowView). The behaviour is all in the logic.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/logic/window_logic.h"
#include "ui/logic/window_view.h"
#include "ui/qt/language.h"
#include "ui/qt/velt_status_bar.h"

class TForm1 : public QWidget, public WindowView {
    Q_OBJECT
  public:
    // stateFolder: where the log and the record are kept; empty for the usual place.
    explicit TForm1(QWidget* parent = nullptr, const std::string& stateFolder = {});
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
    QTimer* Timer1;

    // Start-up, given the ports named on the command line.
    void FormCreate(const QStringList& portNames = {});
    WindowLogic& Logic() { return logic_; }

    // What the logic asks of the window.
    void Post(std::function<void()> task) override;
    void ProcessEvents() override;
    void WaitForEvents() override;
    void StartTimer(Timer timer, int milliseconds) override;
    void StopTimer(Timer timer) override;
    void SetEnabled(Control control, bool enabled) override;
    void AddLogLine(const std::string& text) override;
    void SetPortColour(PortColour colour) override;
    void SetProgressText(const std::string& text) override;
    void SetGauge(int position, int maximum) override;
    void SetPortList(const std::vector<std::string>& names) override;
    void SetPortText(const std::string& name) override;
    std::string PortText() override;
    bool Checked(Control box) override;
    std::string BaseText() override;
    void Beep() override;
    void ShowErrorBox(const std::string& text) override;
    bool Ask(const std::string& text, const std::string& refuse, const std::string& goOn) override;
    std::string ChooseFile(const FileDialogSettings& dialog, const std::string& folder) override;
    std::string LogText() override;
    void OpenFolder(const std::string& path) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Files dropped anywhere on the window go to the logic; so do those dropped on a control
    // that takes dropped text (the log, the selectors), which would otherwise paste the path.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The log's context menu: Copy and Select All are the text field's own; the rest is the
    // logic's.
    void ShowLogMenu(const QPoint& position);
    void BuildControls();
    void ConnectHandlers();
    QWidget* Widget(Control control) const;
    QTimer* TimerFor(Timer timer) const;
    void PortChanged();

    SettingsLanguage remembered_;
    SettingsFolders folders_;
    QTimer* progressTimer_;
    QTimer* reopenTimer_;
    bool portChangePending_ = false;
    WindowLogic logic_;  // last: it goes before the controls do
};
