// WindowTable: the live windows by handle: the map that is the record, with a handle cache in front.
#include "win/WindowTable.h"

namespace plat::win {

Window* WindowTable::findSlow(HWND h) const {
    if (!h) return nullptr;
    auto it = m_map.find(reinterpret_cast<uintptr_t>(h));
    if (it == m_map.end()) return nullptr;
    m_cache.put(h, it->second);
    return it->second;
}

void WindowTable::add(Window* w) {
    m_map[reinterpret_cast<uintptr_t>(w->handle)] = w;
    m_cache.put(w->handle, w);
}

void WindowTable::remove(Window* w) {
    m_map.erase(reinterpret_cast<uintptr_t>(w->handle));
    m_cache.drop(w->handle);
}

void WindowTable::clear() {
    m_map.clear();
    m_cache.clear();
}

}  // namespace plat::win
