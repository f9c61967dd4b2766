// Handle table: slot allocation and lookup.
#include "gdi/HandleTable.h"

namespace plat::gdi {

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
    // Low two bits stay clear so the value looks like an aligned pointer; never zero.
    const uintptr_t value = ((uintptr_t(slots_[index].generation) << kIndexBits) | (index + 1)) << 2;
    return reinterpret_cast<void*>(value);
}

std::unique_ptr<GdiObject> HandleTable::take(const void* handle) {
    const int index = indexOf(handle);
    if (index < 0) return nullptr;
    Slot& s = slots_[size_t(index)];
    std::unique_ptr<GdiObject> obj = std::move(s.obj);
    s.generation = (s.generation + 1) & 0xFFFFFF;
    if (s.generation == 0) s.generation = 1;
    free_.push_back(uint32_t(index));
    return obj;
}

int HandleTable::count(UINT type) const {
    int n = 0;
    for (const Slot& s : slots_)
        if (s.obj && !s.obj->stock && s.obj->type == type) ++n;
    return n;
}

}  // namespace plat::gdi
