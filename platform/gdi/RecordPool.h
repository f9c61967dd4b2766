// RecordPool: records of one type handed out and taken back through a free list instead of the heap.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace plat::gdi {

// Cells are painted with a pen and a brush created and deleted per cell, and every paint makes a DC,
// fonts and regions, so their records come from here: making one pops the free list and constructs in
// place, recycling destroys it and pushes it back. Records are allocated in blocks and kept for the
// life of the pool.
template <class T>
class RecordPool {
public:
    RecordPool() = default;
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    template <class... Args>
    T* make(Args&&... args) {
        if (!free_) refill();
        Cell* c = free_;
        free_ = c->next;
        return ::new (static_cast<void*>(c->bytes)) T(static_cast<Args&&>(args)...);
    }
    void recycle(T* p) {
        p->~T();
        Cell* c = ::new (static_cast<void*>(p)) Cell;
        c->next = free_;
        free_ = c;
    }

private:
    union Cell {
        Cell* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    static constexpr size_t kBlock = 64;

    // Out of line: making a record is a few loads and stores while the free list holds one.
    [[gnu::noinline, gnu::cold]] void refill() {
        blocks_.push_back(std::make_unique<Cell[]>(kBlock));
        Cell* b = blocks_.back().get();
        for (size_t i = 0; i < kBlock; ++i) b[i].next = i + 1 < kBlock ? &b[i + 1] : free_;
        free_ = b;
    }

    Cell* free_ = nullptr;
    std::vector<std::unique_ptr<Cell[]>> blocks_;
};

}  // namespace plat::gdi
