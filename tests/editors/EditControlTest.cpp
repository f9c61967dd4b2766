// The edit control: typing, keys, selection, undo, clipboard, notifications, scrolling, stylus and paint.
#include <string>

#include "EditorsTestSupport.h"
#include "controls/EditControl.h"
#include "gdi/surface.h"
#include "gdi/wingdi.h"

using namespace editorstest;
using plat::controls::EditControl;

namespace {

// COLORREF keeps red in its lowest byte, while the pixel values compared here are written
// 0xRRGGBB. Pure red is 0x0000FF as a COLORREF and comes back as 0xFF0000.
uint32_t Px(COLORREF c) {
    return (uint32_t)GetRValue(c) << 16 | (uint32_t)GetGValue(c) << 8 | GetBValue(c);
}

// ASSERT_TRUE leaves only this helper when the clipboard cannot be opened; the failure is
// recorded, but the calling test goes on with the old clipboard contents.
void PutClipboard(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The extra unit holds the terminator by which readers of CF_UNICODETEXT find the end of the
    // text.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    auto* p = static_cast<WCHAR*>(GlobalLock(mem));
    std::copy(text.begin(), text.end(), p);
    p[text.size()] = 0;
    GlobalUnlock(mem);
    // Once this succeeds the clipboard owns the block, so it is not freed here. It has to be
    // unlocked before it is handed over.
    SetClipboardData(CF_UNICODETEXT, mem);
    CloseClipboard();
}

// An empty result can mean that the clipboard did not open, that it holds no Unicode text, or that
// the text itself is empty.
std::u16string ClipboardText() {
    std::u16string out;
    if (!OpenClipboard(nullptr)) return out;
    if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
        auto* p = static_cast<const WCHAR*>(GlobalLock(h));
        // Copy while the block is locked and the clipboard open. The handle still belongs to the
        // clipboard, so it is unlocked but not freed.
        if (p) out = p;
        GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
}

// An edit at screen (10, 40), 100 x 17, in the synthetic fixed font: every character 10 pixels wide,
// so with the 1-pixel margin position i sits at client x = 1 + 10 i.
class EditTest : public EditorsTest {
protected:
    // Edits made in one test share one font, created by the first call. The pump at the end lets
    // pending work such as the redraw after WM_SETFONT finish before the test looks at the screen.
    HWND MakeEdit(DWORD style = ES_AUTOHSCROLL, LPCWSTR text = u"") {
        if (!font) font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, QV_TEST_FIXED_FACE);
        HWND e = Create(u"Edit", style, 10, 40, 100, 17, 1201, text);
        SendMessageW(e, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        dev->Pump();
        return e;
    }
    // The base class goes first because it destroys the parent and with it the edits that still
    // use the font.
    void TearDown() override {
        EditorsTest::TearDown();
        if (font) DeleteObject(font);
    }
    // The outputs start at 99, beyond the texts whose selection is checked, so a message that
    // fails to write them shows up as (99, 99) instead of a believable (0, 0).
    static std::pair<DWORD, DWORD> Sel(HWND e) {
        DWORD s = 99, t = 99;
        SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
        return {s, t};
    }
    // Screen x of the boundary before character i (no scrolling).
    static int XOf(int i) { return 10 + 1 + 10 * i; }

    // Null until the first MakeEdit; the fixture owns it and TearDown deletes it.
    HFONT font = nullptr;
};

}  // namespace

TEST_F(EditTest, TypingInsertsAndReplacesTheSelection) {
    HWND e = MakeEdit();
    SetFocus(e);
    dev->Type(u"Smith");
    EXPECT_EQ(WindowText(e), u"Smith");
    EXPECT_EQ(Sel(e), std::make_pair(5u, 5u));

    // Start 0 with end -1 selects the whole text.
    SendMessageW(e, EM_SETSEL, 0, -1);
    DWORD s = 0, t = 0;
    LRESULT r = SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
    // The return value packs the start in the low word and the end in the high word, so 0 and 5
    // give 0x50000.
    EXPECT_EQ(r, MAKELRESULT(0, 5));
    EXPECT_EQ(std::make_pair(s, t), std::make_pair(0u, 5u));
    EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELRESULT(0, 5));  // null pointers are allowed

    // The first character replaces the five selected ones, and the second is inserted after it.
    dev->Type(u"Jo");
    EXPECT_EQ(WindowText(e), u"Jo");
    // Control characters are not text.
    for (WCHAR c : {u'\t', u'\r', u'\n', (WCHAR)0x1B, (WCHAR)0x7F}) dev->Char(c);
    EXPECT_EQ(WindowText(e), u"Jo");
    EXPECT_EQ(SendMessageW(e, WM_GETTEXTLENGTH, 0, 0), 2);
}

