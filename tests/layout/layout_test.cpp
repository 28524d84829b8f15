// Tests of the window as it is built: where every control sits, the stack of the log, the three
// panels and the status strip, the frame, the colours as painted, the tab order, which controls
// show their hints, and whether every caption fits its control in the window's font.
#include "ui/qt/application.h"
#include "ui/qt/form1.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

// Lets googletest print QString values in failure messages as their UTF-8 text.
void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}
// Prints a QRect as width x height + x + y, so the log's place reads 244x169+0+0.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

namespace {

using Control = QWidget* (*)(TForm1&);
// Fills two fields of a table row at once, the member's name as a string and a function that
// returns that member of a given form.
#define CONTROL(member) #member, [](TForm1 & f) -> QWidget* { return f.member; }
// Gives only the function, for a parent column, where no name is needed.
#define IN(member) [](TForm1& f) -> QWidget* { return f.member; }
// Stands for the form itself as the parent of its direct children.
#define IN_WINDOW [](TForm1& f) -> QWidget* { return &f; }

// Runs the window's events until done() holds. The bound is generous: only a hung platform
// plugin needs it.
bool ProcessEventsUntil(const std::function<bool()>& done) {
    // The 5000 ms bound covers the whole wait, not each poll.
    QDeadlineTimer deadline(5000);
    QEventLoop loop;
    QTimer poll;
    // Each 10 ms tick checks done() and the deadline, and either one ends the loop.
    poll.callOnTimeout([&] {
        if (done() || deadline.hasExpired()) loop.quit();
    });
    poll.start(10);
    // When done() already holds the loop is never entered; the final call tells the caller whether
    // the condition held or the deadline passed first.
    if (!done()) loop.exec();
    return done();
}

// Each test gets its own TForm1; the one application object is made before the first fixture
// exists.
class LayoutTest : public testing::Test {
  public:
    static void SetUpTestSuite() {
        // Only one application object may exist in a process, so a second call, such as the one
        // from LayoutFitTest, returns here.
        if (QCoreApplication::instance()) return;
        // argc and argv are static because Qt keeps references to them for the application's whole
        // life; the application is never deleted and lasts until the process ends.
        static int argc = 1;
        static char name[] = "layout_test";
        static char* argv[] = {name, nullptr};
        static TApplication* application = new TApplication(argc, argv);
        (void)application;
    }

  protected:
    // Focus and hint tests need an active window, so this waits until the window system has
    // activated the form.
    void ShowAndActivate() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(ProcessEventsUntil([this] { return form.isActiveWindow(); }));
    }

    // Built after SetUpTestSuite has run, which the widgets require.
    TForm1 form;
};

TEST_F(LayoutTest, EveryControlSitsInItsParentAtItsPlace) {
    struct Placement {
        const char* name;
        Control control;
        Control parent;
        QRect geometry;
    };
    // Geometries are {x, y, width, height} in the parent's coordinates; the window's five children
    // are 169 + 41 + 51 + 36 + 17 = 314 high, the window's height checked below.
    const Placement placements[] = {
        {CONTROL(Log), IN_WINDOW, {0, 0, 244, 169}},
        {CONTROL(Panel1), IN_WINDOW, {0, 169, 244, 41}},
        {CONTROL(Panel2), IN_WINDOW, {0, 210, 244, 51}},
        {CONTROL(Panel3), IN_WINDOW, {0, 261, 244, 36}},
        {CONTROL(VeltStatusBar1), IN_WINDOW, {0, 297, 244, 17}},
        {CONTROL(BInit), IN(Panel1), {4, 8, 49, 25}},
        {CONTROL(BLoad), IN(Panel1), {60, 8, 65, 25}},
        {CONTROL(BErase), IN(Panel1), {128, 8, 49, 25}},
        {CONTROL(BRestart), IN(Panel1), {180, 8, 57, 25}},
        {CONTROL(ComBox), IN(Panel2), {15, 23, 65, 21}},
        {CONTROL(CSVEC), IN(Panel2), {15, 4, 73, 17}},
        {CONTROL(CHBox), IN(Panel2), {128, 23, 87, 21}},
        {CONTROL(CCHang), IN(Panel2), {112, 4, 121, 17}},
        {CONTROL(BSave), IN(Panel3), {6, 6, 59, 25}},
        {CONTROL(BDl), IN(Panel3), {72, 6, 75, 25}},
        {CONTROL(Babort), IN(Panel3), {192, 6, 43, 25}},
        {CONTROL(PCon), IN(Panel3), {152, 8, 33, 22}},
        {CONTROL(Label1), IN(VeltStatusBar1), {1, 1, 56, 15}},
        {CONTROL(Gauge1), IN(VeltStatusBar1), {64, 1, 179, 15}},
    };
    ShowAndActivate();  // a shown window has laid out whatever it would
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        QWidget* control = p.control(form);
        // Compares widget pointers, so a control moved to another panel fails even at the same
        // coordinates.
        EXPECT_EQ(control->parentWidget(), p.parent(form));
        EXPECT_EQ(control->geometry(), p.geometry);
        EXPECT_TRUE(control->isVisible());
    }
    // Equal minimum and maximum sizes mean no layout can stretch or shrink the label.
    EXPECT_EQ(form.Label1->minimumSize(), form.Label1->maximumSize()) << "Label1 has a fixed size";
}

