// Creation and destruction order, classes, window longs, subclassing and dialog-item lookup.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "TestWindow.h"
#include "host/HeadlessDevice.h"
#include "win/family.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { TestWindows::Reset(); }
    plat::host::HeadlessDevice dev;
};

TEST_F(Lifecycle, CreationSendsNcCreateCreateSizeMoveThenShow) {
    HWND top = TestWindows::Top(u"Top", 0, 26, 240, 268);
    ASSERT_TRUE(top);
    std::vector<UINT> want = {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                              WM_WINDOWPOSCHANGED, WM_ACTIVATE, WM_SETFOCUS};
    EXPECT_EQ(TestWindows::Of(top, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                    WM_WINDOWPOSCHANGED, WM_ACTIVATE, WM_SETFOCUS}),
              want);
    EXPECT_EQ(GetFocus(), top);
    EXPECT_EQ(GetActiveWindow(), top);
    WCHAR text[16];
    EXPECT_EQ(GetWindowTextW(top, text, 16), 3);
    EXPECT_EQ(std::u16string(text), u"Top");
}

TEST_F(Lifecycle, ChildrenAreDestroyedAfterParentsDestroyAndBeforeItsNcDestroy) {
    HWND top = TestWindows::Top(u"Top", 0, 0, 100, 100);
    HWND a = TestWindows::Child(top, 1, 0, 0, 10, 10);
    HWND a1 = TestWindows::Child(a, 11, 0, 0, 5, 5);
    HWND b = TestWindows::Child(top, 2, 20, 0, 10, 10);
    TestWindows::Log().clear();
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> seq;
    for (auto& l : TestWindows::Log())
        if (l.msg == WM_DESTROY || l.msg == WM_NCDESTROY) seq.emplace_back(l.hwnd, l.msg);
    std::vector<std::pair<HWND, UINT>> want = {{top, WM_DESTROY}, {a, WM_DESTROY},    {a1, WM_DESTROY},
                                               {a1, WM_NCDESTROY}, {a, WM_NCDESTROY}, {b, WM_DESTROY},
                                               {b, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(seq, want);
    for (HWND h : {top, a, a1, b}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(Lifecycle, ParentNotifiedOfChildCreationAndDestruction) {
    HWND top = TestWindows::Top(u"Top", 0, 0, 100, 100);
    HWND c = TestWindows::Child(top, 7, 0, 0, 10, 10);
    DestroyWindow(c);
    std::vector<WPARAM> notes;
    for (auto& l : TestWindows::Log())
        if (l.hwnd == top && l.msg == WM_PARENTNOTIFY) notes.push_back(l.wp);
    EXPECT_EQ(notes, (std::vector<WPARAM>{MAKEWPARAM(WM_CREATE, 7), MAKEWPARAM(WM_DESTROY, 7)}));
}

TEST_F(Lifecycle, CreateReturningMinusOneFailsAndDestroysTheWindow) {
    TestWindows::Register();
    static HWND seen;
    WNDCLASSW wc{};
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_CREATE) {
            seen = h;
            return -1;
        }
        return DefWindowProcW(h, m, wp, lp);
    };
    wc.lpszClassName = u"QvRefuses";
    if (!GetClassInfoW(nullptr, wc.lpszClassName, nullptr)) {
        ASSERT_TRUE(RegisterClassW(&wc));
    }
    EXPECT_EQ(CreateWindowExW(0, u"QvRefuses", u"", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_FALSE(IsWindow(seen));
}

TEST_F(Lifecycle, ClassRegistrationRulesAndQueries) {
    TestWindows::Register();
    WNDCLASSW wc{};
    ASSERT_TRUE(GetClassInfoW(nullptr, u"qvtest", &wc));  // names compare without case
    EXPECT_EQ(std::u16string(wc.lpszClassName), u"QvTest");
    EXPECT_EQ(RegisterClassW(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    HWND top = TestWindows::Top(u"", 0, 0, 10, 10);
    WCHAR name[32];
    EXPECT_EQ(GetClassNameW(top, name, 32), 6);
    EXPECT_EQ(GetClassLongPtrW(top, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(0x40000006));
}

// A subclass procedure sees every message first and passes what it does not handle on.
WNDPROC g_prev;
int g_subclassed;
LRESULT CALLBACK Sub(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_USER + 1) return 42;
    ++g_subclassed;
    return CallWindowProcW(g_prev, h, m, wp, lp);
}

TEST_F(Lifecycle, SubclassedProcedurePassesUnhandledMessagesOn) {
    HWND top = TestWindows::Top(u"Old", 0, 0, 10, 10);
    g_prev = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Sub)));
    ASSERT_TRUE(g_prev);
    TestWindows::Log().clear();
    g_subclassed = 0;
    EXPECT_EQ(SendMessageW(top, WM_USER + 1, 0, 0), 42);
    EXPECT_TRUE(TestWindows::Log().empty());  // handled by the subclass alone
    SetWindowTextW(top, u"New");
    EXPECT_EQ(g_subclassed, 1);
    ASSERT_EQ(TestWindows::Log().size(), 1u);
    EXPECT_EQ(TestWindows::Log()[0].msg, static_cast<UINT>(WM_SETTEXT));
    WCHAR t[8];
    GetWindowTextW(top, t, 8);
    EXPECT_EQ(std::u16string(t), u"New");
}

TEST_F(Lifecycle, DialogItemsAndWindowLongs) {
    HWND top = TestWindows::Top(u"", 0, 0, 100, 100);
    HWND c = TestWindows::Child(top, 1201, 0, 0, 10, 10);
    EXPECT_EQ(GetDlgItem(top, 1201), c);
    EXPECT_EQ(GetDlgItem(top, 1202), nullptr);
    EXPECT_EQ(GetDlgCtrlID(c), 1201);
    EXPECT_EQ(GetParent(c), top);
    EXPECT_TRUE(IsChild(top, c));
    EXPECT_TRUE(SetDlgItemTextW(top, 1201, u"-12"));
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(top, 1201, &ok, TRUE)), -12);
    EXPECT_TRUE(ok);
    SetWindowLongPtrW(c, GWLP_USERDATA, 77);
    EXPECT_EQ(GetWindowLongPtrW(c, GWLP_USERDATA), 77);
    EXPECT_TRUE(GetWindowLongW(c, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(SetPropW(c, u"k", reinterpret_cast<HANDLE>(5)));
    EXPECT_EQ(GetPropW(c, u"k"), reinterpret_cast<HANDLE>(5));
    EXPECT_EQ(RemovePropW(c, u"k"), reinterpret_cast<HANDLE>(5));
    EXPECT_EQ(GetPropW(c, u"k"), nullptr);
}

// Properties are found by name: a name that is a prefix or an extension of another is a different
// property, and an integer atom is its own name.
TEST_F(Lifecycle, PropertiesAreFoundByTheirWholeName) {
    HWND top = TestWindows::Top(u"", 0, 0, 100, 100);
    const LPCWSTR atom7 = MAKEINTATOM(7), atom8 = MAKEINTATOM(8);
    const struct {
        LPCWSTR name;
        INT_PTR value;
    } props[] = {{u"key", 1}, {u"keys", 2}, {u"k", 3}, {u"Key", 4}, {atom7, 5}, {u"", 6}};
    for (const auto& p : props) EXPECT_TRUE(SetPropW(top, p.name, reinterpret_cast<HANDLE>(p.value)));
    const struct {
        LPCWSTR name;
        INT_PTR expected;
    } cases[] = {{u"key", 1}, {u"keys", 2}, {u"k", 3}, {u"Key", 4}, {atom7, 5}, {u"", 6},
                 {u"ke", 0},  {u"keyss", 0}, {u"kex", 0}, {atom8, 0}, {u"x", 0}};
    for (const auto& c : cases) EXPECT_EQ(GetPropW(top, c.name), reinterpret_cast<HANDLE>(c.expected)) << c.expected;
    // Setting a name again replaces its value; removing takes exactly that name.
    EXPECT_TRUE(SetPropW(top, u"keys", reinterpret_cast<HANDLE>(20)));
    EXPECT_EQ(GetPropW(top, u"keys"), reinterpret_cast<HANDLE>(20));
    EXPECT_EQ(RemovePropW(top, u"key"), reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(GetPropW(top, u"key"), nullptr);
    EXPECT_EQ(GetPropW(top, u"keys"), reinterpret_cast<HANDLE>(20));
    EXPECT_EQ(GetPropW(top, atom7), reinterpret_cast<HANDLE>(5));
    EXPECT_EQ(GetPropW(nullptr, u"k"), nullptr);
}

// Handles stay valid exactly while their window lives, however many windows came and went: enough
// windows are made that later ones share the low bits of earlier handles, some are destroyed, and
// every handle is checked after each round, live ones by their id, gone ones by the error they give.
TEST_F(Lifecycle, HandlesAreValidExactlyWhileTheirWindowLives) {
    HWND top = TestWindows::Top(u"", 0, 0, 100, 100);
    std::vector<std::pair<HWND, int>> live, gone;
    auto check = [&](const char* round) {
        SCOPED_TRACE(round);
        for (const auto& [h, id] : live) {
            ASSERT_TRUE(IsWindow(h)) << id;
            EXPECT_EQ(GetDlgCtrlID(h), id);
            EXPECT_EQ(GetParent(h), top) << id;
        }
        for (const auto& [h, id] : gone) {
            EXPECT_FALSE(IsWindow(h)) << id;
            SetLastError(0);
            EXPECT_EQ(GetWindowLongPtrW(h, GWLP_ID), 0) << id;
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << id;
            EXPECT_EQ(SendMessageW(h, WM_USER, 0, 0), 0) << id;
        }
    };
    int next = 1;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 400; ++i, ++next) live.emplace_back(TestWindows::Child(top, next, 0, 0, 1, 1, 0), next);
        check("created");
        // Every third window goes; the ones made first keep their slots shared with newer windows.
        std::vector<std::pair<HWND, int>> keep;
        for (size_t i = 0; i < live.size(); ++i) {
            if (i % 3 == static_cast<size_t>(round)) {
                EXPECT_TRUE(DestroyWindow(live[i].first));
                gone.push_back(live[i]);
            } else {
                keep.push_back(live[i]);
            }
        }
        live.swap(keep);
        check("destroyed");
    }
    SetLastError(0);
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFFFFF0))));
    EXPECT_EQ(GetParent(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(Lifecycle, ChildrenStackInCreationOrderAndTopLevelWindowsComeToTheFront) {
    HWND top = TestWindows::Top(u"", 0, 0, 100, 100);
    HWND a = TestWindows::Child(top, 1, 0, 0, 10, 10);
    HWND b = TestWindows::Child(top, 2, 0, 0, 10, 10);
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    HWND second = TestWindows::Top(u"", 0, 0, 100, 100);
    EXPECT_EQ(GetTopWindow(nullptr), second);
    EXPECT_EQ(GetActiveWindow(), second);
    BringWindowToTop(top);
    EXPECT_EQ(GetTopWindow(nullptr), top);
}

}  // namespace

// Client origins follow every change of the window's and its ancestors' place, frame and parent,
// whichever was asked before: each step changes one thing and compares with the sum worked out by hand.
TEST_F(Lifecycle, ClientOriginsFollowMovesFramesScrollBarsAndNewParents) {
    HWND top = TestWindows::Top(u"Top", 0, 0, 200, 200);
    HWND other = TestWindows::Top(u"Other", 0, 0, 200, 200);
    HWND child = TestWindows::Child(top, 7, 10, 20, 100, 100);
    HWND grandchild = TestWindows::Child(child, 70, 3, 4, 20, 20);
    auto origin = [](HWND h) {
        POINT p{0, 0};
        ClientToScreen(h, &p);
        return p;
    };
    const POINT topAt = origin(top), otherAt = origin(other);
    struct Step {
        const char* what;
        std::function<void()> change;
        int dx, dy;     // grandchild's origin relative to its top-level window's origin
        bool onOther;   // which top-level window that is
    };
    const Step steps[] = {
        {"as created", [] {}, 13, 24, false},
        {"child moved", [&] { MoveWindow(child, 15, 25, 100, 100, TRUE); }, 18, 29, false},
        {"child given a border", [&] { SetWindowLongW(child, GWL_STYLE, GetWindowLongW(child, GWL_STYLE) | WS_BORDER); },
         19, 30, false},
        {"child given a client edge", [&] { SetWindowLongW(child, GWL_EXSTYLE, WS_EX_CLIENTEDGE); }, 21, 32, false},
        {"grandchild moved", [&] { SetWindowPos(grandchild, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, 23,
         34, false},
        {"child moved to the other window", [&] { SetParent(child, other); }, 23, 34, true},
        {"other window moved", [&] { MoveWindow(other, 30, 40, 200, 200, TRUE); }, 53, 74, true},
        {"grandchild with a scroll bar (its origin stays)",
         [&] { SetWindowLongW(grandchild, GWL_STYLE, GetWindowLongW(grandchild, GWL_STYLE) | WS_VSCROLL); }, 53, 74,
         true},
        {"child without its edge", [&] { SetWindowLongW(child, GWL_EXSTYLE, 0); }, 51, 72, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        origin(grandchild);  // asked before the change as well as after it
        step.change();
        const POINT base = step.onOther ? otherAt : topAt;
        const POINT got = origin(grandchild);
        EXPECT_EQ(got.x, base.x + step.dx);
        EXPECT_EQ(got.y, base.y + step.dy);
    }
}

namespace {

// Windows in each relation a control can have to the window its notifications go to: unowned and
// owned top-level windows, a child and a grandchild, a re-parented child, a child with a changed id,
// one with a negative id, and a destroyed one.
struct Relatives {
    Relatives() {
        top = TestWindows::Top(u"Top", 0, 0, 100, 100);
        other = TestWindows::Top(u"Other", 0, 0, 50, 50);
        child = TestWindows::Child(top, 7, 0, 0, 10, 10);
        grandchild = TestWindows::Child(child, 70, 0, 0, 5, 5);
        moved = TestWindows::Child(top, 8, 0, 0, 10, 10);
        SetParent(moved, other);
        renumbered = TestWindows::Child(top, 9, 0, 0, 10, 10);
        SetWindowLongPtrW(renumbered, GWLP_ID, 90);
        negative = TestWindows::Child(top, -3, 0, 0, 10, 10);
        owned = CreateWindowExW(0, u"QvTest", u"Owned", WS_POPUP, 0, 0, 20, 20, top, nullptr, nullptr, nullptr);
        gone = TestWindows::Child(top, 5, 0, 0, 10, 10);
        DestroyWindow(gone);
    }
    std::vector<HWND> all() const {
        return {top, other, child, grandchild, moved, renumbered, negative, owned, gone, nullptr};
    }
    HWND top, other, child, grandchild, moved, renumbered, negative, owned, gone;
};

}  // namespace

// A control's notification goes where GetParent points, with the header and wParam the control's id
// (negative ids sign-extended as GetDlgCtrlID gives them), and returns the parent's answer; without a
// parent, or when told not to send, only the header is filled.
TEST_F(Lifecycle, NotifyParentFillsTheHeaderAndSendsToGetParent) {
    const Relatives r;
    ASSERT_EQ(GetParent(r.moved), r.other);
    ASSERT_TRUE(r.owned);
    ASSERT_EQ(GetDlgCtrlID(r.negative), -3);
    for (HWND parent : {r.top, r.other, r.child})
        TestWindows::Handle(parent, WM_NOTIFY, [parent](WPARAM wp, LPARAM) {
            return static_cast<LRESULT>(reinterpret_cast<uintptr_t>(parent) + wp);
        });

    for (bool send : {true, false})
        for (HWND h : r.all()) {
            SCOPED_TRACE(testing::Message() << reinterpret_cast<uintptr_t>(h) << (send ? " sent" : " not sent"));
            TestWindows::Log().clear();
            NMHDR hdr{};
            const UINT code = (UINT)-12;
            const LRESULT r = plat::win::NotifyParent(h, &hdr, code, send);
            HWND parent = GetParent(h);
            const UINT_PTR id = (UINT_PTR)(INT_PTR)GetDlgCtrlID(h);
            EXPECT_EQ(hdr.hwndFrom, h);
            EXPECT_EQ(hdr.idFrom, id);
            EXPECT_EQ(hdr.code, code);
            std::vector<qvtest::Logged> notes;
            for (const qvtest::Logged& l : TestWindows::Log())
                if (l.msg == WM_NOTIFY) notes.push_back(l);
            if (!send || !parent) {
                EXPECT_EQ(r, 0);
                EXPECT_TRUE(notes.empty());
                continue;
            }
            EXPECT_EQ(r, static_cast<LRESULT>(reinterpret_cast<uintptr_t>(parent) + id));
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].hwnd, parent);
            EXPECT_EQ(notes[0].wp, id);
            EXPECT_EQ(notes[0].lp, reinterpret_cast<LPARAM>(&hdr));
        }
}
