// TVeltStatusBar: the status strip's creation, its image list and its painting.
#include "ui/qt/velt_status_bar.h"

#include <QPainter>
#include <QPalette>

// A raised panel with a one-pixel bevel on the button colour; its width is kept and its height
// starts at 18.
TVeltStatusBar::TVeltStatusBar(QWidget* AOwner) : QFrame(AOwner) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Button);
    // Paint covers every pixel, so Qt need not clear the strip first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(width(), 18);
}

TVeltStatusBar::~TVeltStatusBar() {
    // The link takes itself off the list; TFreeNotifiable then leaves the list's notices.
    FImageChangeLink.reset();
}

// Assigning the list it already has returns at once, so the link is never registered twice.
// Another list takes the link off the old one first.
void TVeltStatusBar::AttachImages(TImageList* Value) {
    if (Value == FImages) return;
    if (FImages) FImages->UnRegisterChanges(FImageChangeLink.get());
    FImages = Value;
    if (FImages) {
        FImages->RegisterChanges(FImageChangeLink.get());
        FImages->FreeNotification(this);
    }
}

void TVeltStatusBar::SetCaption(const QString& Value) {
    FCaption = Value;
    update();
}

void TVeltStatusBar::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    update();
}

QColor TVeltStatusBar::Color() const {
    return palette().color(backgroundRole());
}

void TVeltStatusBar::SetColor(const QColor& Value) {
    QPalette colours = palette();
    colours.setColor(backgroundRole(), Value);
    setPalette(colours);
    update();
}

void TVeltStatusBar::Notification(QObject* AComponent, TOperation Operation) {
    TFreeNotifiable::Notification(AComponent, Operation);
    // Reached from the list's destructor, which has already dropped the strip from its followers;
    // AttachImages(nullptr) then unregisters the link and clears FImages.
    if (Operation == opRemove && AComponent == FImages) AttachImages(nullptr);
}

// For example, width 200, bevel 1 and a 16 x 16 image give X = 200 - 1 - 16 = 183. Height 18 gives
// t = (18 - 2 - 16) / 2 = 0, so Y = 1. A 20-pixel image would give t = -2, clamped to 0, so Y is
// still 1.
QPoint TVeltStatusBar::GetImagePos(int W, int H) const {
    // The client rectangle is 0, 0, width, height; its right and bottom lie outside it.
    const int B = BevelWidth();
    const int X = width() - B - W;
    int t = (height() - 2 * B - H) / 2;
    if (t < 0) t = 0;
    const int Y = 0 + B + t;
    return {X, Y};
}

void TVeltStatusBar::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    Paint(Canvas);
}

void TVeltStatusBar::Paint(QPainter& Canvas) {
    Canvas.fillRect(rect(), palette().brush(backgroundRole()));
    drawFrame(&Canvas);
    if (!FCaption.isEmpty()) {
        // Indexed by FAlignment, so the order must match TAlignment's enumerators.
        static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight,
                                                       Qt::AlignHCenter};
        const int B = BevelWidth();
        Canvas.setPen(palette().color(foregroundRole()));
        Canvas.drawText(rect().adjusted(B, B, -B, -B),
                        horizontal[FAlignment] | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
    }
    // The help image must come after DrawImage, since it is placed using the width DrawImage
    // recorded.
    DrawImage(Canvas);
    if (HelpImageOn != 0) DrawHelpImage(Canvas);
}

void TVeltStatusBar::DrawImage(QPainter& Canvas) {
    // Reset on every paint. When the first image is not drawn, the help image then sits against
    // the bevel in its place.
    FDrawnImageWidth = 0;
    if (!FImages || ImageIndex < 0 || ImageIndex >= FImages->Count()) return;
    const QPoint pos = GetImagePos(FImages->Width(), FImages->Height());
    FImages->Draw(Canvas, pos.x(), pos.y(), ImageIndex);
    FDrawnImageWidth = FImages->Width();
}

void TVeltStatusBar::DrawHelpImage(QPainter& Canvas) {
    if (!FImages || ImageHelpIndex < 0 || ImageHelpIndex >= FImages->Count()) return;
    const QPoint pos = GetImagePos(FImages->Width(), FImages->Height());
    FImages->Draw(Canvas, pos.x() - FDrawnImageWidth, pos.y(), ImageHelpIndex);
}
