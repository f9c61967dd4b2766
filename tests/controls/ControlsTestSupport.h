// Test support for the controls tests: a parent window that records the notifications and commands
// it receives and answers custom draw and text requests as a test configures it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/commctrl.h"

namespace controlstest {

struct DrawRecord {
    DWORD stage;
    DWORD_PTR row;
    int col;
    RECT rc;
    LPARAM param;
    COLORREF text, textBk;
    UINT itemState;
    bool hdc;
};

struct Recorder {
    std::vector<DrawRecord> draws;
    std::vector<UINT> codes;           // every WM_NOTIFY code, in order
    std::vector<UINT> commands;        // WM_COMMAND ids
    std::vector<WPARAM> initMenus;     // WM_INITMENUPOPUP menus
    std::vector<int> dispInfoCapacity; // cchTextMax of every text request
    // Answers by draw stage (CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT | CDDS_SUBITEM, ...).
    std::function<LRESULT(NMLVCUSTOMDRAW*)> customDraw;
    // Fills a text request; the default writes "r<row>c<sub>".
    std::function<void(NMLVDISPINFOW*)> dispInfo;
};

// Registers the parent class once and creates a visible top-level parent covering the screen.
HWND CreateParent(Recorder* recorder);

// Count of records of one stage.
int CountStage(const Recorder& r, DWORD stage);

}  // namespace controlstest
