// Handle values: lookups of live, stale, foreign and made-up values, through the table and through the API.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "gdi/DeviceContext.h"
#include "gdi/HandleTable.h"

using gditest::Canvas;
using plat::gdi::BrushObject;
using plat::gdi::DeviceContext;
using plat::gdi::GdiObject;
using plat::gdi::HandleTable;
using plat::gdi::PenObject;

namespace {

void* Offset(const void* h, intptr_t by) { return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(h) + by); }

}  // namespace

TEST(Handles, TableFindsOnlyLiveHandlesOfTheirKind) {
    HandleTable t;
    PenObject pen;
    BrushObject brush;
    DeviceContext dc(OBJ_DC), mem(OBJ_MEMDC);
    void* hPen = t.add(&pen);
    void* hBrush = t.add(&brush);
    void* hDc = t.add(&dc);
    void* hMem = t.add(&mem);

    EXPECT_EQ(t.get<PenObject>(hPen, OBJ_PEN), &pen);
    EXPECT_EQ(t.get<BrushObject>(hBrush, OBJ_BRUSH), &brush);
    EXPECT_EQ(t.get<DeviceContext>(hDc, OBJ_DC), &dc);
    EXPECT_EQ(t.get<DeviceContext>(hMem, OBJ_DC), &mem) << "both kinds of DC are found as DCs";
    EXPECT_EQ(t.get(hMem), &mem);
    EXPECT_EQ(t.get<PenObject>(hBrush, OBJ_PEN), nullptr) << "a brush is not a pen";
    EXPECT_EQ(t.get<DeviceContext>(hPen, OBJ_DC), nullptr) << "a pen is not a DC";
    EXPECT_EQ(t.get<PenObject>(hDc, OBJ_PEN), nullptr);

    // Values that are no handle of this table: none reaches a record, typed or not.
    const std::vector<void*> bogus = {
        nullptr,
        reinterpret_cast<void*>(uintptr_t(5 + 1)),  // system colour indexes + 1 in place of a brush
        reinterpret_cast<void*>(uintptr_t(0x40000000 | (15 + 1))),
        reinterpret_cast<void*>(uintptr_t(16)),  // the offset of a slot without a generation
        Offset(hPen, 1),                         // between slots
        Offset(hPen, 8),
        Offset(hPen, intptr_t(1) << 32),         // the next generation of a live slot
        Offset(hPen, -(intptr_t(1) << 32)),      // the previous one
        Offset(hMem, 16),                        // past the last slot
        Offset(hMem, intptr_t(1) << 20),
        reinterpret_cast<void*>(~uintptr_t(0) << 4),
    };
    for (void* v : bogus) {
        SCOPED_TRACE(reinterpret_cast<uintptr_t>(v));
        EXPECT_EQ(t.get(v), nullptr);
        EXPECT_EQ(t.indexOf(v), -1);
        EXPECT_EQ(t.live(v), nullptr);
        EXPECT_EQ(t.get<PenObject>(v, OBJ_PEN), nullptr);
        EXPECT_EQ(t.get<DeviceContext>(v, OBJ_DC), nullptr);
    }

    // A freed slot is reused under a new handle; the old one stays stale whatever the new kind.
    ASSERT_EQ(t.take(hPen), &pen);
    EXPECT_EQ(t.take(hPen), nullptr);
    EXPECT_EQ(t.get<PenObject>(hPen, OBJ_PEN), nullptr);
    void* again = t.add(&brush);
    EXPECT_NE(again, hPen);
    EXPECT_EQ(uint32_t(reinterpret_cast<uintptr_t>(again)), uint32_t(reinterpret_cast<uintptr_t>(hPen)))
        << "the freed slot is the one reused";
    EXPECT_EQ(t.get<BrushObject>(again, OBJ_BRUSH), &brush);
    EXPECT_EQ(t.get(hPen), nullptr);
    EXPECT_EQ(t.get<BrushObject>(hPen, OBJ_BRUSH), nullptr);
    EXPECT_EQ(t.count(OBJ_BRUSH), 2);
    EXPECT_EQ(t.count(OBJ_PEN), 0);
    EXPECT_EQ(t.count(OBJ_MEMDC), 1);

    // The DC found last is remembered until its slot is freed, and only for its own handle.
    EXPECT_EQ(t.dc(hDc), &dc);
    EXPECT_EQ(t.dc(hDc), &dc);
    EXPECT_EQ(t.dc(hBrush), nullptr);
    EXPECT_EQ(t.dc(nullptr), nullptr);
    EXPECT_EQ(t.dc(hMem), &mem);
    ASSERT_EQ(t.take(hMem), &mem);
    EXPECT_EQ(t.dc(hMem), nullptr);
    void* reused = t.add(&mem);
    EXPECT_EQ(t.dc(hMem), nullptr);
    EXPECT_EQ(t.dc(reused), &mem);
    EXPECT_EQ(t.dc(hDc), &dc);
}

