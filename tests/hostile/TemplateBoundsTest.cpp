// The dialog template parser bounded by the template's size: a template cut anywhere fails instead
// of being read past its end; a whole one parses as without the bound.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "controls/DialogTemplate.h"

namespace {

// A template with a font, a class-named item with creation data and an atom item with an ordinal
// title, laid out as the standard binary layout requires.
std::vector<uint8_t> SampleTemplate() {
    std::vector<uint8_t> b;
    auto word = [&](uint16_t w) { b.push_back(w & 0xFF); b.push_back(w >> 8); };
    auto dword = [&](uint32_t d) { word(d & 0xFFFF); word(d >> 16); };
    auto text = [&](const char16_t* s) { for (; *s; ++s) word(*s); word(0); };
    auto align = [&] { while (b.size() % 4) b.push_back(0); };
    dword(DS_SETFONT | WS_POPUP);
    dword(0);
    word(2);
    for (int i = 0; i < 4; ++i) word(10);
    word(0);  // no menu
    word(0);  // default class
    text(u"Title");
    word(8);
    text(u"MS Shell Dlg");
    align();
    dword(WS_CHILD); dword(0);
    for (int i = 0; i < 4; ++i) word(5);
    word(1000);
    text(u"SysListView32");
    text(u"");
    word(6); word(0xABCD); word(0x1234);  // creation data: its size word and 4 bytes
    align();
    dword(WS_CHILD); dword(0);
    for (int i = 0; i < 4; ++i) word(5);
    word(201);
    word(0xFFFF); word(0x0082);
    word(0xFFFF); word(128);
    word(0);
    return b;
}

TEST(TemplateBounds, CutAnywhereFailsWholeParsesAsUnbounded) {
    const std::vector<uint8_t> whole = SampleTemplate();
    plat::controls::DialogTemplate bounded, unbounded;
    ASSERT_TRUE(bounded.Parse(whole.data(), whole.size()));
    ASSERT_TRUE(unbounded.Parse(whole.data()));
    EXPECT_EQ(bounded.byteSize, whole.size());
    EXPECT_EQ(unbounded.byteSize, whole.size());
    ASSERT_EQ(bounded.items.size(), 2u);
    EXPECT_EQ(bounded.items[0].className, u"SysListView32");
    EXPECT_EQ(bounded.items[0].creationData, (std::vector<BYTE>{0xCD, 0xAB, 0x34, 0x12}));
    EXPECT_EQ(bounded.items[1].className, u"Static");
    EXPECT_EQ(bounded.faceName, unbounded.faceName);
    for (size_t n = 0; n < whole.size(); ++n) {
        // Exactly n bytes on the heap: a read past them is an AddressSanitizer report.
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + n);
        plat::controls::DialogTemplate t;
        EXPECT_FALSE(t.Parse(cut.data(), cut.size())) << "cut at " << n;
    }
    EXPECT_FALSE(plat::controls::DialogTemplate().Parse(nullptr, 100));
}

}  // namespace
