// InlineVector: a growable array of plain records that keeps its first N entries inline (no heap while small).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

namespace plat::gdi {

// Clips, update regions and the lines of a DrawTextW call are almost always a handful of entries;
// copying or building one then costs a memcpy instead of an allocation. Entries move with memcpy.
template <class T, size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>, "entries are moved with memcpy");

public:
    InlineVector() = default;
    InlineVector(const InlineVector& o) { assign(o); }
    InlineVector(InlineVector&& o) noexcept { steal(o); }
    InlineVector& operator=(const InlineVector& o) {
        if (this != &o) assign(o);
        return *this;
    }
    InlineVector& operator=(InlineVector&& o) noexcept {
        if (this != &o) {
            release();
            steal(o);
        }
        return *this;
    }
    ~InlineVector() { release(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void clear() { size_ = 0; }
    // Keeps the first n entries (n at most size()).
    void truncate(size_t n) {
        if (n < size_) size_ = n;
    }
    void reserve(size_t n) {
        if (n > capacity_) grow(n);
    }
    void push_back(const T& v) {
        if (size_ == capacity_) grow(capacity_ * 2);
        data_[size_++] = v;
    }

private:
    bool onHeap() const { return data_ != inline_.items; }
    void grow(size_t n) {
        T* p = static_cast<T*>(std::malloc(n * sizeof(T)));
        if (!p) throw std::bad_alloc();
        if (size_) std::memcpy(static_cast<void*>(p), data_, size_ * sizeof(T));
        release();
        data_ = p;
        capacity_ = n;
    }
    void release() {
        if (onHeap()) std::free(data_);
        data_ = inline_.items;
        capacity_ = N;
    }
    void assign(const InlineVector& o) {
        size_ = 0;
        reserve(o.size_);
        if (o.size_) std::memcpy(static_cast<void*>(data_), o.data_, o.size_ * sizeof(T));
        size_ = o.size_;
    }
    void steal(InlineVector& o) {
        if (o.onHeap()) {
            data_ = o.data_;
            capacity_ = o.capacity_;
            o.data_ = o.inline_.items;
            o.capacity_ = N;
        } else if (o.size_) {
            std::memcpy(static_cast<void*>(inline_.items), o.inline_.items, o.size_ * sizeof(T));
        }
        size_ = o.size_;
        o.size_ = 0;
    }

    // The inline entries are written before they are read: a union leaves them unconstructed (entries
    // with member initialisers would otherwise be set on every construction).
    union Inline {
        Inline() {}
        T items[N];
    } inline_;
    T* data_ = inline_.items;
    size_t size_ = 0;
    size_t capacity_ = N;
};

}  // namespace plat::gdi
