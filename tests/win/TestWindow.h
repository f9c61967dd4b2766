// Test helpers: a window class whose procedure records messages and can be given per-message handlers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gdi/wingdi.h"
#include "host/HeadlessDevice.h"
#include "win/winuser.h"

namespace qvtest {

struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};

// Every window of class "QvTest" / "QvTestDbl" (CS_DBLCLKS) appends its messages here; a handler set for
// (window, message) replaces DefWindowProcW for it.
class TestWindows {
public:
    static void Register();
    static std::vector<Logged>& Log();
    static void Handle(HWND h, UINT msg, std::function<LRESULT(WPARAM, LPARAM)> f);
    static void Reset();
    // The logged messages of one window from the listed kinds only, in order.
    static std::vector<UINT> Of(HWND h, const std::vector<UINT>& kinds);
    static HWND Top(const char16_t* text, int x, int y, int w, int h, DWORD style = WS_VISIBLE, bool dbl = false);
    static HWND Child(HWND parent, int id, int x, int y, int w, int h, DWORD style = WS_VISIBLE, bool dbl = false);
};

// A headless device with one full-screen-dialog-sized top-level window, painted, with a cleared log.
class WithTopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        TestWindows::Reset();
        top = TestWindows::Top(u"Top", 0, 26, 240, 268);
        dev.Pump();
        TestWindows::Log().clear();
    }
    plat::host::HeadlessDevice dev;
    HWND top{};
};

}  // namespace qvtest
