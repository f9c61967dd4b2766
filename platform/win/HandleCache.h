// HandleCache: a direct-mapped cache of window handle -> object, in front of a map that stays the record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/wintypes.h"

namespace plat::win {

// Window handles are handed out in steps of 4 and never reused, so the low bits of a handle pick a
// slot and the windows created last (nearly every window looked up) each have their own. A lookup
// is a compare in the slot; on a miss the owner asks its map and puts the answer. The owner drops
// the slot of a handle it removes, so a slot never answers for a handle the map no longer has.
template <class T, size_t N = 256>
class HandleCache {
    static_assert((N & (N - 1)) == 0, "N must be a power of two");

public:
    // The object cached for h, or null when h is not cached (never for a null handle).
    T* find(HWND h) const {
        const Slot& s = m_slots[slotOf(h)];
        return s.handle == h && h ? s.object : nullptr;
    }
    void put(HWND h, T* object) { m_slots[slotOf(h)] = Slot{h, object}; }
    void drop(HWND h) {
        Slot& s = m_slots[slotOf(h)];
        if (s.handle == h) s = Slot{};
    }
    void clear() {
        for (Slot& s : m_slots) s = Slot{};
    }

private:
    struct Slot {
        HWND handle = nullptr;
        T* object = nullptr;
    };
    static size_t slotOf(HWND h) { return (reinterpret_cast<uintptr_t>(h) >> 2) & (N - 1); }

    Slot m_slots[N];
};

}  // namespace plat::win
