// TVeltStatusBar: a raised panel used as a status strip, which can paint up to two images of an
// image list at its right edge: the first image (ImageIndex) against the right bevel and, while
// HelpImageOn is non-zero, the help image (ImageHelpIndex) directly left of it.
//
// The strip follows its list through a change link and a free notification, so a list destroyed
// before the strip leaves it without a list instead of with a dangling one. Changes inside the
// list do not repaint the strip; the next painting shows them.
#pragma once

#include "ui/qt/image_list.h"

#include <QFrame>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

// The edge of its parent a control keeps to; the window's layout reads it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Where a panel's caption sits between its bevels.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

using TVeltStatusBarIndexDrawEvent =
    std::function<void(std::int32_t aIndex, const QString& aArgument)>;
using TVeltStatusBarDrawEvent = std::function<void(std::int32_t aImageIndex, const QString& aText)>;

class TVeltStatusBar : public QFrame, public TFreeNotifiable {
    Q_OBJECT
  public:
    explicit TVeltStatusBar(QWidget* AOwner = nullptr);
    ~TVeltStatusBar() override;

    // The image list, not owned; written through AttachImages.
    TImageList* Images() const { return FImages; }
    void AttachImages(TImageList* Value);

    // Owned by the strip; registered with Images while a list is assigned, with no change handler.
    TChangeLink* ImageChangeLink() const { return FImageChangeLink.get(); }

    std::int32_t ImageHelpIndex = -1;
    std::int32_t ImageIndex = -1;
    std::int32_t HelpImageOn = 0;

    // Width of the first image as last painted; 0 when it was not painted.
    std::int32_t DrawnImageWidth() const { return FDrawnImageWidth; }

    // Kept for the window's handlers; the strip itself raises neither.
    TVeltStatusBarIndexDrawEvent OnIndexDraw;
    TVeltStatusBarDrawEvent OnDraw;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value) { FAlign = Value; }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

    // The width of the raised bevel, in pixels.
    int BevelWidth() const { return lineWidth(); }
    void SetBevelWidth(int Value) { setLineWidth(Value); }

    QColor Color() const;
    void SetColor(const QColor& Value);

    void Notification(QObject* AComponent, TOperation Operation) override;

    // Top-left corner of a W x H image against the right bevel, centred between top and bottom
    // bevels but never above the top one.
    QPoint GetImagePos(int W, int H) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void Paint(QPainter& Canvas);
    virtual void DrawImage(QPainter& Canvas);
    virtual void DrawHelpImage(QPainter& Canvas);

  private:
    TImageList* FImages = nullptr;
    std::unique_ptr<TChangeLink> FImageChangeLink = std::make_unique<TChangeLink>();
    std::int32_t FDrawnImageWidth = 0;
    TAlign FAlign = alBottom;
    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
};
