// GapVector: a sequence with a movable gap, so that runs of insertions or deletions at neighbouring
// indices cost O(1) each instead of moving every element after them.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat::controls {

// Elements [0, gap_) sit at the front of the store, the rest at its end; the slots in between
// are the gap and hold moved-from or default values. Inserting or erasing at index i first moves
// the gap to i, which moves only the elements between the old and the new gap position. A list
// view's rows change this way: a group of rows comes or goes at one place.
template <class T>
class GapVector {
public:
    size_t size() const { return store_.size() - (gapEnd_ - gap_); }
    bool empty() const { return size() == 0; }

    T& operator[](size_t i) { return store_[Slot(i)]; }
    const T& operator[](size_t i) const { return store_[Slot(i)]; }

    void insert(size_t index, T&& value)
    {
        if (gap_ == gapEnd_)
            Grow(store_.size() + 1);
        MoveGap(index);
        store_[gap_++] = std::move(value);
    }

    void erase(size_t index)
    {
        MoveGap(index);
        store_[gapEnd_++] = T();  // releases what the element held
    }

    void clear()
    {
        store_.clear();
        gap_ = gapEnd_ = 0;
    }

    // Grows with default-constructed elements at the end, or cuts the end off.
    void resize(size_t n)
    {
        const size_t count = size();
        if (n < count) {
            MoveGap(n);
            for (size_t i = gapEnd_; i < store_.size(); ++i)
                store_[i] = T();
            gapEnd_ = store_.size();
        } else if (n > count) {
            if (store_.size() < n)
                Grow(n);
            MoveGap(count);
            while (gap_ < n)  // every element sits before the gap now
                store_[gap_++] = T();
        }
    }

    void reserve(size_t n)
    {
        if (n > store_.size())
            Grow(n);
    }

    template <class Self, class Ref>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;
        Iter() = default;
        Iter(Self* v, size_t i) : v_(v), i_(i) {}
        Ref operator*() const { return (*v_)[i_]; }
        Iter& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }

        Iter operator++(int)
        {
            Iter old = *this;
            ++i_;
            return old;
        }

    private:
        Self* v_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = Iter<GapVector, T&>;
    using const_iterator = Iter<const GapVector, const T&>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    size_t Slot(size_t i) const { return i < gap_ ? i : i + (gapEnd_ - gap_); }

    void MoveGap(size_t index)
    {
        while (gap_ > index)
            store_[--gapEnd_] = std::move(store_[--gap_]);
        while (gap_ < index)
            store_[gap_++] = std::move(store_[gapEnd_++]);
    }

    // At least minCapacity slots, doubling, with the gap kept where it is.
    void Grow(size_t minCapacity)
    {
        size_t capacity = store_.size() * 2;
        if (capacity < minCapacity)
            capacity = minCapacity;
        if (capacity < 16)
            capacity = 16;
        const size_t tail = store_.size() - gapEnd_;
        std::vector<T> grown(capacity);
        for (size_t i = 0; i < gap_; ++i)
            grown[i] = std::move(store_[i]);
        for (size_t i = 0; i < tail; ++i)
            grown[capacity - tail + i] = std::move(store_[gapEnd_ + i]);
        store_ = std::move(grown);
        gapEnd_ = capacity - tail;
    }

    std::vector<T> store_;
    size_t gap_ = 0;     // first slot of the gap = number of elements before it
    size_t gapEnd_ = 0;  // first slot after the gap
};

}  // namespace plat::controls
