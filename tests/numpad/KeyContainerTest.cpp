// The key container "SubWndCont" and its keys: hit tests, the press/release protocol, painting,
// text and font changes, and what the container tells the automation dump.
#include <gtest/gtest.h>

#include "numpad/ButtonKey.h"
#include "numpad/DisplayKey.h"
#include "numpad/SubWndCont.h"
#include "tests/numpad/NumpadTestSupport.h"

using namespace qvtest;

namespace {

// Two 30x20 button keys with a 2-pixel gap, and a display key below them, in a container at the
// host window's origin (so container client coordinates are screen coordinates).
class KeyContainer : public KeypadTest {
protected:
    void SetUp() override
    {
        KeypadTest::SetUp();
        m_host = std::make_unique<CCommandRecorder>();
        ASSERT_TRUE(m_host->CreateHost(200, 100));
        m_keys = std::make_unique<CSubWndCont>();
        m_a = new CButtonKey(KS_REDRAWONPRESS | KS_ROUNDED, u"5", 10, 10, 30, 20, 1005);
        m_b = new CButtonKey(KS_REDRAWONPRESS | KS_ROUNDED, u"6", 42, 10, 30, 20, 1006);
        m_display = new CDisplayKey(KS_ALIGNRIGHT | KS_ROUNDED | KS_REDRAWONPRESS, u"123", 10, 40, 62, 20, 1020);
        m_keys->AddKey(m_a);
        m_keys->AddKey(m_b);
        m_keys->AddKey(m_display);
        ASSERT_TRUE(m_keys->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), m_host.get(), 101));
        m_dev->Pump();
    }
    void TearDown() override
    {
        m_keys.reset();
        m_host.reset();
        KeypadTest::TearDown();
    }
    size_t Commands(UINT nID) const
    {
        size_t n = 0;
        for (const auto& c : m_host->m_commands)
            n += c.nID == nID;
        return n;
    }
    // An 18-pixel font of the fixed-metric test face.
    static bool BigTestFont(CFont& font)
    {
        LOGFONTW lf = {};
        lf.lfHeight = -18;
        const WCHAR* face = QV_TEST_FIXED_FACE;
        for (int i = 0; face[i]; ++i)
            lf.lfFaceName[i] = face[i];
        return font.CreateFontIndirect(&lf) != FALSE;
    }
    // Screen pixel (the container sits at the screen's origin).
    uint32_t Pixel(int x, int y) const { return m_dev->Pixel(x, y); }

    std::unique_ptr<CCommandRecorder> m_host;
    std::unique_ptr<CSubWndCont> m_keys;
    CButtonKey* m_a = nullptr;
    CButtonKey* m_b = nullptr;
    CDisplayKey* m_display = nullptr;
};

} // namespace

TEST_F(KeyContainer, HitTestIncludesLeftAndTopEdgesOnly)
{
    struct Case {
        int x, y;
        int key;  // 0 none, 1 "5", 2 "6", 3 display
    } cases[] = {
        {10, 10, 1}, {39, 29, 1}, {40, 10, 0}, {39, 30, 0}, {9, 15, 0}, {10, 9, 0},  // edges of "5"
        {41, 15, 0},                                                               // the gap
        {42, 10, 2}, {71, 29, 2}, {72, 15, 0},                                      // edges of "6"
        {10, 40, 3}, {71, 59, 3}, {50, 35, 0},                                      // display, row gap
    };
    CPadKey* keys[] = {nullptr, m_a, m_b, m_display};
    for (const Case& c : cases)
        EXPECT_EQ(m_keys->HitTest(c.x, c.y), keys[c.key]) << c.x << "," << c.y;

    // The key of the last press wins where keys overlap; elsewhere the first key in order.
    CButtonKey* over = new CButtonKey(0, u"x", 20, 10, 40, 20, 1);
    m_keys->AddKey(over);
    EXPECT_EQ(m_keys->HitTest(25, 15), m_a);
    m_keys->m_pCapturedKey = over;
    EXPECT_EQ(m_keys->HitTest(25, 15), over);
    EXPECT_EQ(m_keys->HitTest(15, 15), m_a);
}

TEST_F(KeyContainer, AddingANullKeyChangesNothing)
{
    m_keys->AddKey(nullptr);
    ASSERT_EQ(m_keys->m_keys.size(), 3u);
    for (CPadKey* k : m_keys->m_keys)
        EXPECT_EQ(k->m_pOwner, m_keys.get());
    EXPECT_EQ(m_keys->m_keys.capacity(), 64u);
}

