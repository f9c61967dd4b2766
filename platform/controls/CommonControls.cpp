// InitCommonControls(Ex): registers the common control window classes and their dump descriptions.
#include "controls/DialogManager.h"
#include "controls/EditorWindow.h"
#include "controls/ListView.h"
#include "controls/commctrl.h"

void WINAPI InitCommonControls() {
    plat::controls::RegisterDialogControls();
    plat::controls::ListView::RegisterWindowClass();
    plat::controls::RegisterEditorClasses();
}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
    if (!picce || picce->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    // Every class is cheap to register, so all of them are, whatever the flags ask for.
    InitCommonControls();
    return TRUE;
}