// Positions past the end are clamped to the text length, 11, and a reversed pair is reported in
// ascending order.
TEST_F(EditTest, SetSelEdgeCases) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"Hello world");
    struct Case {
        WPARAM start;
        LPARAM end;
        DWORD s, t;
    } cases[] = {
        {2, 5, 2, 5}, {5, 2, 2, 5}, {0, -1, 0, 11}, {3, 100, 3, 11}, {(WPARAM)-1, 0, 11, 11},
    };
    SendMessageW(e, EM_SETSEL, 11, 11);
    // Each case starts from the selection the one before it left. The last needs this: a start of
    // -1 drops the selection 3 to 11 and leaves an empty one at 11.
    for (const Case& c : cases) {
        SendMessageW(e, EM_SETSEL, c.start, c.end);
        EXPECT_EQ(Sel(e), std::make_pair(c.s, c.t)) << (long)c.start << "," << (long)c.end;
    }
}

// The steps form one chain, each acting on the text and selection left by the previous key.
// Backspace at 6 removes the space and gives "Helloworld", Delete at 5 then takes the "w", and
// deleting the selection 0 to 5 leaves "orld".
TEST_F(EditTest, KeysMoveExtendAndDelete) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"Hello world");
    SetFocus(e);
    SendMessageW(e, EM_SETSEL, 11, 11);
    struct Step {
        const char* key;
        DWORD s, t;
        const char16_t* text;
    } steps[] = {
        {"HOME", 0, 0, u"Hello world"},
        {"SHIFT+END", 0, 11, u"Hello world"},
        {"LEFT", 0, 0, u"Hello world"},  // collapses to the selection's start
        {"CTRL+RIGHT", 6, 6, u"Hello world"},
        {"SHIFT+RIGHT", 6, 7, u"Hello world"},
        {"SHIFT+LEFT", 6, 6, u"Hello world"},
        {"BACK", 5, 5, u"Helloworld"},
        {"DELETE", 5, 5, u"Helloorld"},
        {"SHIFT+HOME", 0, 5, u"Helloorld"},
        {"DELETE", 0, 0, u"orld"},
        {"END", 4, 4, u"orld"},
        {"BACK", 3, 3, u"orl"},
    };
    for (const Step& st : steps) {
        // A key that is not accepted ends the test, since the expectations of the later steps
        // build on it.
        ASSERT_TRUE(dev->Key(st.key)) << st.key;
        EXPECT_EQ(Sel(e), std::make_pair(st.s, st.t)) << st.key;
        EXPECT_EQ(WindowText(e), st.text) << st.key;
    }
}

TEST_F(EditTest, SingleLevelUndo) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"Smith");
    SetFocus(e);
    // Text given at creation is not a change that can be undone.
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    SendMessageW(e, EM_SETSEL, 0, -1);
    // Replacing the selected "Smith" and typing all five letters count as one change.
    dev->Type(u"Jones");
    EXPECT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
    // One undo takes back the whole typing run and selects what it restores.
    EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
    EXPECT_EQ(WindowText(e), u"Smith");
    EXPECT_EQ(Sel(e), std::make_pair(0u, 5u));
    // The undo itself can be undone.
    EXPECT_TRUE(SendMessageW(e, WM_UNDO, 0, 0));
    EXPECT_EQ(WindowText(e), u"Jones");

    // A run of Backspaces is one change; Ctrl+Z undoes it.
    SendMessageW(e, EM_SETSEL, 5, 5);
    dev->Key("BACK", 1);
    dev->Key("BACK", 1);
    dev->Key("BACK", 1);
    EXPECT_EQ(WindowText(e), u"Jo");
    // 0x1A is the character that Ctrl+Z produces.
    dev->Char(0x1A);
    EXPECT_EQ(WindowText(e), u"Jones");

    // Typing after taking back typed characters stays one change.
    SendMessageW(e, EM_SETSEL, 5, 5);
    dev->Type(u"xy");
    dev->Key("BACK", 1);
    dev->Type(u"z");
    EXPECT_EQ(WindowText(e), u"Jonesxz");
    // Adding "xy", removing the "y" and adding "z" are taken back together, down to the text
    // before the "x".
    SendMessageW(e, EM_UNDO, 0, 0);
    EXPECT_EQ(WindowText(e), u"Jones");

    // Moving the caret closes the change: the next typing is undone on its own.
    dev->Type(u"1");
    dev->Key("HOME", 1);
    dev->Type(u"2");
    // The text was "2Jones1" here. Only the "2" goes, because Home ended the change that held the
    // "1".
    SendMessageW(e, EM_UNDO, 0, 0);
    EXPECT_EQ(WindowText(e), u"Jones1");

    // Setting the text from outside discards the undo record. It also leaves the caret at 0, which
    // is why the "x" typed next ends up in front of "new".
    SetWindowTextW(e, u"new");
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    dev->Type(u"x");
    SendMessageW(e, EM_EMPTYUNDOBUFFER, 0, 0);
    // With the record emptied the undo reports failure and the typed "x" stays.
    EXPECT_FALSE(SendMessageW(e, EM_UNDO, 0, 0));
    EXPECT_EQ(WindowText(e), u"xnew");
}