TEST_F(KeyContainer, StylusSequencesSendOneCommandPerReleaseOverThePressedKey)
{
    struct Step {
        char what;  // 'd' down, 'u' up, 'm' move
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        size_t commands5, commands6;
        bool pressed5AtEnd;
    } cases[] = {
        {"tap inside", {{'d', 25, 20}, {'u', 25, 20}}, 1, 0, false},
        {"release on the left edge", {{'d', 25, 20}, {'u', 10, 10}}, 1, 0, false},
        {"slide off and release outside", {{'d', 25, 20}, {'m', 100, 80}, {'u', 100, 80}}, 0, 0, false},
        {"release on the right edge (outside)", {{'d', 25, 20}, {'u', 40, 20}}, 0, 0, false},
        {"press one key, release on another", {{'d', 25, 20}, {'u', 55, 20}}, 0, 0, false},
        {"tap in the gap", {{'d', 41, 20}, {'u', 41, 20}}, 0, 0, false},
        {"tap on the display", {{'d', 30, 50}, {'u', 30, 50}}, 0, 0, false},
        {"press without release", {{'d', 25, 20}}, 0, 0, true},
        // Lifted beyond the container's window: still its release, which cancels the press.
        {"slide off and release beyond the window", {{'d', 25, 20}, {'m', 220, 200}, {'u', 220, 200}}, 0, 0, false},
        // Nothing of the cancelled press is left for a quick tap (taken as a double tap) to fire.
        {"release beyond the window, tap at once", {{'d', 25, 20}, {'u', 220, 200}, {'d', 25, 20}, {'u', 25, 20}}, 1, 0, false},
    };
    for (const Case& c : cases) {
        m_host->m_commands.clear();
        m_keys->m_pCapturedKey = nullptr;
        m_a->SetPressed(false);
        for (const Step& s : c.steps) {
            if (s.what == 'd')
                m_dev->Down(s.x, s.y);
            else if (s.what == 'm')
                m_dev->Move(s.x, s.y);
            else
                m_dev->Up(s.x, s.y);
            // While held, a key that the stylus slid off still shows pressed.
            if (s.what == 'm') {
                EXPECT_NE(m_a->m_nStyle & KS_PRESSED, 0u) << c.name;
            }
        }
        m_dev->Advance(1000);  // no double taps between cases
        EXPECT_EQ(Commands(1005), c.commands5) << c.name;
        EXPECT_EQ(Commands(1006), c.commands6) << c.name;
        EXPECT_EQ(m_host->m_commands.size(), c.commands5 + c.commands6) << c.name;
        EXPECT_EQ((m_a->m_nStyle & KS_PRESSED) != 0, c.pressed5AtEnd) << c.name;
        EXPECT_EQ(m_b->m_nStyle & KS_PRESSED, 0u) << c.name;
        EXPECT_EQ(m_display->m_nStyle & KS_ALIGNMASK, (UINT)KS_ALIGNRIGHT) << c.name;
        if (c.steps.back().what == 'd')
            m_dev->Up(25, 20);
    }
}

// The container holds the stylus from a press on a key to its release, over any other window; a
// capture taken away in between cancels the press.
TEST_F(KeyContainer, PressHoldsTheStylusUntilItsRelease)
{
    CCommandRecorder form;  // another window, below the container's, where the stylus is lifted
    ASSERT_TRUE(form.CreateEx(0, AfxRegisterWndClass(0), u"Form", WS_POPUP | WS_VISIBLE, 0, 150, 240, 100, NULL, NULL));
    m_dev->Pump();

    m_dev->Down(25, 20);
    EXPECT_EQ(GetCapture(), m_keys->m_hWnd);
    m_dev->Move(120, 200);
    m_dev->Up(120, 200);
    EXPECT_EQ(GetCapture(), (HWND)NULL);
    EXPECT_TRUE(m_host->m_commands.empty());
    EXPECT_TRUE(form.m_commands.empty());
    EXPECT_EQ(m_a->m_nStyle & KS_PRESSED, 0u);
    EXPECT_EQ(Pixel(25, 14), Rgb(192, 192, 192));  // drawn released

    // A tap on a gap takes no capture.
    m_dev->Advance(1000);
    m_dev->Down(41, 20);
    EXPECT_EQ(GetCapture(), (HWND)NULL);
    m_dev->Up(41, 20);

    // Another window takes the capture during a press: the key is released without a command, and
    // the stylus lifted over the key afterwards fires nothing either.
    m_dev->Advance(1000);
    m_dev->Down(25, 20);
    EXPECT_EQ(Pixel(25, 14), Rgb(0, 0, 0));
    form.SetCapture();
    EXPECT_EQ(m_a->m_nStyle & KS_PRESSED, 0u);
    EXPECT_EQ(Pixel(25, 14), Rgb(192, 192, 192));
    ReleaseCapture();
    m_dev->Up(25, 20);
    EXPECT_TRUE(m_host->m_commands.empty());

    // A plain tap still gives its one command and gives the capture back.
    m_dev->Advance(1000);
    m_dev->Tap(25, 20);
    EXPECT_EQ(Commands(1005), 1u);
    EXPECT_EQ(GetCapture(), (HWND)NULL);
}