// Runs without showing the window, so the stack must already hold as the form is built.
TEST_F(LayoutTest, TheStackFillsTheClientAreaTopToBottomWithTheStripLast) {
    std::vector<QWidget*> stack = {form.Log, form.VeltStatusBar1, form.Panel1, form.Panel2,
                                   form.Panel3};
    // Sorting by y and comparing with the expected order proves the strip comes last although it
    // is listed second.
    std::sort(stack.begin(), stack.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    EXPECT_EQ(stack, (std::vector<QWidget*>{form.Log, form.Panel1, form.Panel2, form.Panel3,
                                            form.VeltStatusBar1}));
    int top = 0;
    for (QWidget* member : stack) {
        EXPECT_EQ(member->y(), top);
        EXPECT_EQ(member->x(), 0);
        EXPECT_EQ(member->width(), form.width());
        // QRect::bottom() is y + height - 1, hence the + 1: the log's bottom is 168, so Panel1
        // must start at 169.
        top = member->geometry().bottom() + 1;
    }
    // The last member must end exactly at the window's height, 314, leaving no gap below the
    // strip.
    EXPECT_EQ(top, form.height());
    EXPECT_EQ(form.VeltStatusBar1->Align(), alTop);
}

TEST_F(LayoutTest, TheFrameIsFixedWithoutAMaximiseButton) {
    ShowAndActivate();
    EXPECT_EQ(form.windowTitle(), "Trovelin");
    EXPECT_EQ(form.size(), QSize(244, 314));
    // Equal minimum, maximum and current size keep the user from resizing the frame.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// Points (in window coordinates) where only a member's own background shows, and the colour
// the window paints there: system colours come from the platform's palette.
TEST_F(LayoutTest, EachMemberPaintsItsColour) {
    // Expected colours are read from the running palette, so the test holds under any platform
    // theme.
    const QPalette palette = QApplication::palette();
    struct Sample {
        const char* where;
        QPoint point;
        QColor colour;
    };
    const Sample samples[] = {
        {"Log: the window colour", {100, 100}, palette.color(QPalette::Base)},
        {"Panel1: inactive caption text", {2, 171}, palette.color(QPalette::Window)},
        {"Panel2: inactive caption", {2, 212}, palette.color(QPalette::Dark)},
        {"CSVEC: Panel2's colour", {80, 215}, palette.color(QPalette::Dark)},
        {"CCHang: Panel2's colour", {230, 215}, palette.color(QPalette::Dark)},
        {"Panel3: highlight", {2, 263}, palette.color(QPalette::Highlight)},
        {"PCon: green", {154, 271}, QColor(0, 128, 0)},
        {"VeltStatusBar1: button face", {60, 305}, palette.color(QPalette::Button)},
        {"Label1: the strip's background", {3, 300}, palette.color(QPalette::Button)},
        {"Gauge1 at 0 %: white", {74, 305}, Qt::white},
    };
    // Renders the whole form, children included, so each point shows what is painted on top there.
    const QImage image = form.grab().toImage();
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.where);
        // name() gives #rrggbb, so alpha differences do not count.
        EXPECT_EQ(image.pixelColor(s.point).name(), s.colour.name());
    }
}

// At 50 % the left eighth must be filled black and the right eighth left white, sampled on the
// middle row away from the top and bottom edges.
TEST_F(LayoutTest, TheGaugeDrawsABlackBarOnWhite) {
    form.Gauge1->setValue(50);
    const QImage image = form.Gauge1->grab().toImage();
    const int middle = image.height() / 2;
    EXPECT_EQ(image.pixelColor(image.width() / 8, middle).name(), "#000000");
    EXPECT_EQ(image.pixelColor(image.width() * 7 / 8, middle).name(), "#ffffff");
    EXPECT_EQ(form.Gauge1->text(), "50%");
}

