// Handle table: slot allocation and lookup.
#include "gdi/HandleTable.h"

namespace plat::gdi {
namespace {

constexpr int kIndexBits = 24;

uintptr_t encode(uint32_t index, uint32_t generation) {
    // Low two bits stay clear so the value looks like an aligned pointer; never zero.
    return ((uintptr_t(generation) << kIndexBits) | (index + 1)) << 2;
}

}  // namespace

void* HandleTable::add(std::unique_ptr<GdiObject> obj) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].obj = std::move(obj);
    return reinterpret_cast<void*>(encode(index, slots_[index].generation));
}

GdiObject* HandleTable::get(const void* handle) const {
    uintptr_t v = reinterpret_cast<uintptr_t>(handle);
    if (v == 0 || (v & 3)) return nullptr;
    v >>= 2;
    uint32_t index = uint32_t(v & ((1u << kIndexBits) - 1));
    uint32_t generation = uint32_t(v >> kIndexBits);
    if (index == 0 || index > slots_.size()) return nullptr;
    const Slot& s = slots_[index - 1];
    return s.generation == generation ? s.obj.get() : nullptr;
}

bool HandleTable::remove(const void* handle) {
    if (!get(handle)) return false;
    uint32_t index = uint32_t((reinterpret_cast<uintptr_t>(handle) >> 2) & ((1u << kIndexBits) - 1)) - 1;
    Slot& s = slots_[index];
    s.obj.reset();
    s.generation = (s.generation + 1) & 0xFFFFFF;
    if (s.generation == 0) s.generation = 1;
    free_.push_back(index);
    return true;
}

int HandleTable::count(UINT type) const {
    int n = 0;
    for (const Slot& s : slots_)
        if (s.obj && !s.obj->stock && s.obj->type == type) ++n;
    return n;
}

}  // namespace plat::gdi
