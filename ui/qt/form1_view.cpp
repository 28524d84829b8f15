// What the logic asks of the window, carried out with Qt.
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "text/language.h"
#include "text/translate.h"
#include "ui/qt/form1.h"

namespace {

// The colour goes into both the Window and the Button role, so the fill shows whichever of the two
// the widget paints with; without auto-fill a label such as PCon paints no background at all.
void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// "Image File (*.img)"; the dialog shows the name only. "*.*" means every file, and Qt's "*.*"
// would leave out the names without a dot.
QString NameFilter(const FileDialogSettings::Filter& filter) {
    // For example {"All Files", "*.*"} becomes "All Files (*)", while {"Image File", "*.img"}
    // stays "Image File (*.img)".
    const std::string pattern = filter.pattern == "*.*" ? "*" : filter.pattern;
    return QString::fromStdString(filter.name + " (" + pattern + ")");
}

}  // namespace

// The queued call runs the task on the window's thread after the current event has been handled,
// even when Post is called from a worker's thread.
void TForm1::Post(std::function<void()> task) {
    // Dropped by Qt when the window is gone.
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void TForm1::ProcessEvents() {
    QCoreApplication::processEvents();
}

// Unlike ProcessEvents, this blocks until at least one event arrives when none is pending, so a
// loop that waits through it does not spin.
void TForm1::WaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Every value other than the first two, ReopenRetry included, gets the reopen timer, so the result
// is never null.
QTimer* TForm1::TimerFor(Timer timer) const {
    switch (timer) {
        case Timer::Timer1:
            return Timer1;
        case Timer::ProgressPoll:
            return progressTimer_;
        default:
            return reopenTimer_;
    }
}

void TForm1::StartTimer(Timer timer, int milliseconds) {
    TimerFor(timer)->start(milliseconds);
}

void TForm1::StopTimer(Timer timer) {
    TimerFor(timer)->stop();
}

// Each Control listed maps to its widget; only a value outside the enumeration reaches the null
// return.
QWidget* TForm1::Widget(Control control) const {
    switch (control) {
        case Control::BInit:
            return BInit;
        case Control::BLoad:
            return BLoad;
        case Control::BErase:
            return BErase;
        case Control::BRestart:
            return BRestart;
        case Control::ComBox:
            return ComBox;
        case Control::CSVEC:
            return CSVEC;
        case Control::CHBox:
            return CHBox;
        case Control::CCHang:
            return CCHang;
        case Control::BSave:
            return BSave;
        case Control::BDl:
            return BDl;
        case Control::Babort:
            return Babort;
    }
    return nullptr;
}

void TForm1::SetEnabled(Control control, bool enabled) {
    Widget(control)->setEnabled(enabled);
}

void TForm1::AddLogLine(const std::string& text) {
    Log->appendPlainText(QString::fromStdString(text));
    // Each new line scrolls the log to its end, so the latest line stays in view.
    Log->verticalScrollBar()->setValue(Log->verticalScrollBar()->maximum());
}

void TForm1::SetPortColour(PortColour colour) {
    SetBackground(PCon, colour == PortColour::Green ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

void TForm1::SetProgressText(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}

// The range goes first: QProgressBar leaves its value unchanged when asked for one outside the
// range, so at 0–100 SetGauge(500, 1000) would otherwise keep the old value instead of showing
// 50%.
void TForm1::SetGauge(int position, int maximum) {
    Gauge1->setRange(0, maximum);
    Gauge1->setValue(position);
}

// Refilling the list resets the edit field: what the operator has in it (a name half typed,
// its cursor and selection, and whether it was edited) is put back as it was. No signal that
// means an operator change is raised by this (activated and editingFinished come from the
// operator alone).
void TForm1::SetPortList(const std::vector<std::string>& names) {
    QLineEdit* edit = ComBox->lineEdit();
    const QString text = edit->text();
    const bool modified = edit->isModified();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();

    // Blocks the selector's own signals while the list is cleared and refilled.
    const QSignalBlocker blocker(ComBox);
    ComBox->clear();
    for (const std::string& name : names)
        ComBox->addItem(QString::fromStdString(name));
    // findText gives -1 for a name that is not listed, which clears the selection; setting the
    // index also overwrites the edit field, hence the restore on the next lines.
    ComBox->setCurrentIndex(ComBox->findText(text));
    edit->setText(text);
    edit->setModified(modified);
    // selectionStart is -1 when nothing is selected; setting a selection places the cursor too, so
    // only one of the two is restored.
    if (selectionStart >= 0)
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(cursor);
}

void TForm1::SetPortText(const std::string& name) {
    const QString text = QString::fromStdString(name);
    // A listed name is selected first; setEditText then shows the name whether or not it is
    // listed.
    if (int index = ComBox->findText(text); index >= 0) ComBox->setCurrentIndex(index);
    ComBox->setEditText(text);
}

std::string TForm1::PortText() {
    // For an editable selector this is the edit field's text, so a typed name that is not listed
    // is returned too.
    return ComBox->currentText().toStdString();
}

bool TForm1::Checked(Control box) {
    // box must be CSVEC or CCHang: the cast does not check the widget's type.
    return static_cast<QCheckBox*>(Widget(box))->isChecked();
}

std::string TForm1::BaseText() {
    return CHBox->currentText().toStdString();
}

void TForm1::Beep() {
    QApplication::beep();
}

void TForm1::ShowErrorBox(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                          QString::fromStdString(text));
}

bool TForm1::Ask(const std::string& text, const std::string& refuse, const std::string& goOn) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    QString::fromStdString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* no = box.addButton(QString::fromStdString(refuse), QMessageBox::RejectRole);
    QPushButton* yes = box.addButton(QString::fromStdString(goOn), QMessageBox::AcceptRole);
    // The refusing button is both the default and the escape button, so Enter, Escape or closing
    // the box returns false; only a click on goOn returns true.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::string TForm1::ChooseFile(const FileDialogSettings& settings, const std::string& folder) {
    QFileDialog dialog(this);
    // With an empty folder the dialog keeps its own starting directory.
    if (!folder.empty()) dialog.setDirectory(QString::fromStdString(folder));
    const bool save = settings.kind == FileDialogSettings::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The name as typed: the logic adds the default extension and reports a missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The overwrite question is asked only when the settings ask for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.promptBeforeReplace);
    QStringList filters;
    for (const auto& filter : settings.filters)
        filters << NameFilter(filter);
    dialog.setNameFilters(filters);
    // Cancelling, or accepting with no file selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

std::string TForm1::LogText() {
    std::string text = Log->toPlainText().toStdString();
    // The log ends with a line break when it has text: "a\nb" is returned as "a\nb\n", and an
    // empty log stays empty.
    if (!text.empty()) text += '\n';
    return text;
}

void TForm1::OpenFolder(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void TForm1::ShowLogMenu(const QPoint& position) {
    auto text = [](const std::string& shown) { return QString::fromStdString(shown); };
    QMenu menu(Log);
    // Copy and Select All are connected straight to the log, so choosing them needs nothing below;
    // Copy is offered only while text is selected.
    QAction* copy = menu.addAction(text(Tr("LogMenu", "Copy")), Log, &QPlainTextEdit::copy);
    copy->setEnabled(Log->textCursor().hasSelection());
    menu.addAction(text(Tr("LogMenu", "Select All")), Log, &QPlainTextEdit::selectAll);
    menu.addSeparator();
    QAction* save = menu.addAction(text(Tr("LogMenu", "Save log as...")));
    QAction* folder = menu.addAction(text(Tr("LogMenu", "Open log folder")));
    QMenu* languages = menu.addMenu(text(Tr("LogMenu", "Language")));
    const std::string shown = logic_.ShownLanguage();
    for (const LanguageInfo& language : Languages()) {
        QAction* item = languages->addAction(QString::fromUtf8(language.nativeName));
        // The language code rides on the action and is read back when that item is chosen.
        item->setData(QString::fromUtf8(language.code));
        item->setCheckable(true);
        item->setChecked(shown == language.code);
    }
    // The menu's own loop is done before the logic runs: no event is processed inside it.
    QAction* chosen = menu.exec(Log->mapToGlobal(position));
    // exec returns null when the menu is dismissed without a choice.
    if (!chosen) return;
    if (chosen == save) logic_.LogMenuChosen(LogMenu::SaveAs);
    if (chosen == folder) logic_.LogMenuChosen(LogMenu::OpenFolder);
    // Actions added to the language submenu are its children, so the parent test picks out exactly
    // the language items.
    if (chosen->parent() == languages) logic_.LanguageMenuChosen(chosen->data().toString().toStdString());
}
