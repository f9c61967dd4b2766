// CCmdTarget: the map search behind command routing and window message dispatch.
#include "afx/CmdTarget.h"

#include "afx/MessageMapCache.h"

#include "win/winuser.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
    return AfxMessageMapCache::Find(GetMessageMap(), nMessage, nCode, nID, nCode);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return DispatchCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CCmdTarget::DispatchCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // nCode: CN_UPDATE_COMMAND_UI, a WM_COMMAND code (high word 0), or MAKELONG(code, message)
    // for WM_NOTIFY and the reflected messages.
    UINT nMsg = WM_COMMAND;
    UINT code = (UINT)nCode;
    if ((UINT)nCode != CN_UPDATE_COMMAND_UI) {
        UINT hi = HIWORD((UINT)nCode);
        code = LOWORD((UINT)nCode);
        if (hi != 0) nMsg = hi;
    }
    // Notification codes are negative 32-bit values; entries store them whole.
    const UINT wholeCode = nMsg != WM_COMMAND ? (UINT)(int)(short)code : code;
    const AFX_MSGMAP_ENTRY* e = AfxMessageMapCache::Find(GetMessageMap(), nMsg, code, nID, wholeCode);
    if (!e) return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
    }
    AFX_MSGCALL call{nMsg, 0, 0, 0, nID, nCode, pExtra};
    return e->pfn(this, call);
}
