// The window's controls: what each shows, where it sits, and where its events go.
#include "ui/qt/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <algorithm>
#include <iterator>

#include "ui/logic/captions.h"
#include "ui/qt/application.h"
#include "ui/qt/language.h"

namespace {

// The system colours of the layout, as roles of the platform's palette, so that they follow the
// desktop's scheme. Qt has no caption colours: the classic Windows scheme paints an inactive
// title bar in the button shadow and its text in the button face, and Dark and Window are those.
constexpr QPalette::ColorRole clWindow = QPalette::Base;
constexpr QPalette::ColorRole clInactiveCaptionText = QPalette::Window;
constexpr QPalette::ColorRole clInactiveCaption = QPalette::Dark;
constexpr QPalette::ColorRole clHighlight = QPalette::Highlight;
constexpr QPalette::ColorRole clBtnFace = QPalette::Button;

// "MS Sans Serif" at an 11-pixel character height has no Linux counterpart. Liberation Sans
// (fonts-liberation2) is nearest in shape, and each caption comes out at most 3 pixels wider
// than in MS Sans Serif; DejaVu Sans Condensed (fonts-dejavu-extra) stands in when it is
// missing. Plain DejaVu Sans is a tenth wider and cuts "Load from IRD". Pixels, not points: the
// layout is in pixels too.
QFont WindowFont() {
    QFont font;
    font.setFamilies({"Liberation Sans", "DejaVu Sans Condensed"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Fusion leaves five blank pixels between a check box and its text; two are enough, and the
// three gained let "SVEC Data" fit its 73 pixels.
class CheckBoxStyle : public QProxyStyle {
  public:
    CheckBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing) return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QFrame* NewPanel(QWidget* parent, const QRect& geometry, QPalette::ColorRole colour) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setBackgroundRole(colour);
    panel->setAutoFillBackground(true);
    return panel;
}

QString Caption(const char* text) {
    return QString::fromStdString(Shown(text));
}

QPushButton* NewButton(QWidget* parent, const CaptionText& text, const QRect& geometry) {
    auto* button = new QPushButton(Caption(text.caption), parent);
    button->setToolTip(Caption(text.hint));
    button->setGeometry(geometry);
    return button;
}

// Check boxes draw no background of their own, so they take their panel's colour.
QCheckBox* NewCheckBox(QWidget* parent, const CaptionText& text, const QRect& geometry,
                       QStyle* style) {
    auto* box = new QCheckBox(Caption(text.caption), parent);
    box->setStyle(style);
    box->setToolTip(Caption(text.hint));
    box->setGeometry(geometry);
    return box;
}

QComboBox* NewSelector(QWidget* parent, const CaptionText& text, const QRect& geometry) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // a typed name is opened, not added
    box->setCompleter(nullptr);                 // no guessing at port names
    box->setToolTip(Caption(text.hint));
    box->setGeometry(geometry);
    box->setEditText(Caption(text.caption));
    return box;
}

// The port selector is far narrower than the paths it lists (/dev/ttyUSB0, /dev/serial/by-id
// names): its list, not the control, widens to the longest entry whenever the entries change.
void WidenListToEntries(QComboBox* box) {
    auto fit = [box] {
        QAbstractItemView* view = box->view();
        int widest = view->sizeHintForColumn(0) + 2 * view->frameWidth();
        if (box->count() > box->maxVisibleItems()) {
            widest += view->verticalScrollBar()->sizeHint().width();
        }
        view->setMinimumWidth(std::max(widest, box->width()));
    };
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, fit);
}

// A gauge as the layout draws it: a black bar on white, its percentage inverted over the bar.
void PaintAsGauge(QProgressBar* gauge) {
    QPalette colours = gauge->palette();
    colours.setColor(QPalette::Highlight, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    gauge->setPalette(colours);
}

}  // namespace

TForm1::TForm1(QWidget* parent, const std::string& stateFolder)
    : QWidget(parent), logic_(*this, stateFolder) {
    logic_.Remembered = &remembered_;
    logic_.Folders = &folders_;
    setWindowTitle("Trovelin");
    BuildControls();
    ConnectHandlers();
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    if (TApplication* application = Application()) {
        application->OnException = [this](const std::exception& error) {
            logic_.AppException(error);
        };
    }
}

TForm1::~TForm1() {
    if (TApplication* application = Application()) application->OnException = nullptr;
}

void TForm1::BuildControls() {
    setFont(WindowFont());
    setBackgroundRole(clBtnFace);
    move(191, 114);
    setFixedSize(244, 314);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // The stack, top to bottom; the strip is created second but sits last.
    Log = new QPlainTextEdit(this);
    Log->setGeometry(0, 0, 244, 169);
    Log->setBackgroundRole(clWindow);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Log->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // long hex runs too
    Log->setTabChangesFocus(true);  // Tab leaves the log, as from any other control
    Log->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Log, &QWidget::customContextMenuRequested, this, &TForm1::ShowLogMenu);

    VeltStatusBar1 = new TVeltStatusBar(this);
    VeltStatusBar1->SetAlign(alTop);
    VeltStatusBar1->setGeometry(0, 297, 244, 17);
    VeltStatusBar1->setBackgroundRole(clBtnFace);
    VeltStatusBar1->ImageHelpIndex = -1;

