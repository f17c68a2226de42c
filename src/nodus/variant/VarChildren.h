#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace Nodus::Variant {

// The children of a variant container: a growable array whose storage is its
// own heap buffer, or a fixed span of a loaded tree's block that it never
// frees. A borrowed span is sized for the children the bytes announced; any
// growth beyond it moves the children to a heap buffer.
template <typename T> class VarChildren {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    VarChildren() noexcept = default;
    VarChildren(const VarChildren&) = delete;
    VarChildren& operator=(const VarChildren&) = delete;
    ~VarChildren() { Release(); }

    T* begin() noexcept { return mItems; }
    T* end() noexcept { return mItems + mSize; }
    const T* begin() const noexcept { return mItems; }
    const T* end() const noexcept { return mItems + mSize; }
    std::size_t size() const noexcept { return mSize; }
    bool empty() const noexcept { return mSize == 0; }
    T& operator[](std::size_t index) noexcept { return mItems[index]; }
    const T& operator[](std::size_t index) const noexcept { return mItems[index]; }
    T& back() noexcept { return mItems[mSize - 1]; }
    const T& back() const noexcept { return mItems[mSize - 1]; }

    void reserve(std::size_t capacity) {
        if (capacity > Capacity()) MoveTo(capacity);
    }

    // Room for exactly `capacity` children in storage the array does not own;
    // only for an empty array without storage.
    void Borrow(void* storage, std::size_t capacity) noexcept {
        mItems = static_cast<T*>(storage);
        mCapacity = static_cast<std::uint32_t>(capacity) | kBorrowed;
    }

    void push_back(T&& value) {
        if (mSize == Capacity()) MoveTo(Grown());
        ::new (static_cast<void*>(mItems + mSize)) T(std::move(value));
        ++mSize;
    }

    template <typename... Args> T& emplace_back(Args&&... args) {
        if (mSize == Capacity()) MoveTo(Grown());
        T* item = ::new (static_cast<void*>(mItems + mSize)) T{std::forward<Args>(args)...};
        ++mSize;
        return *item;
    }

    T* insert(const T* position, T&& value) {
        const auto index = static_cast<std::size_t>(position - mItems);
        if (mSize == Capacity()) MoveTo(Grown());
        if (index == mSize) {
            ::new (static_cast<void*>(mItems + mSize)) T(std::move(value));
        } else {
            ::new (static_cast<void*>(mItems + mSize)) T(std::move(mItems[mSize - 1]));
            std::move_backward(mItems + index, mItems + mSize - 1, mItems + mSize);
            mItems[index] = std::move(value);
        }
        ++mSize;
        return mItems + index;
    }

    void erase(const T* position) {
        const auto index = static_cast<std::size_t>(position - mItems);
        std::move(mItems + index + 1, mItems + mSize, mItems + index);
        std::destroy_at(mItems + mSize - 1);
        --mSize;
    }

    // Destroys the children and keeps the storage.
    void clear() noexcept {
        std::destroy(mItems, mItems + mSize);
        mSize = 0;
    }

    // Destroys the children and gives up the storage.
    void Release() noexcept {
        clear();
        if (!IsBorrowed() && mItems != nullptr) ::operator delete(mItems);
        mItems = nullptr;
        mCapacity = 0;
    }

private:
    static constexpr std::uint32_t kBorrowed = 1u << 31;

    std::size_t Capacity() const noexcept { return mCapacity & ~kBorrowed; }
    bool IsBorrowed() const noexcept { return (mCapacity & kBorrowed) != 0; }
    std::size_t Grown() const noexcept { return std::max<std::size_t>(4, 2 * Capacity()); }

    void MoveTo(std::size_t capacity) {
        if (capacity >= kBorrowed) throw std::bad_array_new_length();
        T* items = static_cast<T*>(::operator new(capacity * sizeof(T)));
        for (std::size_t i = 0; i < mSize; ++i) {
            ::new (static_cast<void*>(items + i)) T(std::move(mItems[i]));
            std::destroy_at(mItems + i);
        }
        if (!IsBorrowed() && mItems != nullptr) ::operator delete(mItems);
        mItems = items;
        mCapacity = static_cast<std::uint32_t>(capacity);
    }

    T* mItems = nullptr;
    std::uint32_t mSize = 0;
    // The high bit marks borrowed storage.
    std::uint32_t mCapacity = 0;
};

} // namespace Nodus::Variant
