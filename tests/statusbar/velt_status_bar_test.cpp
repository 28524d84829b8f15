// Tests of the status strip: where it paints its images, and how it and its change link follow
// an image list that is replaced or destroyed.
#include "ui/qt/velt_status_bar.h"
#include "ui/qt/image_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>

#include <memory>
#include <new>
#include <ostream>
#include <utility>
#include <vector>

// Lets a failing comparison show where the pixels were.
void PrintTo(const QRegion& region, std::ostream* os) {
    *os << "{";
    for (const QRect& r : region) {
        *os << " " << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
    }
    *os << " }";
}

namespace {

// Widgets need an application; the tests share one for the life of the process.
void EnsureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "statusbar_test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

const QColor First = Qt::red;   // image 0, shown as the first image
const QColor Help = Qt::green;  // image 1, shown as the help image
const QColor Spare = Qt::blue;  // image 2, never asked for

QPixmap Solid(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return pixmap;
}

// A list of three 16 x 16 images in the colours above.
std::unique_ptr<TImageList> ThreeImages() {
    auto list = std::make_unique<TImageList>(16, 16);
    for (const QColor& colour : {First, Help, Spare})
        list->Add(Solid(colour));
    return list;
}

QImage Render(TVeltStatusBar& strip) {
    QImage image(strip.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    strip.render(&image);
    return image;
}

// Every pixel of the given colour.
QRegion Where(const QImage& image, const QColor& colour) {
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb()) region += QRect(x, y, 1, 1);
        }
    }
    return region;
}

class StatusBarTest : public testing::Test {
  protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(StatusBarTest, IsCreatedAsAnEmptyBottomStrip) {
    TVeltStatusBar strip;
    EXPECT_EQ(strip.height(), 18);
    EXPECT_EQ(strip.Align(), alBottom);
    EXPECT_EQ(strip.Caption(), QString());
    EXPECT_EQ(strip.Alignment(), taLeftJustify);
    EXPECT_EQ(strip.BevelWidth(), 1);
    EXPECT_EQ(strip.ImageIndex, -1);
    EXPECT_EQ(strip.ImageHelpIndex, -1);
    EXPECT_EQ(strip.HelpImageOn, 0);
    EXPECT_EQ(strip.DrawnImageWidth(), 0);
    EXPECT_EQ(strip.Images(), nullptr);
    ASSERT_NE(strip.ImageChangeLink(), nullptr);
    EXPECT_EQ(strip.ImageChangeLink()->Sender(), nullptr);
    EXPECT_FALSE(strip.ImageChangeLink()->OnChange);
}

// Set up as the window does, the strip is a plain raised panel in its colour.
TEST_F(StatusBarTest, WithoutAListPaintsAPlainRaisedPanel) {
    TVeltStatusBar strip;
    strip.resize(244, 17);
    strip.SetAlign(alTop);
    strip.ImageIndex = 0;  // indices alone paint nothing
    strip.HelpImageOn = 1;
    strip.ImageHelpIndex = 0;
    const QColor face(200, 180, 160);
    strip.SetColor(face);

    const QImage image = Render(strip);
    EXPECT_EQ(Where(image, face), QRegion(1, 1, 242, 15));
    const QRgb top = image.pixel(100, 0), left = image.pixel(0, 8);
    const QRgb bottom = image.pixel(100, 16), right = image.pixel(243, 8);
    EXPECT_EQ(top, left);
    EXPECT_EQ(bottom, right);
    EXPECT_GT(qGray(top), qGray(bottom)) << "lit from the top left: raised";
    EXPECT_EQ(strip.DrawnImageWidth(), 0);
}

struct PaintCase {
    const char* name;
    int height;
    int bevel;
    int imageIndex;
    int helpImageOn;
    int imageHelpIndex;
    QRect first;  // where the first image lands; empty when it is not painted
    QRect help;
    int drawnImageWidth;
};

void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.name;
}

