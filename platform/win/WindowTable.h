// WindowTable: the live windows by handle: the map that is the record, with a handle cache in front.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "win/HandleCache.h"
#include "win/Window.h"

namespace plat::win {

class WindowTable {
public:
    Window* find(HWND h) const {
        if (Window* w = m_cache.find(h)) return w;
        return findSlow(h);
    }
    void add(Window* w);
    void remove(Window* w);
    void clear();

    // Every live window, in the map's order.
    const std::unordered_map<uintptr_t, Window*>& all() const { return m_map; }

private:
    Window* findSlow(HWND h) const;

    mutable HandleCache<Window> m_cache;
    std::unordered_map<uintptr_t, Window*> m_map;
};

}  // namespace plat::win
