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
    // Inline: every drawing call resolves a DC and its objects through here.
    GdiObject* get(const void* handle) const {
        const int index = indexOf(handle);
        return index >= 0 ? slots_[size_t(index)].obj.get() : nullptr;
    }
    template <class T>
    T* get(const void* handle, UINT type) const {
        GdiObject* o = get(handle);
        return o && o->type == type ? static_cast<T*>(o) : nullptr;
    }
    // Destroys the object behind handle; false for an invalid handle.
    bool remove(const void* handle) { return take(handle) != nullptr; }
    // Frees the handle and hands its object to the caller (null for an invalid handle).
    std::unique_ptr<GdiObject> take(const void* handle);
    // Live, non-stock objects of the given type.
    int count(UINT type) const;
    template <class Fn>
    void forEach(Fn&& fn) {
        for (Slot& s : slots_)
            if (s.obj) fn(*s.obj);
    }

private:
    static constexpr int kIndexBits = 24;
    // The slot index of a live handle, or -1.
    int indexOf(const void* handle) const {
        uintptr_t v = reinterpret_cast<uintptr_t>(handle);
        if (v == 0 || (v & 3)) return -1;
        v >>= 2;
        const uint32_t index = uint32_t(v & ((1u << kIndexBits) - 1));
        const uint32_t generation = uint32_t(v >> kIndexBits);
        if (index == 0 || index > slots_.size()) return -1;
        return slots_[index - 1].generation == generation && slots_[index - 1].obj ? int(index - 1) : -1;
    }

    struct Slot {
        std::unique_ptr<GdiObject> obj;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace plat::gdi
