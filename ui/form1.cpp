// The window's controls: what each shows, where it sits, and which handler it calls.
#include "ui/form1.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "serial/exceptions.h"
#include "ui/application.h"
#include "ui/workers.h"

// The constructor sets it, and the destructor clears it only while it still points at that window.
TForm1* Form1 = nullptr;

namespace {

// Colours of the port indicator.
const QColor clGreen(0, 128, 0);
const QColor clRed(255, 0, 0);

// A raised frame that fills its own background and holds one row of controls at a fixed place.
QFrame* NewPanel(QWidget* parent, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    return panel;
}

QPushButton* NewButton(QWidget* parent, const QString& caption, const QString& hint,
                       const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setGeometry(geometry);
    return button;
}

// The box is editable, so an unlisted port name can be typed, but typing never adds that name to
// the list.
QComboBox* NewSelector(QWidget* parent, const QString& hint, const QRect& geometry) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // a typed name is opened, not added
    box->setCompleter(nullptr);                 // no guessing at port names
    box->setToolTip(hint);
    box->setGeometry(geometry);
    return box;
}

// Both the Window and the Button roles get the colour, whichever one the widget paints with;
// without autofill no background is drawn.
void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

// The port is not opened here: FormCreate opens it once the window exists.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setWindowTitle("Trovelin");
    BuildControls();
    ConnectHandlers();
    Timer1->start();  // counting from the moment the window exists
}

// Workers are stopped before the members they use are destroyed. The global worker pointers are
// cleared only when they point at this window's own workers.
TForm1::~TForm1() {
    StopEverything();
    if (SendWorker == sendWorker_.get()) SendWorker = nullptr;
    if (ReceiveWorker == receiveWorker_.get()) ReceiveWorker = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildControls() {
    // The height is the sum of the stacked parts: the log 169, the panels 41, 51 and 36, and the
    // strip 17, making 314.
    setFixedSize(244, 314);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Log = new QPlainTextEdit(this);
    Log->setGeometry(0, 0, 244, 169);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Log->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    VeltStatusBar1 = new TVeltStatusBar(this);
    VeltStatusBar1->SetAlign(alTop);
    VeltStatusBar1->setGeometry(0, 297, 244, 17);
    VeltStatusBar1->ImageHelpIndex = -1;

    Panel1 = NewPanel(this, {0, 169, 244, 41});
    BInit = NewButton(Panel1, "Init boot", "Загрузить ресивер в бут режим", {4, 8, 49, 25});
    BLoad = NewButton(Panel1, "Load to IRD", "Загрузить файл в ресивер", {60, 8, 65, 25});
    BErase = NewButton(Panel1, "ERASE", "Стереть прошивку (бут остается)", {128, 8, 49, 25});
    BRestart =
        NewButton(Panel1, "Restart", "Перезагрузить ресивер из бут режима", {180, 8, 57, 25});

    Panel2 = NewPanel(this, {0, 210, 244, 51});
    ComBox = NewSelector(Panel2, "Выбрать СОМ порт", {15, 23, 65, 21});
    // This text stays only until FormCreate puts a port name in.
    ComBox->setEditText("ComBox");
    CSVEC = new QCheckBox("SVEC Data", Panel2);
    CSVEC->setToolTip("Режим загрузки каналов в SVEC");
    CSVEC->setGeometry(15, 4, 73, 17);
    CHBox = NewSelector(Panel2, "Базовый адресс для записи ключей или каналов в Changhong",
                        {128, 23, 87, 21});
    // The three listed base addresses; because the box is editable, another address can be typed.
    CHBox->addItems({"1FC10000", "1FCE0000", "1FCFC000"});
    CHBox->setEditText("1FC10000");
    CCHang = new QCheckBox("CHANGHONG Data", Panel2);
    CCHang->setToolTip("Режим загрузки каналов или ключей в Changhong");
    CCHang->setGeometry(112, 4, 121, 17);

    Panel3 = NewPanel(this, {0, 261, 244, 36});
    BSave = NewButton(Panel3, "Save as...", "Выбери файл для сохранения", {6, 6, 59, 25});
    BDl = NewButton(Panel3, "Load from IRD", "Загрузить прошивку или каналы с ресивера",
                    {72, 6, 75, 25});
    Babort = NewButton(Panel3, "Abort", "Прервать", {192, 6, 43, 25});

    // Label1 shows the transferred byte count in hex. Gauge1 shows that count against the maximum
    // set by SetGaugeMaximum.
    Label1 = new QLabel("000000", VeltStatusBar1);
    Label1->setGeometry(1, 1, 56, 15);
    Label1->setAlignment(Qt::AlignCenter);
    Gauge1 = new QProgressBar(VeltStatusBar1);
    Gauge1->setGeometry(64, 1, 179, 15);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);

    PCon = new QLabel("Con", Panel3);
    PCon->setGeometry(152, 8, 33, 22);
    PCon->setAlignment(Qt::AlignCenter);
    PCon->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PCon->setLineWidth(1);
    // Its hint is kept but never shown: the indicator's panel shows no hints.
    PCon->setProperty("hint", QString("Состояние порта"));
    // The indicator starts green; ShowPortState turns it red after a failed open.
    SetBackground(PCon, clGreen);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // Loading accepts only an existing file.
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setDefaultSuffix("img");
    OpenDialog1->setNameFilters({"Image File (*.img)", "Binarry file (*.bin)", "All (*)"});
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // No question is asked before overwriting: BSaveClick empties the chosen file itself through
    // CreateEmpty.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setDefaultSuffix("img");
    SaveDialog1->setNameFilters({"Image file (*.img)", "Binarry file (*.bin)", "All (*)"});

    Timer1 = new QTimer(this);
    // This ten-second interval holds until a console operation sets its own through
    // SetTimer1Interval.
    Timer1->setInterval(10000);

    // The tab order runs through the panels top to bottom and left to right.
    setTabOrder(Log, BInit);
    setTabOrder(BInit, BLoad);
    setTabOrder(BLoad, BErase);
    setTabOrder(BErase, BRestart);
    setTabOrder(BRestart, ComBox);
    setTabOrder(ComBox, CSVEC);
    setTabOrder(CSVEC, CHBox);
    setTabOrder(CHBox, CCHang);
    setTabOrder(CCHang, BSave);
    setTabOrder(BSave, BDl);
    setTabOrder(BDl, Babort);
    Log->setFocus();
}

