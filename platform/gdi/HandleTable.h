// HandleTable: maps GDI handle values to their object records, with stale-handle detection.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gdi/GdiObjects.h"

namespace plat::gdi {

// A handle value carries a slot's byte offset in its low half and the slot's generation in its high
// half, so a handle kept after its object was deleted (and the slot reused) is recognised as invalid
// instead of reaching the new object, and a lookup is one bounds check, one add and one comparison.
// Slot 0 is never handed out (the null handle and small values such as system colour brushes fall
// on it or between slots). Free slots form a list through the slots themselves; nothing here
// allocates once the table has grown to the number of live objects. The table does not own the
// records: GdiState makes and destroys them.
class HandleTable {
public:
    // What a live slot records of its object besides the record: its type, both kinds of DC as OBJ_DC,
    // so a typed lookup is one comparison of the slot's generation and kind.
    static UINT KindOf(UINT type) { return type == OBJ_MEMDC ? UINT(OBJ_DC) : type; }

    // A slot: the record (null while free), the generation its handle carries and, while live, the
    // record's kind (see KindOf); while free, the index of the next free slot (0 at the end).
    struct Slot {
        GdiObject* obj = nullptr;
        uint32_t generation = 1;
        uint32_t tag = 0;
    };

    HandleTable() {
        // Slot 0: generation 0 and a kind no record has, so that no value ever matches it.
        slots_.push_back({nullptr, 0, kNoKind});
        sync();
    }

    // Registers obj and returns its handle (never null).
    void* add(GdiObject* obj) {
        uint32_t index = freeHead_;
        if (index != 0)
            freeHead_ = data_[index].tag;
        else
            index = grow();
        Slot& s = data_[index];
        s.obj = obj;
        s.tag = KindOf(obj->type);
        return reinterpret_cast<void*>((uintptr_t(s.generation) << 32) | (uintptr_t(index) * sizeof(Slot)));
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
    int indexOf(const Slot* s) const { return int(s - data_); }
    GdiObject* at(int index) const { return data_[index].obj; }
    GdiObject* get(const void* handle) const {
        const Slot* s = slotOf(handle);
        return s ? s->obj : nullptr;
    }
    // Every drawing call resolves a DC and its objects through here: the record of a live handle of
    // the given kind (OBJ_DC for both kinds of DC), else null.
    template <class T>
    T* get(const void* handle, UINT kind) const {
        if (!inRange(handle)) return nullptr;
        const Slot* s = slotAt(handle);
        // Generation and kind side by side: one comparison. A free slot's generation was never
        // handed out with its index, and its record is null anyway.
        const uint64_t want = (uint64_t(kind) << 32) | (reinterpret_cast<uintptr_t>(handle) >> 32);
        return KeyOf(*s) == want ? static_cast<T*>(s->obj) : nullptr;
    }
    // The record of a live DC handle (either kind), else null.
    GdiObject* dc(const void* handle) { return get<GdiObject>(handle, OBJ_DC); }
    // Frees the slot of a live handle (from indexOf); its handle turns stale.
    void free(int index) {
        Slot& s = data_[index];
        s.obj = nullptr;
        if (++s.generation == 0) s.generation = 1;
        s.tag = freeHead_;
        freeHead_ = uint32_t(index);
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
    static constexpr uint32_t kNoKind = 0xFFFFFFFF;
    static_assert(sizeof(void*) == 8, "a handle holds a 32-bit offset and a 32-bit generation");
    static_assert(sizeof(Slot) == 16, "slot offsets are multiples of 16");

    // Generation (low half) and tag (high half) read as one value.
    static uint64_t KeyOf(const Slot& s) {
        static_assert(offsetof(Slot, tag) == offsetof(Slot, generation) + 4, "generation and tag adjoin");
        static_assert(std::endian::native == std::endian::little, "the generation is the low half");
        uint64_t k;
        std::memcpy(&k, &s.generation, sizeof k);
        return k;
    }
    // Whether the offset the handle carries is that of a slot; slotAt is then that slot, whatever its
    // generation (apart, so that the slot's address is not tested for null again).
    bool inRange(const void* handle) const {
        const uint32_t off = uint32_t(reinterpret_cast<uintptr_t>(handle));
        return !(off & (sizeof(Slot) - 1)) && off < limit_;
    }
    const Slot* slotAt(const void* handle) const {
        return reinterpret_cast<const Slot*>(reinterpret_cast<const char*>(data_) +
                                             uint32_t(reinterpret_cast<uintptr_t>(handle)));
    }
    // The slot whose offset and generation the handle carries, or null. A free slot's generation was
    // never handed out with its index (and its record is null).
    const Slot* slotOf(const void* handle) const {
        if (!inRange(handle)) return nullptr;
        const Slot* s = slotAt(handle);
        return s->generation == uint32_t(reinterpret_cast<uintptr_t>(handle) >> 32) ? s : nullptr;
    }
    // Appends a slot and returns its index.
    [[gnu::noinline, gnu::cold]] uint32_t grow() {
        slots_.emplace_back();
        sync();
        return uint32_t(slots_.size() - 1);
    }
    void sync() {
        data_ = slots_.data();
        limit_ = slots_.size() * sizeof(Slot);
    }

    std::vector<Slot> slots_;
    Slot* data_ = nullptr;  // slots_.data(), read by every lookup
    size_t limit_ = 0;      // byte size of the slots
    uint32_t freeHead_ = 0;  // index of the first free slot, 0 when none is free
};

}  // namespace plat::gdi