    Panel1 = NewPanel(this, {0, 169, 244, 41}, clInactiveCaptionText);
    BInit = NewButton(Panel1, captions::BInit, {4, 8, 49, 25});
    BLoad = NewButton(Panel1, captions::BLoad, {60, 8, 65, 25});
    BErase = NewButton(Panel1, captions::BErase, {128, 8, 49, 25});
    BRestart = NewButton(Panel1, captions::BRestart, {180, 8, 57, 25});

    Panel2 = NewPanel(this, {0, 210, 244, 51}, clInactiveCaption);
    auto* checkBoxStyle = new CheckBoxStyle;
    checkBoxStyle->setParent(Panel2);
    ComBox = NewSelector(Panel2, captions::ComBox, {15, 23, 65, 21});
    WidenListToEntries(ComBox);
    CSVEC = NewCheckBox(Panel2, captions::CSVEC, {15, 4, 73, 17}, checkBoxStyle);
    CHBox = NewSelector(Panel2, captions::CHBox, {128, 23, 87, 21});
    CHBox->addItems({"1FC10000", "1FCE0000", "1FCFC000"});
    CHBox->setEditText(captions::CHBox.caption);
    CCHang = NewCheckBox(Panel2, captions::CCHang, {112, 4, 121, 17}, checkBoxStyle);

    Panel3 = NewPanel(this, {0, 261, 244, 36}, clHighlight);
    BSave = NewButton(Panel3, captions::BSave, {6, 6, 59, 25});
    BDl = NewButton(Panel3, captions::BDl, {72, 6, 75, 25});
    Babort = NewButton(Panel3, captions::Babort, {192, 6, 43, 25});

    // Label1 draws no background: it shows the strip's.
    Label1 = new QLabel("000000", VeltStatusBar1);
    Label1->move(1, 1);
    Label1->setFixedSize(56, 15);
    Label1->setAlignment(Qt::AlignCenter);
    Gauge1 = new QProgressBar(VeltStatusBar1);
    Gauge1->setGeometry(64, 1, 179, 15);
    Gauge1->setOrientation(Qt::Horizontal);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(true);
    Gauge1->setFormat(QString::fromStdString(Fill(Tr("StatusBar", "%1%"), {"%p"})));
    Gauge1->setAlignment(Qt::AlignCenter);
    PaintAsGauge(Gauge1);

    PCon = new QLabel(Caption(captions::PCon.caption), Panel3);
    PCon->setGeometry(152, 8, 33, 22);
    PCon->setAlignment(Qt::AlignCenter);
    PCon->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PCon->setLineWidth(1);
    PCon->setBackgroundRole(QPalette::Window);  // its own colour, not Panel3's
    // Its hint is kept but never shown: neither the indicator nor its panel shows hints.
    PCon->setProperty("hint", Caption(captions::PCon.hint));
    SetPortColour(PortColour::Green);

    // The logic starts them with their intervals.
    Timer1 = new QTimer(this);
    progressTimer_ = new QTimer(this);
    reopenTimer_ = new QTimer(this);

    // Log, then each panel's controls in their own order; the strip and PCon take no focus.
    QWidget* const tabOrder[] = {Log,   BInit, BLoad,  BErase, BRestart, ComBox,
                                 CSVEC, CHBox, CCHang, BSave,  BDl,      Babort};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Log->setFocus();
}

void TForm1::ConnectHandlers() {
    auto click = [this](QPushButton* button, Control control) {
        connect(button, &QPushButton::clicked, this, [this, control] { logic_.Clicked(control); });
    };
    click(BInit, Control::BInit);
    click(BLoad, Control::BLoad);
    click(BErase, Control::BErase);
    click(BRestart, Control::BRestart);
    click(BSave, Control::BSave);
    click(BDl, Control::BDl);
    click(Babort, Control::Babort);
    connect(Timer1, &QTimer::timeout, this, [this] { logic_.TimerFired(Timer::Timer1); });
    connect(progressTimer_, &QTimer::timeout, this,
            [this] { logic_.TimerFired(Timer::ProgressPoll); });
    connect(reopenTimer_, &QTimer::timeout, this,
            [this] { logic_.TimerFired(Timer::ReopenRetry); });

    // A pick from the list (or an arrow key) opens at once; a typed name when it is confirmed
    // with Enter or the selector is left, not at every keystroke.
    connect(ComBox, &QComboBox::activated, this, &TForm1::PortChanged);
    QLineEdit* edit = ComBox->lineEdit();
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        if (!edit->isModified()) return;
        edit->setModified(false);
        PortChanged();
    });
}

// Enter on a typed name that is also listed raises several of the signals above: they make one
// change, handed to the logic once the key press has been handled.
void TForm1::PortChanged() {
    if (portChangePending_) return;
    portChangePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            portChangePending_ = false;
            logic_.Changed(Control::ComBox);
        },
        Qt::QueuedConnection);
}

void TForm1::FormCreate(const QStringList& portNames) {
    std::vector<std::string> names;
    for (const QString& name : portNames)
        names.push_back(name.toStdString());
    logic_.Created(names);
}

void TForm1::closeEvent(QCloseEvent* event) {
    logic_.Closing();
    event->accept();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Every drop of files is taken, a refused one too: the log tells why it is refused. The logic
// runs once the drop has ended, so that the source's drag is not held by a question.
void TForm1::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString());
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, paths] { logic_.FilesDropped(paths); }, Qt::QueuedConnection);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasUrls()) break;
            if (event->type() == QEvent::Drop)
                dropEvent(drop);
            else
                drop->acceptProposedAction();
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}
