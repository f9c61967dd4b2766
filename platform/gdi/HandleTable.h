// HandleTable: maps GDI handle values to their object records, with stale-handle detection.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/GdiObjects.h"

namespace plat::gdi {

// A handle value encodes a slot index and the slot's generation, so a handle kept after its object was
// deleted (and the slot reused) is recognised as invalid instead of reaching the new object. Free slots
// form a list through the slots themselves; nothing here allocates once the table has grown to the
// number of live objects. The table does not own the records: GdiState makes and destroys them.
class HandleTable {
public:
    // Registers obj and returns its handle (never null).
    void* add(GdiObject* obj) {
        uint32_t index = freeHead_;
        if (index != 0) {
            freeHead_ = slots_[index - 1].nextFree;
        } else {
            slots_.emplace_back();
            data_ = slots_.data();
            size_ = slots_.size();
            index = uint32_t(size_);
        }
        Slot& s = data_[index - 1];
        s.obj = obj;
        // Low two bits stay clear so the value looks like an aligned pointer; never zero.
        return reinterpret_cast<void*>(((uintptr_t(s.generation) << kIndexBits) | index) << 2);
    }
    // The slot of a live handle, or -1.
    int indexOf(const void* handle) const {
        const Slot* s = slotOf(handle);
        return s && s->obj ? int(s - data_) : -1;
    }
    GdiObject* at(int index) const { return data_[index].obj; }
    // Every drawing call resolves a DC and its objects through here.
    GdiObject* get(const void* handle) const {
        const Slot* s = slotOf(handle);
        return s ? s->obj : nullptr;
    }
    template <class T>
    T* get(const void* handle, UINT type) const {
        GdiObject* o = get(handle);
        return o && o->type == type ? static_cast<T*>(o) : nullptr;
    }
    // Frees the slot of a live handle (from indexOf); its handle turns stale.
    void free(int index) {
        Slot& s = data_[index];
        s.obj = nullptr;
        s.generation = (s.generation + 1) & kGenerationMask;
        if (s.generation == 0) s.generation = 1;
        s.nextFree = freeHead_;
        freeHead_ = uint32_t(index) + 1;
    }
    // Frees the handle and hands its record to the caller (null for an invalid handle).
    GdiObject* take(const void* handle) {
        const int i = indexOf(handle);
        if (i < 0) return nullptr;
        GdiObject* o = data_[i].obj;
        free(i);
        return o;
    }
    // Live, non-stock objects of the given type.
    int count(UINT type) const;
    template <class Fn>
    void forEach(Fn&& fn) {
        for (Slot& s : slots_)
            if (s.obj) fn(*s.obj);
    }

private:
    static constexpr int kIndexBits = 24;
    static constexpr uint32_t kGenerationMask = 0xFFFFFF;

    struct Slot {
        GdiObject* obj = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;  // index + 1 of the next free slot, 0 at the end of the list
    };
    // The slot whose index and generation the handle carries, or null. A free slot's generation was
    // never handed out with its index (and its record is null).
    const Slot* slotOf(const void* handle) const {
        const uintptr_t v = reinterpret_cast<uintptr_t>(handle);
        // Index 0 (the null handle among them) wraps to a value past the end.
        const size_t at = size_t(uint32_t(v >> 2) & ((1u << kIndexBits) - 1)) - 1;
        if ((v & 3) || at >= size_) return nullptr;
        const Slot* s = data_ + at;
        return s->generation == uint32_t(v >> (kIndexBits + 2)) ? s : nullptr;
    }

    std::vector<Slot> slots_;
    Slot* data_ = nullptr;  // slots_.data() and slots_.size(), read by every lookup
    size_t size_ = 0;
    uint32_t freeHead_ = 0;  // index + 1 of the first free slot, 0 when none is free
};

}  // namespace plat::gdi
