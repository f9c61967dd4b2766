// WindowTable: the live window handles, with a direct-mapped slot array in front of the map.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "win/Window.h"

namespace plat::win {

// Handles are handed out in steps of 4 and never reused, so the low bits of a handle pick a slot, and
// the windows created last (nearly every window looked up) each have their own. A lookup is a
// compare in the slot; a miss (a handle that is not live, or one whose slot a newer window took)
// asks the map, which stays the one record of what is live. Slots of removed windows are cleared,
// so a slot never holds a dead window.
class WindowTable {
public:
    Window* find(HWND h) const {
        const Slot& s = m_slots[slotOf(h)];
        if (s.handle == h && h) return s.window;
        return findSlow(h);
    }
    void add(Window* w);
    void remove(Window* w);
    void clear();

    // Every live window, in the map's order.
    const std::unordered_map<uintptr_t, Window*>& all() const { return m_map; }

private:
    static constexpr size_t kSlots = 256;
    struct Slot {
        HWND handle = nullptr;
        Window* window = nullptr;
    };
    static size_t slotOf(HWND h) { return (reinterpret_cast<uintptr_t>(h) >> 2) & (kSlots - 1); }
    Window* findSlow(HWND h) const;

    mutable Slot m_slots[kSlots];
    std::unordered_map<uintptr_t, Window*> m_map;
};

}  // namespace plat::win
