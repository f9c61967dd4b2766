// Painting of the controls with a font of the application's: every paint gives the DC back with
// the font deselected, whichever way the paint ends.
#include <string>

#include "EditorsTestSupport.h"
#include "controls/ButtonControl.h"
#include "controls/MonthCal.h"
#include "controls/StaticControl.h"
#include "gdi/surface.h"

using namespace editorstest;

namespace {

class ControlPaintTest : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        plat::controls::ButtonControl::RegisterWindowClass();
        plat::controls::StaticControl::RegisterWindowClass();
        font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
    }
    void TearDown() override {
        EditorsTest::TearDown();
        DeleteObject(font);
    }
    // Paints h now and returns how many DCs were released with a created object still selected.
    int UnrestoredAfterPaint(HWND h) {
        int before = plat::gdi::UnrestoredDCReleases();
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return plat::gdi::UnrestoredDCReleases() - before;
    }
    HFONT font = nullptr;
};

struct PaintCase {
    const char16_t* cls;
    DWORD style;
    const char16_t* text;
};

TEST_F(ControlPaintTest, EveryControlDeselectsItsFontBeforeTheDcGoes) {
    const PaintCase cases[] = {
        {u"Button", BS_PUSHBUTTON, u"OK"},
        {u"Button", BS_DEFPUSHBUTTON, u"Default"},
        {u"Button", BS_AUTOCHECKBOX, u"Check"},
        {u"Button", BS_GROUPBOX, u"Group"},
        {u"Static", SS_LEFT, u"Label"},
        {u"Edit", WS_BORDER | ES_AUTOHSCROLL, u"Smith"},
        {u"ComboBox", CBS_DROPDOWNLIST, u""},
        {DATETIMEPICK_CLASSW, 0, u""},
        {MONTHCAL_CLASSW, 0, u""},
    };
    for (const PaintCase& c : cases) {
        std::string name = plat::win::Utf8(c.cls) + " style " + std::to_string(c.style);
        HWND h = Create(c.cls, c.style, 10, 10, 200, 160, 1201, c.text);
        ASSERT_NE(h, nullptr) << name;
        if (std::u16string(c.cls) == u"ComboBox") {
            SendMessageW(h, CB_ADDSTRING, 0, (LPARAM)u"Apples");
            SendMessageW(h, CB_SETCURSEL, 0, 0);
        }
        SendMessageW(h, WM_SETFONT, (WPARAM)font, FALSE);
        EXPECT_EQ(UnrestoredAfterPaint(h), 0) << name;
        DestroyWindow(h);
    }
}

// The calendar's months view ends its paint early, before the day grid.
TEST_F(ControlPaintTest, MonthsViewOfTheCalendarDeselectsItsFont) {
    HWND h = Create(MONTHCAL_CLASSW, 0, 10, 10, 200, 160);
    ASSERT_NE(h, nullptr);
    SendMessageW(h, WM_SETFONT, (WPARAM)font, TRUE);
    dev->Pump();
    POINT title;
    ASSERT_TRUE(TargetCentre(u"March 2005", &title));
    dev->Tap(title.x, title.y);
    ASSERT_TRUE(plat::controls::MonthCal::From(h)->MonthsView());
    EXPECT_EQ(UnrestoredAfterPaint(h), 0);
}

}  // namespace