TEST_F(EditTest, ClipboardCutCopyPaste) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"Hello world");
    SetFocus(e);
    SendMessageW(e, EM_SETSEL, 0, 5);
    SendMessageW(e, WM_CUT, 0, 0);
    EXPECT_EQ(WindowText(e), u" world");
    EXPECT_EQ(ClipboardText(), u"Hello");
    // The text left by the cut has 6 characters, so this is its end; pasting 5 more puts the caret
    // at 11.
    SendMessageW(e, EM_SETSEL, 6, 6);
    SendMessageW(e, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(e), u" worldHello");
    EXPECT_EQ(Sel(e), std::make_pair(11u, 11u));
    SendMessageW(e, EM_SETSEL, 1, 6);
    dev->Char(0x03);  // Ctrl+C
    EXPECT_EQ(ClipboardText(), u"world");
    // Cut with nothing selected leaves the clipboard alone.
    SendMessageW(e, EM_SETSEL, 2, 2);
    // The empty cut must not replace the undo record either: the undo further down still has to
    // find the paste, across the copy and the selection changes in between.
    SendMessageW(e, WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardText(), u"world");
    // Paste is undone as one change.
    SendMessageW(e, EM_UNDO, 0, 0);
    EXPECT_EQ(WindowText(e), u" world");
}

// A line break as the first thing on the clipboard pastes nothing at all, while a tab is dropped
// and the text after it still goes in.
TEST_F(EditTest, PasteStopsAtTheFirstLineBreak) {
    struct Case {
        const char16_t* clip;
        const char16_t* text;
    } cases[] = {
        {u"first\r\nsecond", u"first"},
        {u"one\ntwo", u"one"},
        {u"\r\nafter", u""},
        {u"tab\there", u"tabhere"},
    };
    for (const Case& c : cases) {
        // A fresh edit for each case keeps one paste from showing in the next. None of them is
        // given the focus, so pasting has to work without it.
        HWND e = MakeEdit();
        PutClipboard(c.clip);
        SendMessageW(e, WM_PASTE, 0, 0);
        EXPECT_EQ(WindowText(e), c.text) << plat::win::Utf8(c.clip);
        DestroyWindow(e);
    }
}

TEST_F(EditTest, NotificationsReachTheParentInOrder) {
    HWND e = MakeEdit();
    // Drops whatever was logged while the edit was being created, so that the list below can be
    // compared whole.
    log.Clear();
    SetFocus(e);
    dev->Type(u"a");
    SetFocus(parent);
    std::vector<UINT> want = {EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_KILLFOCUS};
    // Comparing the full sequence also catches an extra or repeated notification, not just a wrong
    // order.
    EXPECT_EQ(log.Codes(WM_COMMAND), want);
    for (const Note& n : log.notes) EXPECT_EQ(n.id, 1201);

    log.Clear();
    SetWindowTextW(e, u"text");
    EXPECT_EQ(log.Codes(WM_COMMAND), (std::vector<UINT>{EN_UPDATE, EN_CHANGE}));
    // A text set by the program notifies the parent as typing does, yet the modified flag reads
    // false, even though an "a" was typed before.
    EXPECT_FALSE(SendMessageW(e, EM_GETMODIFY, 0, 0));
}