class StatusBarPaintTest : public testing::TestWithParam<PaintCase> {
  protected:
    void SetUp() override { EnsureApplication(); }
};

// Each case paints over a strip whose last painting showed its first image, so a stale
// DrawnImageWidth would show.
TEST_P(StatusBarPaintTest, PaintsImagesAtTheRightEdge) {
    const PaintCase& c = GetParam();
    auto list = ThreeImages();
    TVeltStatusBar strip;
    strip.resize(244, c.height);
    strip.SetBevelWidth(c.bevel);
    strip.AttachImages(list.get());
    strip.ImageIndex = 0;
    Render(strip);
    ASSERT_EQ(strip.DrawnImageWidth(), 16);

    strip.ImageIndex = c.imageIndex;
    strip.HelpImageOn = c.helpImageOn;
    strip.ImageHelpIndex = c.imageHelpIndex;
    const QImage image = Render(strip);

    EXPECT_EQ(Where(image, First), QRegion(c.first.intersected(image.rect())));
    EXPECT_EQ(Where(image, Help), QRegion(c.help.intersected(image.rect())));
    EXPECT_EQ(Where(image, Spare), QRegion());
    EXPECT_EQ(strip.DrawnImageWidth(), c.drawnImageWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusBarPaintTest,
    testing::Values(
        PaintCase{"FirstAgainstRightBevel", 17, 1, 0, 0, 1, {227, 1, 16, 16}, {}, 16},
        PaintCase{"HelpLeftOfFirst", 17, 1, 0, 1, 1, {227, 1, 16, 16}, {211, 1, 16, 16}, 16},
        PaintCase{"HelpInPlaceOfMissingFirst", 17, 1, -1, 1, 1, {}, {227, 1, 16, 16}, 0},
        PaintCase{"CentredInTallerStrip", 24, 1, 0, 0, -1, {227, 4, 16, 16}, {}, 16},
        PaintCase{
            "OddSpareRowAndWideBevel", 25, 2, 0, 1, 1, {226, 4, 16, 16}, {210, 4, 16, 16}, 16},
        PaintCase{"NeverAboveTopBevel", 12, 1, 0, 0, -1, {227, 1, 16, 16}, {}, 16},
        PaintCase{"FirstIndexEqualToCount", 17, 1, 3, 1, 1, {}, {227, 1, 16, 16}, 0},
        PaintCase{"HelpIndexEqualToCount", 17, 1, 0, 1, 3, {227, 1, 16, 16}, {}, 16},
        PaintCase{"NeitherIndexInList", 17, 1, 3, 1, -1, {}, {}, 0}),
    [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

TEST_F(StatusBarTest, DestroyingTheListLeavesTheStripWithoutImages) {
    auto list = ThreeImages();
    TVeltStatusBar strip;
    strip.resize(244, 17);
    strip.AttachImages(list.get());
    strip.ImageIndex = 0;
    strip.HelpImageOn = 1;
    strip.ImageHelpIndex = 1;
    ASSERT_FALSE(Where(Render(strip), Help).isEmpty());

    list.reset();

    EXPECT_EQ(strip.Images(), nullptr);
    EXPECT_EQ(strip.ImageChangeLink()->Sender(), nullptr);
    const QImage image = Render(strip);
    EXPECT_EQ(Where(image, First), QRegion());
    EXPECT_EQ(Where(image, Help), QRegion());
    EXPECT_EQ(strip.DrawnImageWidth(), 0);
}

// Room for an object that a test destroys while a list may still point at it. A fresh object of
// the same type takes its place at once, so a pointer left behind reaches a live object that the
// test watches, instead of freed memory that only a sanitizer would catch.
template <typename T>
class Replaceable {
  public:
    Replaceable() { new (storage_) T(); }
    ~Replaceable() { Get()->~T(); }
    Replaceable(const Replaceable&) = delete;
    Replaceable& operator=(const Replaceable&) = delete;

    T* Get() { return std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return Get(); }

    // Destroys the object and puts a fresh one in its place.
    void Renew() {
        Get()->~T();
        new (storage_) T();
    }

  private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

// A strip that keeps the notices it hears from the lists.
struct ListeningStrip : TVeltStatusBar {
    std::vector<QObject*> heard;
    void Notification(QObject* AComponent, TOperation Operation) override {
        heard.push_back(AComponent);
        TVeltStatusBar::Notification(AComponent, Operation);
    }
};

// The strip's link moves with the assigned list; a list it no longer uses can go without
// touching it, and the strip can go before any list it has used.
TEST_F(StatusBarTest, FollowsOnlyTheAssignedList) {
    auto a = ThreeImages();
    auto b = ThreeImages();
    Replaceable<ListeningStrip> strip;
    TChangeLink* link = strip->ImageChangeLink();

    strip->AttachImages(a.get());
    EXPECT_EQ(link->Sender(), a.get());
    strip->AttachImages(b.get());
    EXPECT_EQ(strip->Images(), b.get());
    EXPECT_EQ(link->Sender(), b.get());

    a.reset();
    EXPECT_EQ(strip->Images(), b.get());
    EXPECT_EQ(link->Sender(), b.get());

    // The strip goes while it follows c, and b still has its notice: neither list may reach it.
    auto c = ThreeImages();
    strip->AttachImages(c.get());
    strip.Renew();
    b->Add(Solid(First));  // tells the links that follow b and c
    c->Add(Solid(First));
    b.reset();  // tells the components that asked for notice
    c.reset();
    EXPECT_TRUE(strip->heard.empty()) << "a list reached the strip after it had gone";
}

TEST_F(StatusBarTest, ChangeLinksHearOfChangesWhileRegistered) {
    auto list = std::make_unique<TImageList>(16, 16);
    std::vector<TImageList*> heard;
    TChangeLink link;
    link.OnChange = [&](TImageList* sender) { heard.push_back(sender); };

    list->RegisterChanges(&link);
    EXPECT_EQ(list->Add(Solid(First)), 0);
    EXPECT_EQ(list->Add(QPixmap(8, 16)), -1) << "a pixmap of another size is refused";
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(heard, std::vector<TImageList*>{list.get()});

    list->UnRegisterChanges(&link);
    EXPECT_EQ(link.Sender(), nullptr);
    list->Add(Solid(Help));
    EXPECT_EQ(heard.size(), 1u);

    // A link that goes while registered takes itself off the list.
    Replaceable<TChangeLink> shortLived;
    list->RegisterChanges(shortLived.Get());
    shortLived.Renew();
    size_t reached = 0;
    shortLived->OnChange = [&](TImageList*) { ++reached; };
    list->Add(Solid(Spare));
    EXPECT_EQ(reached, 0u) << "the list reached a link after it had gone";
    EXPECT_EQ(heard.size(), 1u);

    list->RegisterChanges(&link);
    list.reset();
    EXPECT_EQ(link.Sender(), nullptr);
}

struct NotificationRecorder : TFreeNotifiable {
    std::vector<std::pair<QObject*, TOperation>> heard;
    void Notification(QObject* AComponent, TOperation Operation) override {
        heard.emplace_back(AComponent, Operation);
    }
};

TEST_F(StatusBarTest, FreeNotificationReachesOnlyLiveComponents) {
    auto list = std::make_unique<TImageList>(16, 16);
    QObject* const listObject = list.get();
    NotificationRecorder recorder;
    list->FreeNotification(&recorder);
    list->FreeNotification(&recorder);  // asking twice is one notice
    Replaceable<NotificationRecorder> shortLived;
    list->FreeNotification(shortLived.Get());
    shortLived.Renew();

    list.reset();

    using Heard = std::vector<std::pair<QObject*, TOperation>>;
    EXPECT_EQ(recorder.heard, (Heard{{listObject, opRemove}}));
    EXPECT_TRUE(shortLived->heard.empty()) << "the list reached a component after it had gone";
}

}  // namespace
