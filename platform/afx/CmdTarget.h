// CCmdTarget: an object with a message map that takes part in command routing.
#pragma once

#include "afx/MessageMap.h"
#include "afx/Object.h"

class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;

    // Runs the ON_COMMAND / ON_UPDATE_COMMAND_UI / ON_NOTIFY entry of this object's map for
    // (nID, nCode). nCode is CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra = CCmdUI*), a control
    // notification code, or MAKELONG(code, WM_NOTIFY) (pExtra = AFX_NOTIFY*). With a handler
    // info it only reports the handler found. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();

    // The map search itself, never routed further (used for reflection as well).
    BOOL DispatchCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // First entry of the map chain for a window message (nCode and ids 0), or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};
