// Test support for the keypad: a top-level window that records the commands its key container sends,
// a keypad run helper, and dump parsing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HeadlessDevice.h"
#include "numpad/NumPadDlg.h"
#include "tests/items/ItemTestSupport.h"
#include "win/probe.h"

namespace qvtest {

// Beeps of a type ("0x30") counted in the device's dump.
int DumpBeeps(const plat::host::HeadlessDevice& dev, const std::string& type);
// Whether a line of the dump contains text.
bool DumpHas(const plat::host::HeadlessDevice& dev, const std::string& text);

// A top-level window (a plain CWnd) at the screen's origin that records every WM_COMMAND.
class CCommandRecorder : public CWnd {
public:
    struct Command {
        UINT nID;
        UINT nCode;
        HWND hFrom;
    };
    BOOL CreateHost(int cx, int cy);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    std::vector<Command> m_commands;
};

// Device at the DPI of the run with the en-US locale selected.
class KeypadTest : public DeviceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs dlg modally; `during` runs once the keypad waits for input (the dialog is up), then the
    // key nCloseID (IDOK or IDCANCEL) is tapped; 0: `during` closes the keypad itself.
    INT_PTR RunKeypad(CNumPadDlg& dlg, const std::function<void()>& during, UINT nCloseID = IDOK);
    // Taps the centre of a key of a running keypad.
    void TapKey(CNumPadDlg& dlg, UINT nID);
    CPadKey* Key(CNumPadDlg& dlg, UINT nID);
    // Screen point of a key-container client point.
    POINT KeyScreen(CNumPadDlg& dlg, int x, int y);
    std::string Shot(const std::string& name) const;
};

} // namespace qvtest