TEST(Handles, TableGrowsAndReusesWithoutMixingHandles) {
    HandleTable t;
    std::vector<PenObject> pens(300);
    std::vector<void*> handles;
    for (PenObject& p : pens) handles.push_back(t.add(&p));
    // Free every other one, then fill the holes again: old handles stay stale, the rest valid.
    std::vector<void*> stale;
    for (size_t i = 0; i < handles.size(); i += 2) {
        ASSERT_EQ(t.take(handles[i]), &pens[i]);
        stale.push_back(handles[i]);
    }
    std::vector<void*> fresh;
    for (size_t i = 0; i < handles.size(); i += 2) fresh.push_back(t.add(&pens[i]));
    for (void* h : stale) EXPECT_EQ(t.get(h), nullptr);
    for (size_t i = 1; i < handles.size(); i += 2) EXPECT_EQ(t.get<PenObject>(handles[i], OBJ_PEN), &pens[i]);
    for (size_t k = 0; k < fresh.size(); ++k) EXPECT_EQ(t.get<PenObject>(fresh[k], OBJ_PEN), &pens[2 * k]);
    EXPECT_EQ(t.count(OBJ_PEN), 300);
}

TEST(Handles, ApiRefusesStaleAndForeignHandles) {
    Canvas c(8, 8);
    HDC dc = c.dc();
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(9, 8, 7));
    ASSERT_TRUE(DeleteObject(pen));
    ASSERT_TRUE(DeleteObject(brush));
    // New objects take the freed slots.
    HBRUSH other = CreateSolidBrush(RGB(40, 50, 60));
    HPEN otherPen = CreatePen(PS_SOLID, 1, RGB(70, 80, 90));
    const RECT all{0, 0, 8, 8};

    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectW(brush, 0, nullptr), 0);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(FillRect(dc, &all, brush));
    EXPECT_EQ(c.count(RGB(255, 255, 255)), 64) << "nothing was painted with a stale brush";

    // A DC is no pen and a pen is no DC.
    HDC second = CreateCompatibleDC(dc);
    EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(second)), nullptr);
    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(otherPen), otherPen), nullptr);
    EXPECT_FALSE(FillRect(reinterpret_cast<HDC>(other), &all, other));
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(second))) << "DCs go through DeleteDC";
    EXPECT_TRUE(DeleteDC(second));
    EXPECT_FALSE(DeleteDC(second));

    // A DC deleted right after use, its slot taken by the next DC: the old handle finds nothing.
    HDC first = CreateCompatibleDC(dc);
    EXPECT_EQ(SetTextColor(first, RGB(1, 1, 1)), RGB(0, 0, 0));
    ASSERT_TRUE(DeleteDC(first));
    HDC next = CreateCompatibleDC(dc);
    EXPECT_NE(next, first);
    EXPECT_EQ(SetTextColor(first, RGB(2, 2, 2)), CLR_INVALID);
    EXPECT_EQ(GetTextColor(next), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(first), CLR_INVALID);
    EXPECT_TRUE(DeleteDC(next));

    EXPECT_TRUE(FillRect(dc, &all, other));
    EXPECT_EQ(c.count(RGB(40, 50, 60)), 64);
    EXPECT_EQ(SelectObject(dc, otherPen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), otherPen);
    EXPECT_TRUE(DeleteObject(other));
    EXPECT_TRUE(DeleteObject(otherPen));
}