TEST_F(LayoutTest, FocusStartsOnTheLogAndTabWalksThePanelsInOrder) {
    struct Stop {
        const char* name;
        Control control;
    };
    // Twelve steps come round to the log again; PCon, the strip and its children take no focus.
    const Stop order[] = {{CONTROL(BInit)},    {CONTROL(BLoad)},  {CONTROL(BErase)},
                          {CONTROL(BRestart)}, {CONTROL(ComBox)}, {CONTROL(CSVEC)},
                          {CONTROL(CHBox)},    {CONTROL(CCHang)}, {CONTROL(BSave)},
                          {CONTROL(BDl)},      {CONTROL(Babort)}, {CONTROL(Log)}};
    ShowAndActivate();
    // The log must hold the focus before any Tab is sent.
    EXPECT_EQ(QApplication::focusWidget(), form.Log);
    for (const Stop& stop : order) {
        SCOPED_TRACE(stop.name);
        // Sent to whichever widget has the focus now, as a key press would arrive.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        QWidget* expected = stop.control(form);
        QWidget* focused = QApplication::focusWidget();
        // An editable list takes the focus in its line edit.
        EXPECT_TRUE(focused == expected || expected->isAncestorOf(focused));
    }
    // The log is first and last in the walk, so a Tab it typed instead of passing on would show
    // here.
    EXPECT_TRUE(form.Log->toPlainText().isEmpty()) << "Tab leaves the log, it types nothing";
}

TEST_F(LayoutTest, HintsShowForButtonsCheckBoxesAndListsButNeverForTheIndicator) {
    struct Hint {
        const char* name;
        Control control;
        const char* text;  // nullptr: no hint is shown
    };
    const Hint hints[] = {
        {CONTROL(BInit), "Загрузить ресивер в бут режим"},
        {CONTROL(BLoad), "Загрузить файл в ресивер"},
        {CONTROL(BErase), "Стереть прошивку (бут остается)"},
        {CONTROL(BRestart), "Перезагрузить ресивер из бут режима"},
        {CONTROL(CSVEC), "Режим загрузки каналов в SVEC"},
        {CONTROL(CCHang), "Режим загрузки каналов или ключей в Changhong"},
        {CONTROL(ComBox), "Выбрать СОМ порт"},
        {CONTROL(CHBox), "Базовый адресс для записи ключей или каналов в Changhong"},
        {CONTROL(BSave), "Выбери файл для сохранения"},
        {CONTROL(BDl), "Загрузить прошивку или каналы с ресивера"},
        {CONTROL(Babort), "Прервать"},
        {CONTROL(PCon), nullptr},
        {CONTROL(Log), nullptr},
        {CONTROL(Gauge1), nullptr},
    };
    ShowAndActivate();
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.name);
        // The hint request goes where the mouse would be: the innermost widget at the centre,
        // and from there up through the parents until one answers.
        QWidget* control = h.control(form);
        // The point is taken in the control's own coordinates and mapped into the innermost
        // child's.
        const QPoint centre = control->rect().center();
        // childAt returns null where no child covers the point, and then the control itself gets
        // the request.
        QWidget* target = control->childAt(centre);
        if (!target) target = control;
        const QPoint local = target->mapFrom(control, centre);
        // The global position is where the hint would be placed on screen.
        QHelpEvent request(QEvent::ToolTip, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &request);
        if (h.text) {
            // Accepted means some widget on the way up handled the request and showed a hint.
            EXPECT_TRUE(request.isAccepted());
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(h.text));
        } else {
            EXPECT_FALSE(request.isAccepted()) << "shown: " << QToolTip::text().toStdString();
        }
        // Hiding the hint keeps one control's hint text from being read for the next.
        QToolTip::hideText();
    }
}

// Where a control draws its caption, as its own style places it.
QRect TextArea(QWidget* control) {
    // The style's contents rect is cut to the box's own rect, so room the style places past the
    // widget's edge is not counted.
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box) &
               box->rect();
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // A label's contents rect excludes its frame and margins.
    if (auto* label = qobject_cast<QLabel*>(control)) return label->contentsRect();
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        // QLineEdit keeps two pixels free at either side of its text.
        return box->lineEdit()->contentsRect().adjusted(2, 0, -2, 0);
    }
    // Any other kind gives an empty rect, so its caption never fits.
    return {};
}

