// TImageList: a small list of equal-sized pixmaps, and the two ways other objects follow it.
//
// A TChangeLink registered with a list (RegisterChanges) hears of each change to the list
// through its optional OnChange handler. A TFreeNotifiable that asked for it (FreeNotification)
// gets Notification(list, opRemove) while the list is being destroyed, so that it can drop its
// reference in time. Both sides keep track of each other: a link or a notifiable destroyed
// before the list takes itself off it, and a list destroyed first clears their back-references,
// so no pointer outlives what it points to whichever goes first.
#pragma once

#include <QObject>
#include <QPixmap>

#include <functional>
#include <vector>

class QPainter;
class TImageList;

// What happened to a component that another one follows.
enum TOperation { opInsert, opRemove };

// One listener to changes in an image list.
class TChangeLink {
  public:
    TChangeLink() = default;
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;
    ~TChangeLink();

    // The list this link is registered with, or none.
    TImageList* Sender() const { return FSender; }

    // Called with the list after each change; may be empty.
    std::function<void(TImageList* Sender)> OnChange;

    void Change();

  private:
    friend class TImageList;
    TImageList* FSender = nullptr;
};

// Something that wants to hear, through Notification, when an image list goes away.
class TFreeNotifiable {
  public:
    TFreeNotifiable(const TFreeNotifiable&) = delete;
    TFreeNotifiable& operator=(const TFreeNotifiable&) = delete;

    virtual void Notification(QObject* AComponent, TOperation Operation);

  protected:
    TFreeNotifiable() = default;
    // Leaves every list it asked, so none calls back into a destroyed object.
    virtual ~TFreeNotifiable();

  private:
    friend class TImageList;
    std::vector<TImageList*> FNotifiers;
};

class TImageList : public QObject {
    Q_OBJECT
  public:
    TImageList(int Width, int Height, QObject* parent = nullptr);
    ~TImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return static_cast<int>(FImages.size()); }

    // Appends Image and returns its index; an image of another size is refused with -1,
    // since every image of the list must fit the same place.
    int Add(const QPixmap& Image);

    // Paints image Index with its top-left corner at (X, Y), as it looks when enabled.
    // An index outside the list paints nothing.
    void Draw(QPainter& Canvas, int X, int Y, int Index) const;

    void RegisterChanges(TChangeLink* Value);
    void UnRegisterChanges(TChangeLink* Value);

    // AComponent gets Notification(this, opRemove) when this list is destroyed.
    void FreeNotification(TFreeNotifiable* AComponent);
    void RemoveFreeNotification(TFreeNotifiable* AComponent);

  protected:
    // Tells every registered link that the list has changed.
    void Change();

  private:
    int FWidth;
    int FHeight;
    std::vector<QPixmap> FImages;
    std::vector<TChangeLink*> FChangeLinks;
    std::vector<TFreeNotifiable*> FFreeNotifies;
};
