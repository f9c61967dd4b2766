// AfxMessageMapCache: the remembered answers of message-map searches, looked up inline on every dispatch.
#include "afx/MessageMapCache.h"

// Walks a class's message map and then its base maps, so a derived entry wins over a base one; a
// null pfn ends each table. SearchAndKeep runs this on a cache miss and tries altCode only after
// nCode fails along the whole chain.
const AFX_MSGMAP_ENTRY* AfxMessageMapCache::Search(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return e;
        }
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* AfxMessageMapCache::SearchAndKeep(Answer& a, const AFX_MSGMAP* map, UINT nMessage,
                                                          UINT nCode, UINT nID, UINT altCode) {
    const AFX_MSGMAP_ENTRY* e = Search(map, nMessage, nCode, nID);
    if (!e && altCode != nCode) e = Search(map, nMessage, altCode, nID);
    // Overwrites the answer that held this slot, and stores null results too.
    a = {map, nMessage, nCode, nID, altCode, e};
    return e;
}
