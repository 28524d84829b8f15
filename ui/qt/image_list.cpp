// TImageList, TChangeLink and TFreeNotifiable: the list of pixmaps and its two kinds of followers.
#include "ui/qt/image_list.h"

#include <QPainter>

#include <algorithm>

namespace {

template <typename T>
void EraseValue(std::vector<T*>& items, T* value) {
    items.erase(std::remove(items.begin(), items.end(), value), items.end());
}

template <typename T>
bool Contains(const std::vector<T*>& items, T* value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

}  // namespace

TChangeLink::~TChangeLink() {
    if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
    if (OnChange) OnChange(FSender);
}

void TFreeNotifiable::Notification(QObject*, TOperation) {}

TFreeNotifiable::~TFreeNotifiable() {
    // RemoveFreeNotification shrinks FNotifiers, so take them from the back one by one.
    while (!FNotifiers.empty())
        FNotifiers.back()->RemoveFreeNotification(this);
}

TImageList::TImageList(int Width, int Height, QObject* parent)
    : QObject(parent), FWidth(Width), FHeight(Height) {}

TImageList::~TImageList() {
    // A notified component may unregister its links or ask to be left in its Notification,
    // which changes these vectors: take each follower off before calling it.
    while (!FFreeNotifies.empty()) {
        TFreeNotifiable* component = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        EraseValue(component->FNotifiers, this);
        component->Notification(this, opRemove);
    }
    for (TChangeLink* link : FChangeLinks)
        link->FSender = nullptr;
}

int TImageList::Add(const QPixmap& Image) {
    if (Image.width() != FWidth || Image.height() != FHeight) return -1;
    FImages.push_back(Image);
    Change();
    return Count() - 1;
}

void TImageList::Draw(QPainter& Canvas, int X, int Y, int Index) const {
    if (Index < 0 || Index >= Count()) return;
    Canvas.drawPixmap(X, Y, FImages[Index]);
}

void TImageList::RegisterChanges(TChangeLink* Value) {
    if (Value->FSender == this) return;
    // A link follows one list at a time.
    if (Value->FSender) Value->FSender->UnRegisterChanges(Value);
    Value->FSender = this;
    FChangeLinks.push_back(Value);
}

void TImageList::UnRegisterChanges(TChangeLink* Value) {
    if (Value->FSender != this) return;
    EraseValue(FChangeLinks, Value);
    Value->FSender = nullptr;
}

void TImageList::FreeNotification(TFreeNotifiable* AComponent) {
    if (Contains(FFreeNotifies, AComponent)) return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FNotifiers.push_back(this);
}

void TImageList::RemoveFreeNotification(TFreeNotifiable* AComponent) {
    EraseValue(FFreeNotifies, AComponent);
    EraseValue(AComponent->FNotifiers, this);
}

void TImageList::Change() {
    // By index: a handler may unregister links while this runs.
    for (std::size_t i = 0; i < FChangeLinks.size(); ++i)
        FChangeLinks[i]->Change();
}
