// Test support for the editing controls: a headless screen with a parent window that records the
// notifications it receives, and helpers to create the controls on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/commctrl.h"
#include "host/HeadlessDevice.h"
#include "win/probe.h"

namespace editorstest {

// One notification as the parent saw it.
struct Note {
    UINT msg;   // WM_COMMAND or WM_NOTIFY
    UINT code;  // notification code
    int id;
};

struct ParentLog {
    std::vector<Note> notes;
    std::vector<POINT> taps;  // WM_LBUTTONDOWN on the parent, client coordinates
    NMDATETIMECHANGE lastChange{};

    std::vector<UINT> Codes(UINT msg) const;
    int Count(UINT msg, UINT code) const;
    void Clear() { notes.clear(); taps.clear(); }
};

// A 240x320 headless screen at the given DPI, today fixed at 2005-03-05 13:45:00, the editor
// classes registered, and a white full-screen parent window that logs what it receives.
class EditorsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Create(LPCWSTR cls, DWORD style, int x, int y, int w, int h, int id = 1201, LPCWSTR text = u"");
    // Screen rectangle of a window.
    static RECT ScreenRect(HWND h);
    // The centre of the first text target showing text (as `tapon` finds it); false if none.
    static bool TargetCentre(const std::u16string& text, POINT* pt);
    std::string DumpLine(const std::string& keyword) const;  // the dump line starting with keyword

    virtual int Dpi() const { return 96; }
    virtual int ScreenHeight() const { return 320; }  // at 96 DPI

    std::unique_ptr<plat::host::HeadlessDevice> dev;
    HWND parent = nullptr;
    ParentLog log;
};

// Text of a window (WM_GETTEXT).
std::u16string WindowText(HWND h);

// A calendar time with its day of the week filled in.
SYSTEMTIME Date(int y, int m, int d, int h = 0, int mi = 0, int s = 0);

}  // namespace editorstest
