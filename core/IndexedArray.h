// IndexedArray.h: a fixed array that can be indexed by an int or by its enumeration.
// It has exactly the layout of T[N], so records that hold it stay byte-exact.
#pragma once
#include <cstddef>

template <class T, size_t N, class E>
struct IndexedArray {
    T items[N];

    constexpr T& operator[](E e) { return items[static_cast<size_t>(e)]; }
    constexpr const T& operator[](E e) const { return items[static_cast<size_t>(e)]; }
    constexpr T& operator[](size_t i) { return items[i]; }
    constexpr const T& operator[](size_t i) const { return items[i]; }
    constexpr T& operator[](int i) { return items[static_cast<size_t>(i)]; }
    constexpr const T& operator[](int i) const { return items[static_cast<size_t>(i)]; }
    static constexpr size_t size() { return N; }
    T* begin() { return items; }
    T* end() { return items + N; }
    const T* begin() const { return items; }
    const T* end() const { return items + N; }
};
