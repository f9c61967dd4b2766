// AfxMessageMapCache: the remembered answers of message-map searches, looked up inline on every dispatch.
#pragma once

#include <cstdint>

#include "afx/MessageMap.h"

// Message maps are constant tables, so the answer of a search (found or not) for a class's map and a
// (message, code, id) never changes. A small direct-mapped cache of answers saves walking the chain of
// maps for every message: painting a list sends one custom-draw notification per cell. Windows and
// their maps live on the UI thread only. When altCode differs from nCode, a search that finds nothing
// under nCode looks under altCode, and the cache keeps the answer of both steps.
class AfxMessageMapCache {
public:
    static const AFX_MSGMAP_ENTRY* Find(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID, UINT altCode) {
        const uintptr_t key = reinterpret_cast<uintptr_t>(map) ^ (uintptr_t(nMessage) * 0x9E3779B1u) ^
                              (uintptr_t(nCode) * 0x85EBCA77u) ^ (uintptr_t(nID) * 0xC2B2AE3Du);
        Answer& a = s_answers[(key ^ (key >> 8) ^ (key >> 16)) & (kSize - 1)];
        if (a.map == map && a.nMessage == nMessage && a.nCode == nCode && a.nID == nID && a.altCode == altCode)
            return a.entry;
        return SearchAndKeep(a, map, nMessage, nCode, nID, altCode);
    }

    // The first entry of the chain of maps for (message, code, id), without the cache.
    static const AFX_MSGMAP_ENTRY* Search(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID);

private:
    struct Answer {
        const AFX_MSGMAP* map;
        UINT nMessage, nCode, nID, altCode;
        const AFX_MSGMAP_ENTRY* entry;
    };
    static constexpr size_t kSize = 256;

    // The search behind a miss, out of line so that a hit needs no stack frame.
    __attribute__((noinline)) static const AFX_MSGMAP_ENTRY* SearchAndKeep(Answer& a, const AFX_MSGMAP* map,
                                                                           UINT nMessage, UINT nCode, UINT nID,
                                                                           UINT altCode);

    static inline Answer s_answers[kSize] = {};
};