TEST_F(EditTest, TextLimit) {
    HWND e = MakeEdit();
    EXPECT_EQ((DWORD)SendMessageW(e, EM_GETLIMITTEXT, 0, 0), EditControl::kDefaultLimit);
    SendMessageW(e, EM_LIMITTEXT, 3, 0);
    SetFocus(e);
    log.Clear();
    // The fourth character is refused, and that single refusal sends EN_MAXTEXT once.
    dev->Type(u"abcd");
    EXPECT_EQ(WindowText(e), u"abc");
    EXPECT_EQ(log.Count(WM_COMMAND, EN_MAXTEXT), 1);
    PutClipboard(u"xyz");
    // Selecting the "b" makes room: 3 allowed less the 2 characters that stay leaves 1, so only
    // the "x" of the pasted text gets in.
    SendMessageW(e, EM_SETSEL, 1, 2);
    SendMessageW(e, WM_PASTE, 0, 0);  // replaces one character: one of three fits
    EXPECT_EQ(WindowText(e), u"axc");
}

TEST_F(EditTest, WithoutAutoScrollTheTextStaysWithinTheWidth) {
    HWND e = MakeEdit(0);
    SetFocus(e);
    log.Clear();
    dev->Type(u"abcdefghijklmnop");
    EXPECT_EQ(WindowText(e), u"abcdefghi");  // 9 characters of 10 px in 98 px
    // Only a minimum is checked; how often the refused characters notify is left open.
    EXPECT_GE(log.Count(WM_COMMAND, EN_MAXTEXT), 1);
    PutClipboard(u"0123456789");
    // Even at the front, where the caret itself is in view, a full edit takes nothing from the
    // paste.
    SendMessageW(e, EM_SETSEL, 0, 0);
    SendMessageW(e, WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(e), u"abcdefghi");
}

TEST_F(EditTest, AutoScrollKeepsTheCaretVisible) {
    HWND e = MakeEdit();
    SetFocus(e);
    dev->Type(u"abcdefghijklmnopqrstuvwxyz");
    RECT rc;
    GetClientRect(e, &rc);
    // Client x of the caret, taken from the end of the selection, which is the caret when nothing
    // is selected.
    auto caretX = [&] {
        DWORD s = 0, t = 0;
        SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
        // The cast to short keeps the sign of a position scrolled out on the left: -20 arrives as
        // 65516 in the low word.
        return (int)(short)LOWORD(SendMessageW(e, EM_POSFROMCHAR, t, 0));
    };
    EXPECT_GT(caretX(), 0);
    EXPECT_LT(caretX(), rc.right);
    // For a single-line edit this message returns the index of the first visible character. 26
    // characters need 260 pixels and the edit is 100 wide.
    EXPECT_GT(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);  // the start scrolled out
    dev->Key("HOME");
    // 1 is the left margin, so the text is scrolled fully back.
    EXPECT_EQ(caretX(), 1);
    EXPECT_EQ(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    dev->Key("END");
    EXPECT_LT(caretX(), rc.right);
    // The last character is drawn just left of the caret.
    EXPECT_EQ(dev->Pixel(10 + caretX() - 5, 40 + 8), 0x000000u);
}

TEST_F(EditTest, StylusPlacesSelectsAndSelectsWords) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"Hello world");
    // Character 3 covers x 41 to 50. The tap at 43 is in its left half and picks boundary 3; the
    // one at 48 below picks boundary 4. The y of 48 is halfway down the edit.
    dev->Tap(XOf(3) + 2, 48);
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(Sel(e), std::make_pair(3u, 3u));
    // Moving the clock on keeps this tap and the next from counting as a double tap.
    dev->Advance(1000);
    dev->Tap(XOf(3) + 7, 48);  // past the middle of the character: the next boundary
    EXPECT_EQ(Sel(e), std::make_pair(4u, 4u));

    dev->Advance(1000);
    dev->Down(XOf(1), 48);
    dev->Move(XOf(3), 48);
    dev->Move(XOf(5), 48);
    dev->Up(XOf(5), 48);
    EXPECT_EQ(Sel(e), std::make_pair(1u, 5u));
    // The edit must give up the capture when the stylus lifts, or later input would still go to
    // it.
    EXPECT_EQ(GetCapture(), nullptr);

    dev->Advance(1000);
    // Position 8 lies inside "world". No time passes between the two taps, so they select that
    // word, 6 to 11.
    dev->Tap(XOf(8), 48);
    dev->Tap(XOf(8), 48);  // a double tap
    EXPECT_EQ(Sel(e), std::make_pair(6u, 11u));
}

