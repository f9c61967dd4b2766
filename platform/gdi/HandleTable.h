// HandleTable: maps GDI handle values to their object records, with stale-handle detection.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gdi/GdiObjects.h"

namespace plat::gdi {

// A handle value encodes a slot index and the slot's generation, so a handle kept after its object was
// deleted (and the slot reused) is recognised as invalid instead of reaching the new object. Free slots
// form a list through the slots themselves; nothing here allocates once the table has grown to the
// number of live objects. The table does not own the records: GdiState makes and destroys them.
class HandleTable {
public:
    // What a live slot records of its object besides the record: its type, both kinds of DC as OBJ_DC,
    // so a typed lookup is one comparison of the slot's generation and kind.
    static UINT KindOf(UINT type) { return type == OBJ_MEMDC ? UINT(OBJ_DC) : type; }

    // A slot: the record (null while free), the generation its handle carries and, while live, the
    // record's kind (see KindOf); while free, the index + 1 of the next free slot.
    struct Slot {
        GdiObject* obj = nullptr;
        uint32_t generation = 1;
        uint32_t tag = 0;
    };

    // Registers obj and returns its handle (never null).
    void* add(GdiObject* obj) {
        uint32_t index = freeHead_;
        if (index != 0)
            freeHead_ = data_[index - 1].tag;
        else
            index = grow();
        Slot& s = data_[index - 1];
        s.obj = obj;
        s.tag = KindOf(obj->type);
        // Low two bits stay clear so the value looks like an aligned pointer; never zero.
        return reinterpret_cast<void*>(((uintptr_t(s.generation) << kIndexBits) | index) << 2);
    }
    // The slot of a live handle, or null.
    const Slot* live(const void* handle) const {
        const Slot* s = slotOf(handle);
        return s && s->obj ? s : nullptr;
    }
    // The slot of a live handle, or -1.
    int indexOf(const void* handle) const {
        const Slot* s = live(handle);
        return s ? int(s - data_) : -1;
    }
    GdiObject* at(int index) const { return data_[index].obj; }
    GdiObject* get(const void* handle) const {
        const Slot* s = slotOf(handle);
        return s ? s->obj : nullptr;
    }
    // Every drawing call resolves a DC and its objects through here: the record of a live handle of
    // the given kind (OBJ_DC for both kinds of DC), else null.
    template <class T>
    T* get(const void* handle, UINT kind) const {
        const uintptr_t v = reinterpret_cast<uintptr_t>(handle);
        const size_t at = size_t(uint32_t(v >> 2) & kIndexMask) - 1;
        if ((v & 3) || at >= size_) return nullptr;
        const Slot* s = data_ + at;
        // Generation and kind side by side: one comparison. A free slot's generation was never
        // handed out with its index, and its record is null anyway.
        const uint64_t want = (uint64_t(kind) << 32) | uint32_t(v >> (kIndexBits + 2));
        return KeyOf(*s) == want ? static_cast<T*>(s->obj) : nullptr;
    }
    // Frees the slot of a live handle (from indexOf); its handle turns stale.
    void free(int index) {
        Slot& s = data_[index];
        s.obj = nullptr;
        s.generation = (s.generation + 1) & kGenerationMask;
        if (s.generation == 0) s.generation = 1;
        s.tag = freeHead_;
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
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr uint32_t kGenerationMask = 0xFFFFFF;

    // Generation (low half) and tag (high half) read as one value.
    static uint64_t KeyOf(const Slot& s) {
        static_assert(offsetof(Slot, tag) == offsetof(Slot, generation) + 4, "generation and tag adjoin");
        static_assert(std::endian::native == std::endian::little, "the generation is the low half");
        uint64_t k;
        std::memcpy(&k, &s.generation, sizeof k);
        return k;
    }

    // The slot whose index and generation the handle carries, or null. A free slot's generation was
    // never handed out with its index (and its record is null).
    const Slot* slotOf(const void* handle) const {
        const uintptr_t v = reinterpret_cast<uintptr_t>(handle);
        // Index 0 (the null handle among them) wraps to a value past the end.
        const size_t at = size_t(uint32_t(v >> 2) & kIndexMask) - 1;
        if ((v & 3) || at >= size_) return nullptr;
        const Slot* s = data_ + at;
        return s->generation == uint32_t(v >> (kIndexBits + 2)) ? s : nullptr;
    }
    // Appends a slot and returns its index + 1.
    [[gnu::noinline]] uint32_t grow() {
        slots_.emplace_back();
        data_ = slots_.data();
        size_ = slots_.size();
        return uint32_t(size_);
    }

    std::vector<Slot> slots_;
    Slot* data_ = nullptr;  // slots_.data() and slots_.size(), read by every lookup
    size_t size_ = 0;
    uint32_t freeHead_ = 0;  // index + 1 of the first free slot, 0 when none is free
};

}  // namespace plat::gdi
