// HandleTable: maps GDI handle values to their object records, with stale-handle detection.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gdi/GdiObjects.h"

namespace plat::gdi {

// A handle value encodes a slot index and the slot's generation, so a handle kept after its object was
// deleted (and the slot reused) is recognised as invalid instead of reaching the new object.
class HandleTable {
public:
    void* add(std::unique_ptr<GdiObject> obj);
    GdiObject* get(const void* handle) const;
    template <class T>
    T* get(const void* handle, UINT type) const {
        GdiObject* o = get(handle);
        return o && o->type == type ? static_cast<T*>(o) : nullptr;
    }
    // Destroys the object behind handle; false for an invalid handle.
    bool remove(const void* handle);
    // Live, non-stock objects of the given type.
    int count(UINT type) const;
    template <class Fn>
    void forEach(Fn&& fn) {
        for (Slot& s : slots_)
            if (s.obj) fn(*s.obj);
    }

private:
    struct Slot {
        std::unique_ptr<GdiObject> obj;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace plat::gdi
