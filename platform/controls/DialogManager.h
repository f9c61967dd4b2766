// Dialog manager internals: the state the dialog class keeps per dialog window.
#pragma once

#include <memory>

#include "win/winuser.h"

namespace plat::controls {

struct DialogState {
    DLGPROC proc = nullptr;
    LPARAM initParam = 0;
    HFONT font = nullptr;
    bool ownsFont = false;
    SIZE baseUnits{4, 8};
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    UINT defId = IDOK;
    HWND lastFocus = nullptr;
    HWND disabledOwner = nullptr;  // the owner this dialog disabled; enabled again when it ends
};

// The state of a dialog window (created by the dialog manager), or null.
std::shared_ptr<DialogState> FindDialogState(HWND hDlg);

// Registers the dialog class "Dialog" once.
void RegisterDialogClass();

// Registers everything dialogs are made of: the dialog class, "Static" and "Button" with their
// dump lines and tap targets, and the message box dump section. Safe to call more than once.
void RegisterDialogControls();

}  // namespace plat::controls
