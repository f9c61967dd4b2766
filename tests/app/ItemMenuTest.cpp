// The item menu of "Selection:" on screens of three shapes: it opens below its row where it fits,
// above it where it does not, and never covers the row (whose pressed marker shows whose menu it is).
#include <gtest/gtest.h>

#include <ostream>

#include "tests/hostile/AppDriver.h"
#include "win/host.h"
#include "win/probe.h"

namespace {

struct Screen {
    int width, height;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class ItemMenuPlacement : public ::testing::TestWithParam<Screen> {};

TEST_P(ItemMenuPlacement, OpensBesideTheRowOfSelection) {
    const Screen& screen = GetParam();
    qvhostile::AppDriver app(screen.width, screen.height);
    app.OpenForm();
    app.TapCell(9, 0);
    RECT row{}, first{}, last{};
    bool open = false;
    app.Step([&] {
        CDemoItemList* list = qvhostile::AppDriver::FormList();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->GetItemRect(9, &row, LVIR_BOUNDS));
        list->ClientToScreen(&row);
        open = plat::win::FindTextTarget(u"Add", &first) && plat::win::FindTextTarget(u"Delete", &last);
        plat::win::InjectKeyDown(VK_ESCAPE, 1);
        plat::win::InjectKeyUp(VK_ESCAPE);
    });
    EXPECT_EQ(app.Run(), 0);
    ASSERT_TRUE(open);
    // The entries lie 1 pixel inside the menu's border.
    int top = first.top - 1, bottom = last.bottom + 1;
    bool roomBelow = row.bottom + (bottom - top) <= screen.height;
    EXPECT_TRUE(bottom <= row.top || top >= row.bottom) << "rows " << row.top << ".." << row.bottom << ", menu "
                                                        << top << ".." << bottom;
    EXPECT_EQ(top, roomBelow ? row.bottom : row.top - (bottom - top));
    EXPECT_EQ(first.left - 1, row.left);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ItemMenuPlacement,
                         ::testing::Values(Screen{240, 240}, Screen{240, 320}, Screen{320, 240}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