TEST_F(KeyContainer, CommandCarriesTheKeyIdAndTheContainer)
{
    m_dev->Tap(25, 20);
    ASSERT_EQ(m_host->m_commands.size(), 1u);
    EXPECT_EQ(m_host->m_commands[0].nID, 1005u);
    EXPECT_EQ(m_host->m_commands[0].nCode, 0u);
    EXPECT_EQ(m_host->m_commands[0].hFrom, m_keys->m_hWnd);
}

TEST_F(KeyContainer, DoubleTapGivesTwoCommands)
{
    m_dev->Tap(25, 20);
    m_dev->Tap(26, 20);  // same moment, same place: the second down arrives as WM_LBUTTONDBLCLK
    EXPECT_EQ(Commands(1005), 2u);
    EXPECT_EQ(m_a->m_nStyle & KS_PRESSED, 0u);

    // Sent directly: events 5 first release the held key (one command), then press it again.
    m_host->m_commands.clear();
    m_a->OnPointer(KEY_PRESS, 25, 20);
    m_a->OnPointer(KEY_PRESS | KEY_DBLCLK, 25, 20);
    EXPECT_EQ(Commands(1005), 1u);
    EXPECT_NE(m_a->m_nStyle & KS_PRESSED, 0u);
    m_a->OnPointer(KEY_RELEASE, 25, 20);
    EXPECT_EQ(Commands(1005), 2u);
}

TEST_F(KeyContainer, ReleaseWithoutCapturedKeyDoesNothing)
{
    m_keys->m_pCapturedKey = nullptr;
    m_keys->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(25, 20));
    EXPECT_TRUE(m_host->m_commands.empty());
}

TEST_F(KeyContainer, PressedKeyIsDrawnInverseAtOnce)
{
    const int cx = 25, cy = 14;  // inside "5", off its text
    EXPECT_EQ(Pixel(cx, cy), Rgb(192, 192, 192));
    m_dev->Down(25, 20);
    // Drawn by SetPressed itself, before any paint: black face.
    EXPECT_EQ(Pixel(cx, cy), Rgb(0, 0, 0));
    EXPECT_TRUE(DumpHas(*m_dev, "key 1005 \"5\" rect=10,10,40,30 pressed=yes"));
    m_dev->Move(100, 80);
    EXPECT_EQ(Pixel(cx, cy), Rgb(0, 0, 0));
    m_dev->Up(100, 80);
    EXPECT_EQ(Pixel(cx, cy), Rgb(192, 192, 192));
    EXPECT_TRUE(DumpHas(*m_dev, "key 1005 \"5\" rect=10,10,40,30 pressed=no"));
}

TEST_F(KeyContainer, DumpListsEveryKey)
{
    const std::string dump = m_dev->Dump();
    EXPECT_NE(dump.find("keys id=101 rect=0,0,200,100"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    key 1005 \"5\" rect=10,10,40,30 pressed=no"), std::string::npos) << dump;
    EXPECT_NE(dump.find("    key 1006 \"6\" rect=42,10,72,30 pressed=no"), std::string::npos) << dump;
    // The display key has no pressed state (its alignment shares the bit).
    EXPECT_NE(dump.find("    key 1020 \"123\" rect=10,40,72,60\n"), std::string::npos) << dump;

    // Button keys are tap targets by their text.
    RECT rc;
    ASSERT_TRUE(plat::win::FindTextTarget(u"6", &rc));
    EXPECT_EQ(rc.left, 42);
    EXPECT_EQ(rc.bottom, 30);
}

