// Image lists: creation, size, image count, destruction and stale handles.
#include <gtest/gtest.h>

#include "controls/ImageList.h"
#include "controls/commctrl.h"
#include "gdi/wingdi.h"

namespace {

TEST(ImageListTest, SizeCountAndDestruction) {
    // Lists left alive by other tests in the same process would upset an absolute count, so the
    // end of the test compares against this baseline.
    size_t before = plat::controls::ImageList::LiveCount();
    HIMAGELIST himl = ImageList_Create(1, 18, 0, 1, 1);
    ASSERT_NE(himl, nullptr);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(himl, &cx, &cy));
    EXPECT_EQ(cx, 1);
    EXPECT_EQ(cy, 18);
    EXPECT_EQ(ImageList_GetImageCount(himl), 0);

    // A strip bitmap adds as many images as fit across it.
    HBITMAP strip = CreateBitmap(3, 18, 1, 32, nullptr);
    // The result is the index of the first new image, 0 in an empty list; 3 pixels of strip over
    // an image width of 1 give three images.
    EXPECT_EQ(ImageList_Add(himl, strip, nullptr), 0);
    EXPECT_EQ(ImageList_GetImageCount(himl), 3);
    EXPECT_EQ(ImageList_Add(himl, nullptr, nullptr), -1);
    DeleteObject(strip);
    EXPECT_TRUE(ImageList_Remove(himl, 1));
    // Two images remain, at indexes 0 and 1, so 5 is out of range and must leave the count at 2.
    EXPECT_FALSE(ImageList_Remove(himl, 5));
    EXPECT_EQ(ImageList_GetImageCount(himl), 2);
    EXPECT_TRUE(ImageList_RemoveAll(himl));
    EXPECT_EQ(ImageList_GetImageCount(himl), 0);

    EXPECT_TRUE(ImageList_Destroy(himl));
    EXPECT_EQ(plat::controls::ImageList::LiveCount(), before);
    // A destroyed handle stays dead even when new lists are made.
    HIMAGELIST next = ImageList_Create(1, 18, 0, 1, 1);
    // With a reused handle value, the stale calls below would reach the new list.
    EXPECT_NE(next, himl);
    EXPECT_FALSE(ImageList_Destroy(himl));
    EXPECT_FALSE(ImageList_GetIconSize(himl, &cx, &cy));
    EXPECT_TRUE(ImageList_Destroy(next));
}

TEST(ImageListTest, RejectsImpossibleSizes) {
    // Each case spoils one argument and keeps the others valid.
    struct Case {
        int cx, cy, initial, grow;
    } cases[] = {{0, 18, 1, 1}, {1, 0, 1, 1}, {-1, 18, 1, 1}, {1, 18, -1, 1}};
    for (const Case& c : cases) EXPECT_EQ(ImageList_Create(c.cx, c.cy, 0, c.initial, c.grow), nullptr) << c.cx;
    EXPECT_FALSE(ImageList_Destroy(nullptr));
    // Zero also means an empty list, so the count alone cannot reveal a bad handle.
    EXPECT_EQ(ImageList_GetImageCount(nullptr), 0);
}

}  // namespace