void TForm1::ConnectHandlers() {
    // Each handler runs under Application()->Guard, so an exception from a click or a tick reaches
    // the error box instead of leaving through Qt's signal dispatch.
    auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { Application()->Guard([&] { (this->*handler)(); }); };
    };
    connect(BInit, &QPushButton::clicked, this, guarded(&TForm1::BInitClick));
    connect(BLoad, &QPushButton::clicked, this, guarded(&TForm1::BLoadClick));
    connect(BErase, &QPushButton::clicked, this, guarded(&TForm1::BEraseClick));
    connect(BRestart, &QPushButton::clicked, this, guarded(&TForm1::BRestartClick));
    connect(BSave, &QPushButton::clicked, this, guarded(&TForm1::BSaveClick));
    connect(BDl, &QPushButton::clicked, this, guarded(&TForm1::BDlClick));
    connect(Babort, &QPushButton::clicked, this, guarded(&TForm1::BabortClick));
    connect(Timer1, &QTimer::timeout, this, guarded(&TForm1::Timer1Timer));

    // A pick from the list (or an arrow key) opens at once; a typed name when it is confirmed
    // with Enter or the selector is left, not at every keystroke.
    connect(ComBox, &QComboBox::activated, this, guarded(&TForm1::ComBoxChange));
    QLineEdit* edit = ComBox->lineEdit();
    // isModified is true only after typing, so leaving the selector unchanged opens nothing.
    // Clearing the flag keeps Enter followed by leaving the field from opening the port twice.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, guarded] {
        if (!edit->isModified()) return;
        edit->setModified(false);
        guarded (&TForm1::ComBoxChange)();
    });
}

// The indicator is coloured first, so a failed open shows red before the exception reaches the
// caller and, through Guard, the error box.
void TForm1::ShowPortState(bool open) {
    SetBackground(PCon, open ? clGreen : clRed);
    if (!open) throw Exception("Port not open!");
}

// Setting closing_ makes a waiting console operation see Cancelled, and any worker is stopped
// before the window accepts the close.
void TForm1::closeEvent(QCloseEvent* event) {
    StopEverything();
    event->accept();
}