TEST_F(KeyContainer, SetTextInvalidatesTheKeyWithoutErase)
{
    m_dev->Pump();
    m_display->SetText(u"42");
    EXPECT_EQ(m_display->m_strText, u"42");
    RECT upd;
    ASSERT_TRUE(GetUpdateRect(m_keys->m_hWnd, &upd, FALSE));
    EXPECT_EQ(upd.left, 10);
    EXPECT_EQ(upd.top, 40);
    EXPECT_EQ(upd.right, 72);
    EXPECT_EQ(upd.bottom, 60);
    // No erase pending: the paint that follows receives fErase == FALSE.
    PAINTSTRUCT ps;
    BeginPaint(m_keys->m_hWnd, &ps);
    EXPECT_FALSE(ps.fErase);
    EndPaint(m_keys->m_hWnd, &ps);

    m_display->SetText(nullptr);
    EXPECT_TRUE(m_display->m_strText.IsEmpty());

    // A key without a container window only stores the text.
    CDisplayKey loose(0, u"", 0, 0, 10, 10, 1);
    loose.SetText(u"7");
    EXPECT_EQ(loose.m_strText, u"7");
}

TEST_F(KeyContainer, SetFontRedrawsOnlyWhenAsked)
{
    // A big test-face font widens the text of "5" noticeably.
    CFont font;
    ASSERT_TRUE(BigTestFont(font));
    LOGFONTW lf = {};
    const RECT rcA = m_a->m_rect;
    auto darkPixels = [&] {
        int n = 0;
        for (int y = rcA.top + 2; y < rcA.bottom - 2; ++y)
            for (int x = rcA.left + 2; x < rcA.right - 2; ++x)
                n += Pixel(x, y) == 0;
        return n;
    };
    const int before = darkPixels();
    ASSERT_GT(before, 0);

    m_keys->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.m_hObject), FALSE);
    EXPECT_EQ(m_keys->m_hFont, static_cast<HFONT>(font.m_hObject));
    EXPECT_FALSE(GetUpdateRect(m_keys->m_hWnd, nullptr, FALSE));
    EXPECT_EQ(darkPixels(), before);
    m_keys->Invalidate(FALSE);
    m_dev->Pump();  // the next paint uses it
    const int bigger = darkPixels();
    EXPECT_GT(bigger, before);

    m_keys->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)), TRUE);
    // Redrawn at once (updated inside the call, nothing left pending).
    EXPECT_FALSE(GetUpdateRect(m_keys->m_hWnd, nullptr, FALSE));
    EXPECT_EQ(darkPixels(), before);
    m_keys->SendMessage(WM_SETFONT, 0, FALSE);
    m_keys.reset();  // the container never deletes the font it was given
    EXPECT_TRUE(font.GetLogFont(&lf) != 0);
}

TEST_F(KeyContainer, ImmediateRedrawUsesTheContainersFont)
{
    // Give the container a font that differs clearly from a fresh context's default.
    CFont font;
    ASSERT_TRUE(BigTestFont(font));
    m_keys->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.m_hObject), TRUE);
    const RECT rc = m_a->m_rect;
    auto keyPixels = [&] {
        std::vector<uint32_t> v;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                v.push_back(Pixel(x, y));
        return v;
    };
    const std::vector<uint32_t> painted = keyPixels();

    // Pressed and released again by SetPressed alone: drawn on a client DC, not by a paint.
    m_a->SetPressed(true);
    m_a->SetPressed(false);
    EXPECT_FALSE(GetUpdateRect(m_keys->m_hWnd, nullptr, FALSE));
    EXPECT_EQ(keyPixels(), painted);
    m_keys->SendMessage(WM_SETFONT, 0, FALSE);
}

TEST_F(KeyContainer, ClassIsRegisteredOnceWithItsAttributes)
{
    WNDCLASSW wc = {};
    ASSERT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), u"SubWndCont", &wc));
    EXPECT_EQ(wc.style, (UINT)CS_DBLCLKS);
    EXPECT_EQ(wc.lpfnWndProc, &DefWindowProcW);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(wc.hbrBackground), 0x40000006u);
    EXPECT_EQ(wc.hCursor, (HCURSOR)NULL);
    EXPECT_TRUE(CSubWndCont::RegisterWndClass());

    // Destroying the container object destroys its window.
    HWND h = m_keys->m_hWnd;
    m_keys.reset();
    EXPECT_FALSE(IsWindow(h));
}
