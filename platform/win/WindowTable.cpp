// WindowTable: the live window handles, with a direct-mapped slot array in front of the map.
#include "win/WindowTable.h"

namespace plat::win {

Window* WindowTable::findSlow(HWND h) const {
    if (!h) return nullptr;
    auto it = m_map.find(reinterpret_cast<uintptr_t>(h));
    if (it == m_map.end()) return nullptr;
    m_slots[slotOf(h)] = Slot{h, it->second};
    return it->second;
}

void WindowTable::add(Window* w) {
    m_map[reinterpret_cast<uintptr_t>(w->handle)] = w;
    m_slots[slotOf(w->handle)] = Slot{w->handle, w};
}

void WindowTable::remove(Window* w) {
    m_map.erase(reinterpret_cast<uintptr_t>(w->handle));
    Slot& s = m_slots[slotOf(w->handle)];
    if (s.handle == w->handle) s = Slot{};
}

void WindowTable::clear() {
    m_map.clear();
    for (Slot& s : m_slots) s = Slot{};
}

}  // namespace plat::win
