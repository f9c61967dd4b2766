// CCmdTarget: the map search behind command routing and window message dispatch.
#include "afx/CmdTarget.h"

#include "win/winuser.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

static const AFX_MSGMAP_ENTRY* SearchMaps(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
        }
    }
    return nullptr;
}

// Message maps are constant tables, so the answer of a search (found or not) for a class's map and a
// (message, code, id) never changes. A small direct-mapped cache of answers saves walking the chain of
// maps for every message: painting a list sends one custom-draw notification per cell. Windows and
// their maps live on the UI thread only. When altCode differs from nCode, a search that finds nothing
// under nCode looks under altCode, and the cache keeps the answer of both steps.
namespace {

struct Answer {
    const AFX_MSGMAP* map;
    UINT nMessage, nCode, nID, altCode;
    const AFX_MSGMAP_ENTRY* entry;
};
Answer g_answers[256];

// The search behind a cache miss, kept out of line so that a hit needs no stack frame.
__attribute__((noinline)) const AFX_MSGMAP_ENTRY* SearchAndKeep(Answer& a, const AFX_MSGMAP* map, UINT nMessage,
                                                                UINT nCode, UINT nID, UINT altCode) {
    const AFX_MSGMAP_ENTRY* e = SearchMaps(map, nMessage, nCode, nID);
    if (!e && altCode != nCode) e = SearchMaps(map, nMessage, altCode, nID);
    a = {map, nMessage, nCode, nID, altCode, e};
    return e;
}

inline const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID,
                                         UINT altCode) {
    const uintptr_t key = reinterpret_cast<uintptr_t>(map) ^ (uintptr_t(nMessage) * 0x9E3779B1u) ^
                          (uintptr_t(nCode) * 0x85EBCA77u) ^ (uintptr_t(nID) * 0xC2B2AE3Du);
    Answer& a = g_answers[(key ^ (key >> 8) ^ (key >> 16)) & 255];
    if (a.map == map && a.nMessage == nMessage && a.nCode == nCode && a.nID == nID && a.altCode == altCode)
        return a.entry;
    return SearchAndKeep(a, map, nMessage, nCode, nID, altCode);
}

}  // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
    return FindEntry(GetMessageMap(), nMessage, nCode, nID, nCode);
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
    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), nMsg, code, nID, wholeCode);
    if (!e) return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = e;
        return TRUE;
    }
    AFX_MSGCALL call{nMsg, 0, 0, 0, nID, nCode, pExtra};
    return e->pfn(this, call);
}