TEST_F(EditTest, PaintsCaretSelectionBorderAndDisabledText) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"");
    SetFocus(e);
    dev->Type(u"ab");
    int caretX = XOf(2);
    // Solid right after typing, then blinking.
    EXPECT_EQ(dev->Pixel(caretX, 48), 0x000000u);
    // One blink period later the caret is in its hidden phase.
    dev->Advance(GetCaretBlinkTime());
    EXPECT_EQ(dev->Pixel(caretX, 48), 0xFFFFFFu);
    // Typing must show the caret at once, even though it was hidden a moment ago.
    dev->Type(u"c");
    EXPECT_EQ(dev->Pixel(XOf(3), 48), 0x000000u);

    SendMessageW(e, EM_SETSEL, 0, 2);
    dev->Pump();
    // Highlight behind the selected characters (their glyph boxes leave the first column free).
    EXPECT_EQ(dev->Pixel(XOf(0), 48), Px(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(dev->Pixel(XOf(1) + 4, 48), Px(GetSysColor(COLOR_HIGHLIGHTTEXT)));
    EXPECT_EQ(dev->Pixel(XOf(2) + 4, 48), 0x000000u);  // unselected text stays black
    // This column is also the end of the selection, so white here shows that no caret is drawn on
    // it.
    EXPECT_EQ(dev->Pixel(XOf(2), 48), 0xFFFFFFu);

    // Focus elsewhere hides the selection.
    SetFocus(parent);
    dev->Pump();
    EXPECT_EQ(dev->Pixel(XOf(0), 48), 0xFFFFFFu);

    EnableWindow(e, FALSE);
    dev->Pump();
    EXPECT_EQ(dev->Pixel(XOf(0) + 4, 48), Px(GetSysColor(COLOR_GRAYTEXT)));

    // Taken after earlier paints, so objects the control keeps are in both counts. A brush, device
    // context or region left over from one repaint makes them differ.
    auto before = plat::gdi::LiveObjects();
    InvalidateRect(e, nullptr, TRUE);
    dev->Pump();
    auto after = plat::gdi::LiveObjects();
    EXPECT_EQ(before.brushes, after.brushes);
    EXPECT_EQ(before.dcs, after.dcs);
    EXPECT_EQ(before.regions, after.regions);

    // 19 high is the usual 17 plus a one-pixel border above and below. Column 10 is the left
    // border and column 11 the first one inside it.
    HWND framed = Create(u"Edit", WS_BORDER | ES_AUTOHSCROLL, 10, 80, 100, 19, 7);
    dev->Pump();
    EXPECT_EQ(dev->Pixel(10, 90), Px(GetSysColor(COLOR_WINDOWFRAME)));
    EXPECT_EQ(dev->Pixel(11, 90), Px(GetSysColor(COLOR_WINDOW)));
    DestroyWindow(framed);
}

TEST_F(EditTest, LongTextIsMeasuredOnlyAsFarAsNeeded) {
    HWND e = MakeEdit();
    SetFocus(e);
    // At 10 pixels a character this text would be 2,000,000 pixels wide, of which the edit shows
    // 100.
    std::u16string big(200000, u'x');
    PutClipboard(big);
    SendMessageW(e, WM_PASTE, 0, 0);
    EXPECT_EQ(SendMessageW(e, WM_GETTEXTLENGTH, 0, 0), 200000);
    EditControl* ctl = EditControl::From(e);
    ASSERT_NE(ctl, nullptr);
    dev->Key("HOME");
    // Inserting at the start shifts every later character, the worst case for a control that keeps
    // measured positions.
    dev->Type(u"ab");
    dev->Pump();
    // Typing at the start re-measures what lies in view, not the whole text.
    EXPECT_LT(ctl->MeasuredPositions(), 5000u);
    EXPECT_EQ(SendMessageW(e, WM_GETTEXTLENGTH, 0, 0), 200002);
}

TEST_F(EditTest, DumpLine) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, u"Smith");
    SetFocus(e);
    SendMessageW(e, EM_SETSEL, 0, -1);
    // The rectangle is left, top, right, bottom: 10 + 100 = 110 and 40 + 17 = 57.
    EXPECT_EQ(DumpLine("edit "), "edit id=1201 rect=10,40,110,57 text=\"Smith\" sel=0,5 focus=yes");
    POINT pt;
    ASSERT_TRUE(TargetCentre(u"Smith", &pt));
    // The target is the whole edit, (10 + 110) / 2 = 60; the 50 pixels of text alone would have
    // their centre near 36.
    EXPECT_EQ(pt.x, 60);
}