TEST_F(LayoutTest, EveryCaptionFitsItsControlInTheWindowFont) {
    ShowAndActivate();
    const QFontInfo windowFont(form.font());
    // Every caption below is measured in this 11-pixel font.
    EXPECT_EQ(windowFont.pixelSize(), 11);
    std::vector<std::pair<QWidget*, QString>> captions;
    for (QPushButton* b :
         {form.BInit, form.BLoad, form.BErase, form.BRestart, form.BSave, form.BDl, form.Babort})
        captions.emplace_back(b, b->text());
    for (QCheckBox* c : {form.CSVEC, form.CCHang})
        captions.emplace_back(c, c->text());
    for (QLabel* l : {form.PCon, form.Label1})
        captions.emplace_back(l, l->text());
    // Every item of the list is measured, as any of them may be the one shown.
    for (int i = 0; i < form.CHBox->count(); ++i)
        captions.emplace_back(form.CHBox, form.CHBox->itemText(i));

    for (const auto& [control, caption] : captions) {
        SCOPED_TRACE(caption.toStdString());
        const QFontInfo font(control->font());
        EXPECT_EQ(font.family(), windowFont.family());
        EXPECT_EQ(font.pixelSize(), 11);
        const QFontMetrics metrics(control->font());
        const QRect area = TextArea(control);
        // Width and height are checked separately; a caption that is too tall fails even if it is
        // narrow enough.
        EXPECT_LE(metrics.horizontalAdvance(caption), area.width());
        EXPECT_LE(metrics.height(), area.height());
    }
}

// In every language the window is translated into, at 100 %, 150 % and 200 %, each caption
// fits the place its control gives it: the font and the place both scaled. (English is the
// window as designed, measured at 100 % above.)
TEST(LayoutFitTest, EveryTranslatedCaptionFitsAtEveryScale) {
    // Not a fixture test, so it makes the application here; the early return keeps it to one.
    LayoutTest::SetUpTestSuite();
    for (const LanguageInfo& language : Languages()) {
        if (language.code == std::string("en")) continue;
        // Each form is built after its language is set and is measured in that language.
        SetLanguage(language.code);
        TForm1 form;
        form.show();
        for (const double scale : {1.0, 1.5, 2.0}) {
            for (QWidget* control :
                 std::initializer_list<QWidget*>{form.BInit, form.BLoad, form.BErase, form.BRestart,
                                                 form.CSVEC, form.CCHang, form.BSave, form.BDl,
                                                 form.Babort, form.PCon}) {
                QString caption;
                if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
                if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
                SCOPED_TRACE(std::string(language.code) + " " + std::to_string(scale) + " \"" +
                             caption.toStdString() + "\"");
                // At 100 % the font as the window has it; scaled, the font at the size Qt
                // renders it at (16.5 pixels come out as 17).
                QFont font = control->font();
                // Points are pixels × 72 / dpi: at 150 % and 96 dpi, 11 × 1.5 = 16.5 pixels, which
                // is 12.375 points.
                if (scale != 1.0) font.setPointSizeF(11 * scale * 72 / control->logicalDpiY());
                const QFontMetricsF metrics(font, control);
                const QRect area = TextArea(control);
                // At 100 % the caption is measured in whole pixels as drawn, scaled in fractional
                // pixels, against the place multiplied by the scale.
                EXPECT_LE(scale == 1.0 ? QFontMetrics(font, control).horizontalAdvance(caption)
                                       : metrics.horizontalAdvance(caption),
                          area.width() * scale);
                EXPECT_LE(metrics.height(), area.height() * scale);
            }
        }
    }
    // Sets English back so tests after this one see the window as designed.
    SetLanguage("en");
}

// The long by-id path must show whole in the open list while the selector keeps its designed
// width.
TEST_F(LayoutTest, ThePortListIsWideEnoughForWholePaths) {
    form.ComBox->addItems(
        {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"});
    ShowAndActivate();
    form.ComBox->showPopup();
    QAbstractItemView* view = form.ComBox->view();
    // The popup may appear only after events run, so its width is read once it is visible.
    ASSERT_TRUE(ProcessEventsUntil([view] { return view->isVisible(); }));
    EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0));
    EXPECT_EQ(form.ComBox->width(), 65) << "the list widens, not the selector";
    // Closes the popup before the form is destroyed at the end of the test.
    form.ComBox->hidePopup();
}

}  // namespace
